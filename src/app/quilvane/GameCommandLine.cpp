// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/quilvane/GameCommandLine.h"

#include "platform/Version.h"

namespace qv {

// Turns the argument list into one GameCommandLine, stopping at the first argument that settles
// the action: in a full reading `--help --bogus` gives Help, but `--bogus --help` gives BadUsage.
// An early reading passes over other options and returns Play with no file unless it met help or
// version. The two text functions supply what is printed for those answers.
GameCommandLine ReadGameCommandLine(const std::vector<std::string>& args, bool early) {
  GameCommandLine line;
  bool optionsEnd = false;
  std::vector<std::string> files;
  for (const std::string& a : args) {
    // Only the first `--` is dropped: after it `-h` is a file name, and so is a second `--`.
    if (!optionsEnd && a == "--") {
      optionsEnd = true;
    } else if (!optionsEnd && (a == "-h" || a == "--help")) {
      line.action = GameCommandLine::Action::Help;
      return line;
    } else if (!optionsEnd && a == "--version") {
      line.action = GameCommandLine::Action::Version;
      return line;
    } else if (!optionsEnd && a.size() > 1 && a.front() == '-') {
      // Qt's own options are still in the list before the window system
      // has taken them out.
      if (early) continue;
      line.action = GameCommandLine::Action::BadUsage;
      line.error = "unknown option '" + a + "'";
      return line;
    } else {
      // A lone `-` also lands here, as an option needs more than one character.
      files.push_back(a);
    }
  }
  // Files can't be counted yet: in `-style NAME FILE` the style's name would pass for a second
  // file.
  if (early) return line;
  if (files.size() > 1) {
    line.action = GameCommandLine::Action::BadUsage;
    line.error = "one puzzle file at a time, not " + std::to_string(files.size());
    return line;
  }
  if (!files.empty()) line.file = files.front();
  return line;
}

std::string GameHelpText() {
  return "Usage: quilvane [OPTION]... [FILE]\n"
         "A game of hexagonal crosswords.\n"
         "\n"
         "Opens the puzzle file FILE at its first puzzle; without FILE, the puzzle\n"
         "file and puzzle of the last game, or the readymade puzzles.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit\n"
         "\n"
         "Qt's own options (-style NAME, -platform NAME, ...) are taken as well.\n"
         "See quilvane(6) for the files the game reads and writes.\n";
}

std::string GameVersionText() { return std::string("quilvane ") + kVersion + "\n"; }

}  // namespace qv

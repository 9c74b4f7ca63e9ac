// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's command line: quilvane [OPTION]... [FILE]. Help and version
// are answered before any window system is started; the puzzle file named
// is opened at start-up.

#include <string>
#include <vector>

namespace qv {

struct GameCommandLine {
  enum class Action { Play, Help, Version, BadUsage };
  Action action = Action::Play;
  std::string file;   // the puzzle file to open, "" for none
  std::string error;  // what is wrong, for BadUsage
};

// Reads the arguments after the program's name. Qt's own options must have
// been taken out already for a full reading (QApplication does that);
// `early` reads only what can be answered before the window system
// starts, --help and --version, and leaves everything else for later.
GameCommandLine ReadGameCommandLine(const std::vector<std::string>& args, bool early);

// The text of --help and of --version, each ending in a new line.
std::string GameHelpText();
std::string GameVersionText();

// Exit statuses: bad usage, as the manual page says.
constexpr int kGameExitUsage = 2;

}  // namespace qv

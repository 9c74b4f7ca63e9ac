// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the export subcommands (print, picture, clues) share: their
// arguments, the window system they draw with, and the puzzle they read.

#include <QGuiApplication>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "files/PuzzleRender.h"

namespace qvtool {

// Positional arguments and --options of a subcommand. Options named in
// `flags` take no value; every other option takes the next argument.
struct ExportArgs {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;
  std::set<std::string> flags;
  bool Has(const std::string& option) const { return options.count(option) > 0; }
};

// False, with the reason on stderr, for an option outside `known`, one
// without its value, or one given twice.
bool ParseExportArgs(const char* command, const std::vector<std::string>& args,
                     const std::set<std::string>& known, const std::set<std::string>& flags,
                     ExportArgs& out);

// The window system the drawing needs, without a display: the offscreen
// platform unless QT_QPA_PLATFORM names another.
class ExportGui {
 public:
  ExportGui();
  ~ExportGui();

 private:
  int argc_ = 1;
  char name_[8] = "qvtool";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

// The full path of a file, as the game keeps its puzzle file.
std::string FullPath(const std::string& path);

// The board's cell size as the game's main window chooses it for its board
// viewport at the screen's resolution.
void UseScreenCellSize(qv::BoardModel& board);

// Reads puzzle n of `file` into the board (with the clue texts from the
// meanings file when it is given) and sets the board's screen cell size.
// False, with the reason on stderr, when it cannot be read, or the meanings
// file cannot be read or is none (LooksLikeMeanings).
bool ReadPuzzle(const char* command, const std::string& file, int n, qv::BoardModel& board,
                const std::string& meaningsFile = "");

// A --range argument: two whole numbers with one "-" between them ("5-10");
// false with a message on stderr for anything else ("1-3-5", "5", "a-b").
// Whether the numbers suit the file is checked as the game checks a range.
bool ParseRangeArgument(const char* command, const std::string& text, int& first, int& last);
// A puzzle number argument (1 or more); false with a message when it is not.
bool ParsePuzzleNumber(const char* command, const std::string& text, int& n);

// The printout's settings: the game's defaults, for a puzzle of a file.
qv::PrintContext ExportContext(const std::string& fullPath, int puzNo);

}  // namespace qvtool

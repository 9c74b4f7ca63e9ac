// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What qvtool says about the files it is given, before it works on them:
// each problem in words of its own, "qvtool COMMAND: ..." on stderr.

#include <string>

namespace qvtool {

// "" when `path` is a file this process can read; else what is wrong:
// "FILE does not exist", "FILE is a folder, not a file", "cannot read
// FILE: reason".
std::string InputProblem(const std::string& path);

// "" when a file can be written at `path` (an existing file that may be
// replaced, or a new one in a folder that can be written); else what is
// wrong, in the same words.
std::string OutputProblem(const std::string& path);

// The same problems said on stderr for `command`; false when there is one.
bool InputUsable(const char* command, const std::string& path);
bool OutputUsable(const char* command, const std::string& path);

// True when one of the first lines of `path` is a puzzle record: a file of
// some other kind holds none.
bool LooksLikePuzzleFile(const std::string& path);

// "FILE is not a puzzle file (no line of it is a puzzle record)" or "FILE is
// empty", for a file whose puzzles cannot be read at all.
std::string NoPuzzleFileMessage(const std::string& path);

}  // namespace qvtool

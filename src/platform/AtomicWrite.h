// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole files written in one go, through OutputFile: all lines at once (a
// regular file replaced whole or not at all, a stream written as it is),
// one line appended whole, and the clean-up of temporary files that a
// replacement stopped before its rename left behind.

#include <string>
#include <string_view>
#include <vector>

#include "platform/OutputTarget.h"

namespace qv {

// Writes all lines, each ended by CR LF, to `path`: through its links, as a
// stream when it is one, else through a temporary file beside the target,
// flushed to disk and then renamed over it, so a failure never leaves a
// half-written file. False with the reason.
bool WriteAllLinesAtomic(const std::string& path, const std::vector<std::string>& lines,
                         std::string* error = nullptr);
// The same for an output already looked at (and checked against the files
// the caller reads).
bool WriteAllLines(const OutputTarget& target, const std::vector<std::string>& lines,
                   std::string* error = nullptr);
// Bytes as they are (a picture, say), by the same rule.
bool WriteWholeFile(const OutputTarget& target, std::string_view bytes, std::string* error = nullptr);

// Copies the file `from` (a regular file, read without waiting) to `to`,
// by the same rule: the copy is whole or not there. False with the reason.
bool CopyWholeFile(const std::string& from, const std::string& to, std::string* error = nullptr);

// Removes the temporary files that a replacement left beside the file
// `path` leads to when it was stopped before its rename: files named like
// them that no writer holds and that have not changed for a while. Returns
// how many.
int RemoveStaleTemporaryFiles(const std::string& path);

struct AppendResult {
  bool ok = false;
  bool unchanged = true;  // on failure: the file is as it was before
  std::string error;      // why it failed ("" when ok)
};

// Appends one line, ended by CR LF, to a file (creating it), or writes it
// into a stream. An unterminated last line is ended with CR LF first;
// everything goes out in one write and is flushed to disk. When anything
// fails the file is cut back to its old length (a file made for the line is
// removed again).
AppendResult AppendLineWhole(const std::string& path, const std::string& line);
AppendResult AppendLineWhole(const OutputTarget& target, const std::string& line);

}  // namespace qv

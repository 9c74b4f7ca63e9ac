// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every qvtool command refuses to write into a file it reads: a command that
// appends to its own input would read what it appends and never end.

#include <string>
#include <vector>

namespace qvtool {

// True when `output` is none of `inputs`, compared as files (device and
// inode), not by name; "" as output means standard output. False with a
// message naming both otherwise.
bool OutputIsNoInput(const std::string& output, const std::vector<std::string>& inputs,
                     std::string& message);

}  // namespace qvtool

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The short report `qvtool build-data` prints about the word data it made.

#include <string>
#include <vector>

#include "creation/DataBuilder.h"

namespace qv {

// Lines of the report: words per length; clues per word (minimum, median,
// maximum); the longest clue; the words left out as offensive; the clues
// left out as giving the answer away, as too long, and as offensive.
std::vector<std::string> ContentReport(const WordData& data);

}  // namespace qv

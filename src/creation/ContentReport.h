// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The short report `qvtool build-data` prints about the word data it made.

#include <string>
#include <vector>

#include "creation/DataBuilder.h"

namespace qv {

// Lines of the report: words per length; clues per word (minimum, median,
// maximum); the longest clue; the words left out as offensive and those the
// decision table kept; the words each source leaves out, the public list
// named publicListName where that is given; the most common words left
// out; the words left without a fair clue; the clues left out as giving the
// answer away, as too long, and as of a crude sense.
std::vector<std::string> ContentReport(const WordData& data, const std::string& publicListName = "");

}  // namespace qv

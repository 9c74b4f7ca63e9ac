// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a puzzle record stands for the board it was made from: a word or
// a letter holding a character the record uses for itself (". , ; # % ^ &
// *") is written, but reads back as another puzzle or not at all.

#include <string>

#include "board/BoardModel.h"

namespace qv {

// True when `record` parses (ParsePuzzleRecord) into the board's size, its
// letters in every grid position, and its words and meaning numbers.
bool RecordReadsBackAs(const std::string& record, const BoardModel& board);

}  // namespace qv

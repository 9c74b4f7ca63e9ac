// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The puzzle record, both ways: reading (PuzzleRecordParse.h) and writing
// (PuzzleRecordWrite.h).

#include "board/PuzzleRecordParse.h"
#include "board/PuzzleRecordWrite.h"

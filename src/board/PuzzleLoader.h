// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loading the k-th puzzle of a puzzle file into the board model.

#include <functional>
#include <string>

#include "board/BoardModel.h"
#include "board/PuzzleRecord.h"
#include "platform/LineIndex.h"

namespace qv {

// The current puzzle: file, 1-based number and the file's line count.
struct PuzzleState {
  std::string PuzFile;  // "" for none
  int PuzNo = 0;        // 0 for none
  int PuzCount = 0;     // set by the caller before every load
};

enum class LoadOutcome {
  Loaded,
  NoPuzzles,  // PuzCount is 0: "... does not appear to have any puzzles"
  Failed,     // beyond the file, unreadable, or an unsound record
};

// Loads puzzle k of file (k = -1 asks for the last, and k is then set to
// PuzCount). The record is taken apart first; the board, the solution
// lists and the puzzle state change only when it is sound. lookUpClues
// fills the clue texts from the words and meaning numbers. With an index the
// record line is read through it, else the file is read from its start.
// After a load, recordLine (when given) holds the record line as read.
LoadOutcome LoadPuzzleRecord(BoardModel& board, PuzzleState& puzzle, SolutionLists& lists,
                             const std::string& file, int& k,
                             const std::function<void(BoardModel&)>& lookUpClues,
                             LineIndex* index = nullptr, std::string* recordLine = nullptr);

// The message shown when a file holds no puzzles.
std::string NoPuzzlesMessage(const std::string& file);

}  // namespace qv

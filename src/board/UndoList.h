// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The undo list: a stack of entries, newest at position 0, each recording a
// cell and the letter it held before a change.

#include <cstddef>
#include <deque>
#include <string>

#include "board/BoardModel.h"

namespace qv {

class UndoList {
 public:
  // Records (row, col) and its present entry, before the entry changes.
  void PushUndo(const BoardModel& board, int row, int col);
  // Puts the newest recorded letter back and removes that entry; false when
  // the list is empty. The cell put back goes to *row, *col where given (0, 0
  // for an entry that points nowhere on the board).
  bool Undo(BoardModel& board, int* row = nullptr, int* col = nullptr);
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // Newest first.
  const std::deque<std::string>& Entries() const { return entries_; }

 private:
  std::deque<std::string> entries_;
};

// The text of an entry: blank-led row "," blank-led column "," letter
// (" 3, 5,A"; the letter part is empty for an empty cell).
std::string UndoEntry(int row, int col, char previous);

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/RecordReadBack.h"

#include <algorithm>

#include "board/PuzzleRecord.h"

namespace qv {

// Parses the record again and compares the result with the board, so any character the format
// swallowed or misread shows up as a difference.
bool RecordReadsBackAs(const std::string& record, const BoardModel& board) {
  PuzzleRecord r;
  if (!ParsePuzzleRecord(record, r) || r.size != board.BoardSize) return false;
  const size_t cells = static_cast<size_t>(board.GridRows * board.GridCols);
  // Checked before the loop, which reads r.grid through n with no bounds test of its own.
  if (r.grid.size() != cells) return false;
  // The grid text runs row by row from 0 while the board counts from 1, so n equals (row - 1) *
  // GridCols + (col - 1).
  size_t n = 0;
  for (int row = 1; row <= board.GridRows; ++row)
    for (int col = 1; col <= board.GridCols; ++col) {
      // A "." reads back as no letter.
      const char read = r.grid[n++];
      if ((read == '.' ? 0 : read) != board.SolLetter[row][col]) return false;
    }
  const int words = std::min(board.WordCount, kMaxWord);
  for (int j = 1; j <= words; ++j)
    if (r.words[j] != board.Word[j] || r.meaningNo[j] != board.MeaningNo[j]) return false;
  return true;
}

}  // namespace qv

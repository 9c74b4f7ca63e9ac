// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/UndoList.h"

#include "platform/Numbers.h"

namespace qv {

// Keeps changes as short texts, newest first, and restores a cell by splitting its text at the
// first two commas. PushUndo has to run before the letter changes, because it takes the old letter
// from the board.
std::string UndoEntry(int row, int col, char previous) {
  std::string entry = BlankLed(row) + "," + BlankLed(col) + ",";
  if (previous != 0) entry += previous;
  return entry;
}

void UndoList::PushUndo(const BoardModel& board, int row, int col) {
  const char previous = board.InGrid(row, col) ? board.UserLetter[row][col] : 0;
  entries_.push_front(UndoEntry(row, col, previous));
}

// True means an entry was taken off the list, even if it could not be applied to the board.
bool UndoList::Undo(BoardModel& board, int* rowOut, int* colOut) {
  if (entries_.empty()) return false;
  if (rowOut) *rowOut = 0;
  if (colOut) *colOut = 0;
  const std::string entry = entries_.front();
  entries_.pop_front();

  const size_t first = entry.find(',');
  // A missing first comma is passed on as npos, because npos + 1 would wrap to 0 and search from
  // the start.
  const size_t second = first == std::string::npos ? first : entry.find(',', first + 1);
  if (second == std::string::npos) return true;
  const long row = IntValue(entry.substr(0, first));
  // For " 3, 5,A" the commas are at 2 and 5, so this takes two characters from 3, " 5".
  const long col = IntValue(entry.substr(first + 1, second - first - 1));
  const std::string letter = entry.substr(second + 1);
  // An entry from another layout could point anywhere; such an entry is
  // dropped without touching the board.
  if (row < 0 || row > kGridRowLimit || col < 0 || col > kGridColLimit) return true;
  board.UserLetter[row][col] = letter.empty() ? 0 : letter[0];
  if (rowOut) *rowOut = static_cast<int>(row);
  if (colOut) *colOut = static_cast<int>(col);
  return true;
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Play.h"

#include <cmath>

#include "board/CellLayout.h"
#include "platform/Numbers.h"

namespace qv {

namespace {

// Turns pointing and key presses into a selected cell and letters in the board model. The
// selection is the pair CurRow and CurCol, with 0 for none. SelectCellAt or SelectFirstOpenCell
// sets it; MoveCursor and TypeCharacter then work from it and refuse without one. Pointing relies
// on the origin and marker size in BoardGeometry, so ComputeGeometry has to run after a change of
// cell size.
bool Selected(const BoardModel& board) {
  return board.CurRow >= 1 && board.CurRow <= kGridRowLimit && board.CurCol >= 1 &&
         board.CurCol <= kGridColLimit;
}

// Grid index of a canvas coordinate: whole part, rounding down, plus one.
// Far-off values come back as 0, outside every grid.
int GridIndex(double pos, int origin, int cellSize) {
  // With origin 100 and cell size 400, positions 100 to just under 500 give 1, 500 gives 2 and 99
  // gives 0.
  const double index = std::floor((pos - origin) / cellSize) + 1;
  // Tested before the cast, since converting a double outside int's range is undefined; the
  // negated form also turns NaN into 0.
  if (!(index >= 0 && index <= kGridColLimit + 1)) return 0;
  return static_cast<int>(index);
}

char UpperAscii(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }

}  // namespace

void MarkerPosition(const BoardModel& board, const BoardGeometry& g, int row, int col, double& x,
                    double& y) {
  TwipsBox box;
  if (MarkerBox(board, row, col, g.MarkerSize, g.MarkerClear, box)) {
    x = box.left;
    y = box.top;
    return;
  }
  x = board.CellX[row][col] + board.CellW / 4.0;
  y = board.CellY[row][col] + board.CellH / 4.0;
}

std::string SelectionStatus(const BoardModel& board) {
  if (board.CurRow == 0 || !Selected(board) || !board.InGrid(board.CurRow, board.CurCol)) return "";
  const int h = board.HexAt[board.CurRow][board.CurCol];
  return h > 0 ? "Hex =" + BlankLed(h) : "";
}

SelectionResult SelectCellAt(BoardModel& board, const BoardGeometry& g, double xTwips,
                             double yTwips, bool busy) {
  SelectionResult result;
  // The cell size is a divisor in GridIndex, so zero must stop here. Being busy also drops an
  // earlier selection.
  if (busy || board.CellW <= 0 || board.CellH <= 0) {
    board.CurRow = 0;
    board.CurCol = 0;
    return result;
  }
  const int row = GridIndex(yTwips, g.OriginY, board.CellH);
  const int col = GridIndex(xTwips, g.OriginX, board.CellW);
  const int h = board.InGrid(row, col) ? board.HexAt[row][col] : 0;
  if (h == 0) {
    board.CurRow = 0;
    board.CurCol = 0;
    return result;
  }
  board.CurRow = row;
  board.CurCol = col;
  result.selected = true;
  result.status = SelectionStatus(board);
  MarkerPosition(board, g, row, col, result.markerX, result.markerY);
  return result;
}

bool TypeCharacter(BoardModel& board, UndoList& undo, char ch) {
  if (board.CurRow == 0 || !Selected(board)) return false;
  const int row = board.CurRow;
  const int col = board.CurCol;
  if (ch == kClearChar || ch == kEscapeChar) {
    // Recorded before the write, while the model still holds the old letter.
    undo.PushUndo(board, row, col);
    board.UserLetter[row][col] = 0;
    return true;
  }
  const char upper = UpperAscii(ch);
  if (upper < 'A' || upper > 'Z') return false;
  undo.PushUndo(board, row, col);
  board.UserLetter[row][col] = upper;
  return true;
}

bool MoveCursor(BoardModel& board, char direction) {
  if (board.CurRow == 0 || !Selected(board)) return false;
  int row = board.CurRow;
  int col = board.CurCol;
  switch (direction) {
    case 'R': ++col; break;
    case 'L': --col; break;
    case 'D': ++row; break;
    case 'U': --row; break;
    // Nothing moves, but true still has the marker shown.
    case 'H':
    case 'E': return true;
    default: return false;
  }
  if (row < 0 || row > kGridRowLimit || col < 0 || col > kGridColLimit) return false;
  // Checked on the local copies, so a refused move leaves the selection where it was. Given cells
  // are not jumped over.
  if (board.GivenCell[row][col] == 1 || board.HexAt[row][col] < 1) return false;
  board.CurRow = row;
  board.CurCol = col;
  return true;
}

bool SelectFirstOpenCell(BoardModel& board) {
  for (int h = 1; h <= board.HexCount && h <= kMaxHex; ++h)
    for (int k = 1; k <= 6; ++k) {
      const int cell = board.InsideCell[h][k];
      const int row = board.CellRow[cell], col = board.CellCol[cell];
      if (cell > 0 && board.GivenCell[row][col] == 0) {
        board.CurRow = row;
        board.CurCol = col;
        return true;
      }
    }
  board.CurRow = 0;
  board.CurCol = 0;
  return false;
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play logic behind the board canvas: selecting a cell by pointing,
// typing letters into it and moving the selection with the keys. The undo
// list and zoom come with it.

#include <string>

#include "board/BoardModel.h"
#include "board/Geometry.h"
#include "board/UndoList.h"
#include "board/Zoom.h"

namespace qv {

constexpr char kEscapeChar = 27;
constexpr char kClearChar = '.';

struct SelectionResult {
  bool selected = false;  // a letter cell is selected now
  std::string status;     // "Hex = 5", or "" when nothing is selected
  // Top-left corner of the cell marker, in twips (valid when selected).
  double markerX = 0;
  double markerY = 0;
};

// Top-left corner of the marker (g.MarkerSize square) for grid position
// (row, col), in twips: where CellLayout places it in a letter cell, beside
// the letter and inside the hexagon; centred across the cell, in its upper
// half, elsewhere.
void MarkerPosition(const BoardModel& board, const BoardGeometry& g, int row, int col, double& x,
                    double& y);

// The status line's text for the selection: "Hex = 5" for a cell of
// hexagon 5, "" when nothing is selected.
std::string SelectionStatus(const BoardModel& board);

// Selects the letter cell under the canvas position (xTwips, yTwips). While
// busy nothing is selected (and the status line is not to be changed).
// Sets CurRow and CurCol.
SelectionResult SelectCellAt(BoardModel& board, const BoardGeometry& g, double xTwips,
                             double yTwips, bool busy);

// A character typed on the board: "." or Escape clears the selected cell,
// a letter a-z or A-Z enters its upper case; each change is recorded for
// undo first. Other characters, and anything without a selection, change
// nothing. Returns whether the board changed and must be redrawn.
bool TypeCharacter(BoardModel& board, UndoList& undo, char ch);

// Moves the selection: 'R', 'L', 'D', 'U' one cell, refused into a given
// cell or a position without a letter; 'H' and 'E' keep it. Returns whether
// the marker must be shown at the (new) selected cell.
bool MoveCursor(BoardModel& board, char direction);

// Selects the first cell of hexagon 1, by inside position, that is not
// given (the next hexagon's when all of hexagon 1 is given), so that the
// keys have a cell to work on without pointing. False, and nothing
// selected, when the board has no such cell.
bool SelectFirstOpenCell(BoardModel& board);

}  // namespace qv

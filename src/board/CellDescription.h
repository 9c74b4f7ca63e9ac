// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board in words, for a player who cannot see it: each letter cell by
// its hexagon, its place in that hexagon's inside word and in the outside
// word it belongs to, and its letter; the clues of its hexagon.
//
// Letter cells are counted hexagon by hexagon, from hexagon 1, and inside
// each hexagon by inside position k = 1..6 (clockwise from the top-left, as
// InsidePosition numbers them).

#include <string>
#include <vector>

#include "board/BoardModel.h"

namespace qv {

struct CellPlace {
  int row = 0;
  int col = 0;
  bool operator==(const CellPlace&) const = default;
};

// Every letter cell of the layout, in the order above (6 x HexCount).
std::vector<CellPlace> LetterCells(const BoardModel& board);

// The place of (row, col) in LetterCells, -1 for a position that is not a
// letter cell.
int LetterCellIndex(const BoardModel& board, int row, int col);

// The letter a cell shows: the solution letter of a given cell, the player's
// letter of any other, "" for none.
std::string ShownLetter(const BoardModel& board, int row, int col);

// "Hexagon 5, inside word, letter 3 of 6: empty; outside word of hexagon 9,
// letter 2 of 6" (the letter instead of "empty" once there is one). A given
// cell: "Hexagon 1, inside word, letter 1 of 6: R, given; in no outside
// word". "" for a position that is not a letter cell.
std::string CellName(const BoardModel& board, int row, int col);

// The two clues of the cell's hexagon: "Inside clue: ..." and, on a line of
// its own, "Outside clue: ...". "" for a position that is not a letter cell.
std::string CellClues(const BoardModel& board, int row, int col);

// A clue as one line of plain text: tabs and line breaks become blanks, other
// control characters are dropped, blanks at both ends trimmed.
std::string PlainClueText(const std::string& clue);

}  // namespace qv

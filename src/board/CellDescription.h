// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board in words, for a player who cannot see it: each letter cell by
// its hexagon, its place in that hexagon's inside word and in the outside
// word it belongs to, its letter and the given letters of those words; the
// clues of the two words.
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

// "Hexagon 5, inside word, letter 3 of 6: empty, given N, D and E; outside
// word of hexagon 9, letter 2 of 6" (the letter instead of "empty" once
// there is one; the given letters of each word, in the order of its
// letters, where it has any). Outside letters are counted over the places
// that hold a cell: at the board's edge an outside word is shorter than 6.
// A given cell: "Hexagon 1, inside word, letter 1 of 6: R, given; in no
// outside word". "" for a position that is not a letter cell.
std::string CellName(const BoardModel& board, int row, int col);

// The clues of the two words the cell is a letter of: "Inside clue: ...",
// its hexagon's, and, on a line of its own, "Outside clue: ...", that of
// the outside word it is in (none for a cell in no outside word). "" for a
// position that is not a letter cell.
std::string CellClues(const BoardModel& board, int row, int col);

// The clues of (row, col) that a player who moves there from (fromRow,
// fromCol) has not just heard: both from another hexagon or from no cell
// (fromRow 0); within the hexagon only the outside clue, as the inside word
// is the same; none for the same cell.
std::string NewCellClues(const BoardModel& board, int fromRow, int fromCol, int row, int col);

// What a verification finds, in words: "Not done yet: hexagons 2, 5 and 7
// are not right" (runs of three or more as "9 to 14"); "Not done yet: no
// hexagon is right" when none is; "" when every hexagon is right.
std::string NotRightText(const BoardModel& board);

// A clue as one line of plain text: tabs and line breaks become blanks, other
// control characters are dropped, blanks at both ends trimmed.
std::string PlainClueText(const std::string& clue);

}  // namespace qv

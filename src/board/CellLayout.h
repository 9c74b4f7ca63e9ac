// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a letter, the cell marker and a hexagon's number stand inside a
// hexagon, for the current cell size.
//
// Each letter cell holds its letter and, while it is selected, the marker:
// a square half a cell wide. Both are centred across the cell's column (the
// columns lie between the hexagon's edges and the two dividing lines). In
// the upper row of a hexagon the marker lies towards the hexagon's top edge
// and the letter below it, towards the middle line; the lower row is the
// mirror image, so the marker never covers the letter. The number stands on
// a disc on the middle line of the middle column; the middle cells' letters
// keep clear of it. In the corner cells the marker sits lower, where the
// slanted edges leave the cell wider.
//
// These places follow from the cell size alone. The letters and numbers are
// then drawn in the largest font, up to the canvas font, that fits them
// (see DrawBoard): a letter within its slot, a number within its disc.

#include "board/BoardModel.h"
#include "board/Geometry.h"

namespace qv {

// The dividing lines between a hexagon's columns stand this far outside the
// block's inner cell edges, so the middle column is wider, in twips.
constexpr int kDividerOverhang = 40;

struct TwipsBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
};

struct CellPlaces {
  double columnCentre = 0;  // across: the centre of the letter and the marker
  TwipsBox letterSlot;      // the letter's text box lies inside it
  TwipsBox marker;          // the room kept for the marker, half a cell square
};

// The marker's side, the same in every cell: the side of the room kept for
// it (half a cell wide) where that fits, less where the slanted edges of
// the corner cells would otherwise come within the clearance. Follows the
// cell size, so it shrinks and grows with the zoom.
double MarkerSide(const BoardModel& board, const MarkerClearance& clearance);

// The marker of side `side` in the letter cell at grid position (row,
// col): centred in the room its cell keeps for it, and moved across, where
// a slanted edge comes near, to stay inside the hexagon with the
// clearance. False, leaving `box` alone, when no hexagon holds the cell.
bool MarkerBox(const BoardModel& board, int row, int col, double side, const MarkerClearance& clearance,
               TwipsBox& box);

// The places in the cell at row `dr` (0 upper, 1 lower) and column `dc`
// (0 left, 1 middle, 2 right) of the hexagon whose top-left cell is
// (hexRow, hexCol), in twips on the canvas.
CellPlaces PlacesInCell(const BoardModel& board, int hexRow, int hexCol, int dr, int dc);

// The places of inside position k (1..6) of hexagon h.
CellPlaces PlacesOfLetter(const BoardModel& board, int h, int k);

// The places of the letter cell at grid position (row, col); false, leaving
// `places` alone, when no hexagon holds it.
bool PlacesAt(const BoardModel& board, int row, int col, CellPlaces& places);

// The number disc of hexagon h: centred on the middle line of its middle
// column, the same size in every hexagon.
void NumberDisc(const BoardModel& board, int h, double& cx, double& cy, double& radius);

// Room kept between a number's text box and its disc's outline, in twips.
double DiscPadding(const BoardModel& board);

}  // namespace qv

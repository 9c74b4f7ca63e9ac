// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/CellLayout.h"

#include <algorithm>

namespace qv {

namespace {

// Fractions of the cell height.
constexpr double kEdgeGap = 0.05;     // a middle cell's marker from the hexagon's edge
constexpr double kGap = 0.03;         // between marker and letter, letter and line or disc
constexpr double kDiscRadius = 0.2;   // the number disc
constexpr double kDiscPadding = 0.02; // between the number and its disc's outline

struct Column {
  double centre;
  double width;
};

Column ColumnOf(const BoardModel& board, double x, int dc) {
  const double w = board.CellW;
  switch (dc) {
    case 0: return {x + (w - kDividerOverhang) / 2, w - kDividerOverhang};
    case 1: return {x + 1.5 * w, w + 2 * kDividerOverhang};
    default: return {x + 2.5 * w + kDividerOverhang / 2.0, w - kDividerOverhang};
  }
}

}  // namespace

CellPlaces PlacesInCell(const BoardModel& board, int hexRow, int hexCol, int dr, int dc) {
  const double x = board.CellX[hexRow][hexCol];
  const double y = board.CellY[hexRow][hexCol];
  const double h = board.CellH;
  const double side = board.CellW / 2.0;
  const double r = kDiscRadius * h;
  const double gap = kGap * h;
  const double slot = std::max(0.0, h - kEdgeGap * h - side - 2 * gap - r);
  const bool middle = dc == 1;

  CellPlaces p;
  const Column column = ColumnOf(board, x, dc);
  p.columnCentre = column.centre;
  p.marker.left = column.centre - side / 2;
  p.marker.width = p.marker.height = side;
  p.letterSlot.width = std::max(0.0, column.width - 2 * gap);
  p.letterSlot.left = column.centre - p.letterSlot.width / 2;
  p.letterSlot.height = slot;
  if (dr == 0) {
    p.marker.top = y + kEdgeGap * h + (middle ? 0 : r);
    p.letterSlot.top = p.marker.Bottom() + gap;
  } else {
    p.letterSlot.top = y + h + gap + (middle ? r : 0);
    p.marker.top = p.letterSlot.Bottom() + gap;
  }
  return p;
}

CellPlaces PlacesOfLetter(const BoardModel& board, int h, int k) {
  static constexpr int kRow[] = {0, 0, 0, 0, 1, 1, 1};
  static constexpr int kCol[] = {0, 0, 1, 2, 2, 1, 0};
  const int i = k >= 1 && k <= 6 ? k : 1;
  return PlacesInCell(board, board.HexRow[h], board.HexCol[h], kRow[i], kCol[i]);
}

bool PlacesAt(const BoardModel& board, int row, int col, CellPlaces& places) {
  if (!board.InGrid(row, col)) return false;
  const int h = board.HexAt[row][col];
  if (h < 1 || h > kMaxHex) return false;
  const int dr = row - board.HexRow[h];
  const int dc = col - board.HexCol[h];
  if (dr < 0 || dr > 1 || dc < 0 || dc > 2) return false;
  places = PlacesInCell(board, board.HexRow[h], board.HexCol[h], dr, dc);
  return true;
}

void NumberDisc(const BoardModel& board, int h, double& cx, double& cy, double& radius) {
  const int midRow = board.HexRow[h] + 1;
  const int midCol = board.HexCol[h] + 1;
  cx = board.CellX[midRow][midCol] + board.CellW / 2.0;
  cy = board.CellY[midRow][midCol];
  radius = kDiscRadius * board.CellH;
}

double DiscPadding(const BoardModel& board) { return kDiscPadding * board.CellH; }

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/CellLayout.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Fractions of the cell height.
constexpr double kEdgeGap = 0.05;     // a middle cell's marker from the hexagon's edge
constexpr double kGap = 0.03;         // between marker and letter, letter and line or disc
constexpr double kDiscRadius = 0.2;   // the number disc
constexpr double kDiscPadding = 0.02; // between the number and its disc's outline
// The marker does not shrink below this share of the room kept for it to
// clear the column's dividing line as well: in smaller cells it may cross
// that thin line, and keeps clear of the outline alone.
constexpr double kMarkerMinShare = 0.3;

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

namespace {

// The slanted edges run one cell across for every cell down (w / h).
double Slope(const BoardModel& board) { return board.CellW / static_cast<double>(board.CellH); }

// The room across a corner cell's marker between the slanted edge and the
// dividing line, for a marker of side s centred down its room, in the upper
// left cell (every corner cell is its mirror image). With the divider
// ignored the room reaches the cell's column's far edge.
double CornerRoom(const BoardModel& board, double s, const MarkerClearance& c, bool divider) {
  const double w = board.CellW, h = board.CellH, k = Slope(board);
  const double room = w / 2.0;  // side of the room kept for the marker
  const double top = kEdgeGap * h + kDiscRadius * h + (room - s) / 2;
  // The edge at the marker's top, where it comes nearest, in from the
  // cell's left; the clearance measured square to the edge.
  const double edge = w / 2.0 - k * top + c.outline * std::sqrt(1 + k * k);
  const double inner = divider ? w - kDividerOverhang - c.divider : w;
  return inner - edge;
}

// The largest side up to the kept room that fits the corner cell: the room
// grows as the marker shrinks (it then stands lower, where the cell is
// wider), so the side is found by halving the interval.
double FittingSide(const BoardModel& board, const MarkerClearance& c, bool divider) {
  const double room = board.CellW / 2.0;
  if (CornerRoom(board, room, c, divider) >= room) return room;
  double lo = 0, hi = room;
  for (int i = 0; i < 40; ++i) {
    const double mid = (lo + hi) / 2;
    (CornerRoom(board, mid, c, divider) >= mid ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace

double MarkerSide(const BoardModel& board, const MarkerClearance& clearance) {
  if (board.CellW <= 0 || board.CellH <= 0) return 0;
  // The middle cells' room lies close to the hexagon's top and bottom
  // edges: the marker fits between the edge's clearance and the letter.
  const double room = board.CellW / 2.0;
  const double band = std::max(0.0, kEdgeGap * board.CellH + room - clearance.outline);
  const double least = std::min(kMarkerMinShare * room, band);
  const double side = std::min(FittingSide(board, clearance, true), band);
  if (side >= least) return side;
  return std::max(side, std::min({FittingSide(board, clearance, false), band, least}));
}

bool MarkerBox(const BoardModel& board, int row, int col, double side, const MarkerClearance& clearance,
               TwipsBox& box) {
  CellPlaces places;
  if (!PlacesAt(board, row, col, places)) return false;
  const int h = board.HexAt[row][col];
  const int dr = row - board.HexRow[h];
  const int dc = col - board.HexCol[h];
  const double x = board.CellX[board.HexRow[h]][board.HexCol[h]];
  const double y = board.CellY[board.HexRow[h]][board.HexCol[h]];
  const double k = Slope(board), across = clearance.outline * std::sqrt(1 + k * k);
  const TwipsBox& room = places.marker;
  box.width = box.height = side;
  box.top = room.top + (room.height - side) / 2;
  // Clear of the hexagon's top or bottom edge.
  if (dr == 0) box.top = std::max(box.top, y + clearance.outline);
  else box.top = std::min(box.top, y + 2.0 * board.CellH - clearance.outline - side);
  box.left = places.columnCentre - side / 2;
  // The slanted edge comes nearest at the marker's corner furthest from
  // the middle line.
  const double fromMiddle = dr == 0 ? y + board.CellH - box.top : box.Bottom() - y - board.CellH;
  if (dc == 0) box.left = std::max(box.left, x - board.CellW / 2.0 + k * fromMiddle + across);
  if (dc == 2) box.left = std::min(box.left, x + 3.5 * board.CellW - k * fromMiddle - across - side);
  return true;
}

double DiscPadding(const BoardModel& board) { return kDiscPadding * board.CellH; }

}  // namespace qv

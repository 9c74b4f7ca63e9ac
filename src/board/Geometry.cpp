// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Geometry.h"

#include <algorithm>

#include "board/CellLayout.h"

#include "platform/Numbers.h"

namespace qv {

namespace {

struct OriginRow {
  int size;
  int x;
  int y;
};

constexpr OriginRow kOrigins[] = {{22, 100, 200}, {7, 100, 400}, {10, 600, 300}, {17, 100, 700}};
constexpr int kDefaultOriginX = 100;
constexpr int kDefaultOriginY = 200;

// Blank rows and columns around the grid on the canvas, in cells.
constexpr int kCanvasMarginCells = 2;
// Room kept beyond the board's right and bottom edges at least, in twips.
constexpr int kCanvasMinimumMargin = 100;

// Pixels kept between the marker and a line's edge.
constexpr double kMarkerClearPixels = 1.0;

int Nearest(double x) { return static_cast<int>(RoundHalfEven(x)); }

PixelPoint Point(double x, double y) { return {Nearest(x), Nearest(y)}; }

}  // namespace

void BoardOrigin(int boardSize, int& originX, int& originY) {
  originX = kDefaultOriginX;
  originY = kDefaultOriginY;
  for (const auto& row : kOrigins) {
    if (row.size == boardSize) {
      originX = row.x;
      originY = row.y;
    }
  }
}

void ComputeGeometry(BoardModel& board, BoardGeometry& g, double twipsPerPixelX,
                     double twipsPerPixelY, int outlinePen) {
  BoardOrigin(board.BoardSize, g.OriginX, g.OriginY);
  g.OriginX += std::max(0, g.ShiftX);
  g.OriginY += std::max(0, g.ShiftY);

  const int cellW = board.CellW;
  const int cellH = board.CellH;
  const int lastRow = std::min(board.GridRows + 1, kGridRowLimit);
  const int lastCol = std::min(board.GridCols + 1, kGridColLimit);
  for (int row = 1; row <= lastRow; ++row) {
    for (int col = 1; col <= lastCol; ++col) {
      board.CellX[row][col] = g.OriginX + (col - 1) * cellW;
      board.CellY[row][col] = g.OriginY + (row - 1) * cellH;
    }
  }

  // A hexagon whose top-left cell is at (x, y) spans from half a cell left
  // of its block to half a cell right of it, and two rows down.
  g.BoardLeft = g.BoardTop = g.BoardRight = g.BoardBottom = 0;
  for (int h = 1; h <= board.HexCount && h <= kMaxHex; ++h) {
    const int x = board.CellX[board.HexRow[h]][board.HexCol[h]];
    const int y = board.CellY[board.HexRow[h]][board.HexCol[h]];
    const int left = x - cellW / 2;
    const int right = x + Nearest(3.5 * cellW);
    const int bottom = y + 2 * cellH;
    if (h == 1) {
      g.BoardLeft = left;
      g.BoardTop = y;
      g.BoardRight = right;
      g.BoardBottom = bottom;
    }
    g.BoardLeft = std::min(g.BoardLeft, left);
    g.BoardTop = std::min(g.BoardTop, y);
    g.BoardRight = std::max(g.BoardRight, right);
    g.BoardBottom = std::max(g.BoardBottom, bottom);
  }

  g.CanvasW = std::max((board.GridCols + kCanvasMarginCells) * cellW, g.BoardRight + kCanvasMinimumMargin);
  g.CanvasH = std::max((board.GridRows + kCanvasMarginCells) * cellH, g.BoardBottom + kCanvasMinimumMargin);
  // Half the pen's width, and a pixel and a half more, which pixel
  // rounding cannot eat up.
  const double pixel = std::max(twipsPerPixelX, twipsPerPixelY);
  g.MarkerClear.outline = (outlinePen / 2.0 + kMarkerClearPixels) * pixel;
  g.MarkerClear.divider = (0.5 + kMarkerClearPixels) * pixel;
  g.MarkerSize = Nearest(MarkerSide(board, g.MarkerClear));

  // The hexagon is four cells wide around its 3 x 2 block: top and bottom
  // edges start half a cell inside the block, the side corners stand half a
  // cell outside it at mid-height.
  const double w = cellW / twipsPerPixelX;
  const double h = cellH / twipsPerPixelY;
  const double x0 = (g.OriginX + cellW / 2.0) / twipsPerPixelX;
  const double y0 = g.OriginY / twipsPerPixelY;
  g.HexTemplate[0] = Point(x0, y0);
  g.HexTemplate[1] = Point(x0 - w, y0 + h);
  g.HexTemplate[2] = Point(x0, y0 + 2 * h);
  g.HexTemplate[3] = Point(x0 + 2 * w, y0 + 2 * h);
  g.HexTemplate[4] = Point(x0 + 3 * w, y0 + h);
  g.HexTemplate[5] = Point(x0 + 2 * w, y0);
  g.HexTemplate[6] = g.HexTemplate[0];

  const double fifth = cellW / 5.0;
  const double upper = cellH / 3.0;
  g.LetterDX[0] = g.LetterDY[0] = 0;
  g.LetterDX[1] = Nearest(fifth);
  g.LetterDY[1] = Nearest(upper);
  g.LetterDX[2] = Nearest(cellW + fifth);
  g.LetterDY[2] = Nearest(cellH / 8.0);
  g.LetterDX[3] = Nearest(2.0 * cellW + fifth);
  g.LetterDY[3] = Nearest(upper);
  g.LetterDX[4] = Nearest(2.0 * cellW + fifth);
  g.LetterDY[4] = cellH;
  g.LetterDX[5] = Nearest(cellW + fifth);
  g.LetterDY[5] = Nearest(cellH + upper);
  g.LetterDX[6] = Nearest(fifth);
  g.LetterDY[6] = cellH;
}

bool BoardInViewport(const BoardGeometry& g, double canvasLeft, double canvasTop, double viewportW,
                     double viewportH, double pen) {
  return canvasLeft + g.BoardLeft - pen >= 0 && canvasTop + g.BoardTop - pen >= 0 &&
         canvasLeft + g.BoardRight + pen <= viewportW && canvasTop + g.BoardBottom + pen <= viewportH;
}

namespace {

// One direction of KeepBoardInView: the board from lo to hi on the canvas.
double KeptInView(double canvas, double lo, double hi, double view) {
  if (hi - lo <= view) return std::clamp(canvas, -lo, view - hi);
  return std::clamp(canvas, view - hi, -lo);
}

}  // namespace

void KeepBoardInView(const BoardGeometry& g, double& canvasLeft, double& canvasTop, double viewportW,
                     double viewportH, double pen) {
  if (g.BoardRight <= g.BoardLeft || g.BoardBottom <= g.BoardTop) return;
  canvasLeft = KeptInView(canvasLeft, g.BoardLeft - pen, g.BoardRight + pen, viewportW);
  canvasTop = KeptInView(canvasTop, g.BoardTop - pen, g.BoardBottom + pen, viewportH);
}

void CentreBoard(const BoardGeometry& g, double& canvasLeft, double& canvasTop, double viewportW,
                 double viewportH) {
  canvasLeft = (viewportW - g.BoardLeft - g.BoardRight) / 2.0;
  canvasTop = (viewportH - g.BoardTop - g.BoardBottom) / 2.0;
}

}  // namespace qv

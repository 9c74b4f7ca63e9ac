// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/Zoom.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace qv {

namespace {

// Scales the cells by a factor and moves the font by a fixed number of points. Each zoom step
// works out the new cell size and tests it before storing anything, so a refusal leaves board and
// font alone. Sizes are rounded and the factors are not inverses: 100 goes out to 90 and back in
// to 99, and reset is what restores the layout's size.
constexpr double kZoomOutFactor = 0.9;
constexpr double kZoomInFactor = 1.1;
constexpr double kFontStep = 1.5;
constexpr int kCanvasMarginCells = 2;

int Scaled(int size, double factor) { return static_cast<int>(RoundHalfEven(size * factor)); }

bool CanvasFits(const BoardModel& board, int cellW, int cellH) {
  // Widened before multiplying, so a large cell size cannot overflow int.
  const long long w = static_cast<long long>(board.GridCols + kCanvasMarginCells) * cellW;
  const long long h = static_cast<long long>(board.GridRows + kCanvasMarginCells) * cellH;
  return w <= kZoomMaxCanvasTwips && h <= kZoomMaxCanvasTwips;
}

}  // namespace

bool ZoomStep(BoardModel& board, double& canvasFontSize, int index, double baseFontSize) {
  switch (index) {
    case kZoomOut: {
      const int w = Scaled(board.CellW, kZoomOutFactor);
      const int h = Scaled(board.CellH, kZoomOutFactor);
      // Measured against the base size, not the present one: with a base of 400, 200 passes and
      // 199 is refused.
      if (w < kZoomMinCellShare * board.BaseCellW || h < kZoomMinCellShare * board.BaseCellH) return false;
      board.CellW = w;
      board.CellH = h;
      canvasFontSize = std::max(canvasFontSize - kFontStep, kZoomMinFontSize);
      return true;
    }
    case kZoomIn: {
      const int w = Scaled(board.CellW, kZoomInFactor);
      const int h = Scaled(board.CellH, kZoomInFactor);
      if (!CanvasFits(board, w, h)) return false;
      board.CellW = w;
      board.CellH = h;
      canvasFontSize = std::min(canvasFontSize + kFontStep, kZoomMaxFontSize);
      return true;
    }
    case kZoomReset:
      board.CellW = board.BaseCellW;
      board.CellH = board.BaseCellH;
      canvasFontSize = baseFontSize;
      return true;
    default:
      return false;
  }
}

}  // namespace qv

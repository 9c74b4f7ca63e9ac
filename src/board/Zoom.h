// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Zoom of the board drawing: cell size and canvas font size.

#include "board/BoardModel.h"

namespace qv {

enum ZoomIndex { kZoomOut = 0, kZoomIn = 1, kZoomReset = 2 };

// Canvas font size limits while zooming, in points.
constexpr double kZoomMinFontSize = 5;
constexpr double kZoomMaxFontSize = 36;
// Zooming in is refused when the canvas, (GridCols + 2) x (GridRows + 2)
// cells, would grow beyond this many twips either way (about 4000 pixels at
// 96 dots per inch): beyond that the retained canvas image runs into
// hundreds of megabytes.
constexpr int kZoomMaxCanvasTwips = 60000;
// Zooming out is refused when the cells would become smaller than this
// share of the layout's own cell size (BaseCellW x BaseCellH): six steps
// out from it, where the letters are already at their smallest font.
constexpr double kZoomMinCellShare = 0.5;

// One zoom step by button index: 0 zoom out, 1 zoom in, 2 reset to the
// layout's cell size and baseFontSize. Changes CellW, CellH and
// canvasFontSize; the caller recomputes the geometry and redraws. Returns
// false, changing nothing, for an unknown index or a refused zoom in or out.
bool ZoomStep(BoardModel& board, double& canvasFontSize, int index, double baseFontSize);

}  // namespace qv

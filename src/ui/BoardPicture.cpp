// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardPicture.h"

#include "board/Geometry.h"
#include "platform/gui/PainterSurface.h"

namespace qv {

namespace {
// Draws a board off screen and returns it as an image: a copy of the model takes the style's cell
// size, the geometry follows from that copy, and the surface takes the geometry's canvas size
// before anything is drawn.
constexpr double kPictureTwipsPerPixel = 15;  // 96 dots per inch
}  // namespace

QImage BoardPicture(const BoardModel& board, const BoardPictureStyle& style, int showAll) {
  BoardModel b = board;
  b.CellW = style.cellW;
  b.CellH = style.cellH;
  BoardGeometry g;
  // At 15 twips per pixel the default cell of 225 by 375 twips becomes 15 by 25 pixels.
  ComputeGeometry(b, g, kPictureTwipsPerPixel, kPictureTwipsPerPixel);
  PainterSurface surface(kPictureTwipsPerPixel, kPictureTwipsPerPixel, style.devicePixelRatio);
  surface.Resize(g.CanvasW, g.CanvasH);
  surface.SetFont(style.fontName, style.fontSize);
  DrawBoard(surface, b, g, style.colours, showAll);
  if (style.verifyCrosses) DrawVerificationCrosses(surface, b, style.colours);
  return surface.Image();
}

}  // namespace qv

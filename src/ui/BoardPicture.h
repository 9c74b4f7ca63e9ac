// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of a board drawn by the board drawing itself, at a chosen cell
// size: for the about window and the help page's pictures.

#include <QImage>
#include <string>

#include "board/BoardDrawing.h"
#include "board/BoardModel.h"

namespace qv {

struct BoardPictureStyle {
  BoardColours colours;
  int cellW = 225;  // twips
  int cellH = 375;
  std::string fontName = "Arial";
  double fontSize = 10;
  double devicePixelRatio = 1;
  // Also cross out every hexagon that is not yet right, as verifying does.
  bool verifyCrosses = false;
};

// The board (laid out, letters as the model holds them) drawn with
// showAll as DrawBoard takes it, on an image of the canvas size at 96 dots
// per inch times the device pixel ratio.
QImage BoardPicture(const BoardModel& board, const BoardPictureStyle& style, int showAll);

}  // namespace qv

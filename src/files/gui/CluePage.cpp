// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/gui/CluePage.h"

#include <cmath>

namespace qv {

// Draws the clues through one lambda, run once or twice, that resizes the page and empties the
// span list before each run, so the spans left for the caller belong to the final drawing only.
double DrawCluePage(PainterSurface& page, const BoardModel& board, double pageWidth,
                    const std::string& fontName, double fontSize, Colour background, Colour text,
                    const ClueMarks* marks, std::vector<ClueSpan>* spans) {
  const int width = static_cast<int>(std::lround(pageWidth));
  auto draw = [&](double drawingHeight) {
    page.Resize(width, static_cast<int>(std::ceil(drawingHeight)));
    page.SetPenColour(text);
    if (spans) spans->clear();
    return ShowClues(page, board, pageWidth, fontName, fontSize, background, marks, spans);
  };
  double height = draw(kClueDrawingHeight);
  // A height of exactly kClueDrawingHeight still fits the first page.
  if (height > kClueDrawingHeight) height = draw(height);
  page.Crop(width, static_cast<int>(std::lround(height)));
  return height;
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clue page on the screen: the clues drawn on a retained image that is
// then cut to what they take, however tall the font makes them.

#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "files/ClueLayout.h"
#include "platform/gui/PainterSurface.h"

namespace qv {

// Draws the clues (ShowClues) on `page`, `pageWidth` twips wide: on a page
// kClueDrawingHeight high, and once more on a page as tall as they need
// where a large font makes them longer than that, so that no clue is lost
// below the drawing's end. Then cuts the page to the height ShowClues
// gives and returns it.
double DrawCluePage(PainterSurface& page, const BoardModel& board, double pageWidth,
                    const std::string& fontName, double fontSize, Colour background, Colour text,
                    const ClueMarks* marks, std::vector<ClueSpan>* spans);

}  // namespace qv

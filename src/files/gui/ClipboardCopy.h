// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clipboard copy of the puzzle or its solution: the picture is drawn on
// the off-screen canvas Picture2 and its image handed to the clipboard.

#include "board/BoardModel.h"
#include "files/PuzzleRender.h"
#include "platform/gui/PainterSurface.h"

namespace qv {

// Makes Picture2 the clipboard picture's size (from the board's on-screen
// cell size) and draws the puzzle on it, with `solution` every letter.
void DrawPicture2(PainterSurface& Picture2, const BoardModel& board, const PrintContext& context,
                  bool solution);

// Puts the whole image of a picture on the clipboard, replacing what it
// held. False, with nothing copied, when there is no image or no clipboard.
bool SavePic(const PainterSurface& picture);

}  // namespace qv

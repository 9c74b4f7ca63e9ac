// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the puzzle or its solution that is copied to the
// clipboard: the printed puzzle's drawing (banner, outlines, dividers,
// numbers, letters; black on white) at full size, on a picture whose size
// follows the board's on-screen cell size.

#include "board/BoardModel.h"
#include "files/PuzzleRender.h"
#include "platform/Colour.h"
#include "platform/DrawSurface.h"

namespace qv {

// The drawing's origin on the picture, in twips.
constexpr int kPictureX0 = 0;
constexpr int kPictureY0 = 500;
constexpr Colour kPictureBackground = Rgb(255, 255, 255);

struct TwipsSize {
  int width = 0;
  int height = 0;
  bool operator==(const TwipsSize&) const = default;
};

// (GridCols + 1) x CellW x 1.4 by (GridRows + 2) x CellH x 1.25 twips, each
// rounded to a whole number, with the on-screen CellW and CellH.
TwipsSize ClipboardPictureSize(const BoardModel& board);

// Draws the picture on a white surface: the puzzle with its given letters,
// or with `solution` every letter (every cell then counts as given; the
// board itself is not changed).
void RenderClipboardPicture(DrawSurface& picture, const BoardModel& board,
                            const PrintContext& context, bool solution);

}  // namespace qv

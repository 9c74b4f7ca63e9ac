// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ClipboardPicture.h"

#include "platform/Numbers.h"

namespace qv {

namespace {

// Derives the clipboard picture's size from the grid and cell size, and draws the puzzle or its
// solution through the same RenderPuzzle call.
constexpr double kWidthFactor = 1.4;
constexpr double kHeightFactor = 1.25;

}  // namespace

TwipsSize ClipboardPictureSize(const BoardModel& board) {
  return {static_cast<int>(RoundHalfEven((board.GridCols + 1) * board.CellW * kWidthFactor)),
          static_cast<int>(RoundHalfEven((board.GridRows + 2) * board.CellH * kHeightFactor))};
}

void RenderClipboardPicture(DrawSurface& picture, const BoardModel& board,
                            const PrintContext& context, bool solution) {
  picture.Clear(kPictureBackground);
  if (!solution) {
    RenderPuzzle(picture, board, context, kPictureX0, kPictureY0, kRenderPuzzle);
    return;
  }
  // The solution is drawn by marking each cell given in a copy, because the caller's board is
  // const. Rows and columns count from 1.
  BoardModel all = board;
  for (int row = 1; row <= all.GridRows; ++row)
    for (int col = 1; col <= all.GridCols; ++col) all.GivenCell[row][col] = 1;
  RenderPuzzle(picture, all, context, kPictureX0, kPictureY0, kRenderPuzzle);
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
// Verification: which hexagons are right, and the crosses over the others.
#include "board/BoardDrawing.h"

namespace qv {

namespace {

constexpr int kCrossPenWidth = 3;

}  // namespace

std::array<bool, kMaxHex + 1> HexagonsRight(const BoardModel& board) {
  std::array<bool, kMaxHex + 1> ok{};
  for (int h = 1; h <= board.BoardSize && h <= kMaxHex; ++h) ok[h] = true;
  for (int row = 1; row <= board.GridRows && row <= kGridRowLimit; ++row) {
    for (int col = 1; col <= board.GridCols && col <= kGridColLimit; ++col) {
      if (board.SolLetter[row][col] != board.UserLetter[row][col] && board.GivenCell[row][col] == 0)
        ok[board.HexAt[row][col]] = false;
    }
  }
  ok[0] = false;
  return ok;
}

int DrawVerificationCrosses(DrawSurface& surface, const BoardModel& board,
                            const BoardColours& colours) {
  const std::array<bool, kMaxHex + 1> ok = HexagonsRight(board);
  surface.SetPenWidth(kCrossPenWidth);
  const double quarterH = board.CellH / 4.0;
  int wrong = 0;
  for (int h = 1; h <= board.HexCount && h <= kMaxHex; ++h) {
    if (ok[h]) continue;
    // From the left end of the middle column, on the line between the rows.
    const double cx = board.CellX[board.HexRow[h] + 1][board.HexCol[h] + 1];
    const double cy = board.CellY[board.HexRow[h] + 1][board.HexCol[h] + 1];
    surface.Line(cx, cy - quarterH, cx + board.CellW, cy + quarterH, colours.User);
    surface.Line(cx, cy + quarterH, cx + board.CellW, cy - quarterH, colours.User);
    ++wrong;
  }
  surface.SetPenWidth(1);
  return wrong;
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PuzzleRender.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace qv {

namespace {

constexpr int kRenderPenWidth = 3;
constexpr int kBannerRise = 400;  // the banner stands this far above the origin
// Dividers stand this far outside the cell edges and stop this far short of
// the hexagon's top and bottom.
constexpr int kDividerOverhang = 40;
constexpr int kDividerInset = 50;
// The number's line stands this fraction of a cell above the middle line.
constexpr double kNumberRise = 4.5;
// Type sizes of the solution, as divisors of FontSize.
constexpr double kSolutionNumberDivisor = 2;
constexpr double kSolutionLetterDivisor = 2.5;

}  // namespace

PrintCell PrintCellSize(int mode) {
  if (mode != kRenderSolution) return {kPrintCellW, kPrintCellH};
  return {static_cast<int>(RoundHalfEven(kPrintCellW * kSolutionScale)),
          static_cast<int>(RoundHalfEven(kPrintCellH * kSolutionScale))};
}

std::string PuzzleBanner(const PrintContext& context) {
  return context.ProductName + " Puzzle ..." + WebAddress + " - Puz#" + BlankLed(context.PuzNo) +
         ":" + context.PuzFile;
}

void RenderPuzzle(DrawSurface& surface, const BoardModel& board, const PrintContext& context,
                  int x0, int y0, int mode) {
  surface.SetPenWidth(kRenderPenWidth);
  surface.SetPenColour(kPrintInk);
  surface.SetFontBold(false);
  surface.SetFont(context.FontName, kBannerPoints);
  surface.MoveTo(x0 + board.CellW, y0 - kBannerRise);
  if (mode == kRenderPuzzle) surface.Print(PuzzleBanner(context));
  DrawPrintBoard(surface, board, context, x0, y0, mode);
}

void DrawPrintBoard(DrawSurface& surface, const BoardModel& board, const PrintContext& context,
                    int x0, int y0, int mode) {
  const bool solution = mode == kRenderSolution;
  const PrintCell cell = PrintCellSize(mode);
  const int W = cell.W;
  const int H = cell.H;
  const double numberPoints = solution ? context.FontSize / kSolutionNumberDivisor : context.FontSize;
  const double letterPoints = solution ? context.FontSize / kSolutionLetterDivisor : context.FontSize;
  const int outlinePen = solution ? 1 : 2 * context.BorderWidth;

  for (int h = 1; h <= std::min(board.HexCount, kMaxHex); ++h) {
    const int x = x0 + (board.HexCol[h] - 1) * W;
    const int y = y0 + (board.HexRow[h] - 1) * H;

    surface.SetPenWidth(1);
    surface.Line(x + W - kDividerOverhang, y + kDividerInset, x + W - kDividerOverhang,
                 y + 2 * H - kDividerInset, kPrintDividerColour);
    surface.Line(x + 2 * W + kDividerOverhang, y + kDividerInset, x + 2 * W + kDividerOverhang,
                 y + 2 * H - kDividerInset, kPrintDividerColour);
    surface.Line(x, y + H, x + 3 * W, y + H, kPrintDividerColour);

    // The outline reaches half a cell beyond the block at the left and right.
    surface.SetPenWidth(outlinePen);
    const int m = x + static_cast<int>(RoundHalfEven(W / 2.0));
    surface.MoveTo(m, y);
    surface.LineTo(m - W, y + H, kPrintInk);
    surface.LineTo(m, y + 2 * H, kPrintInk);
    surface.LineTo(m + 2 * W, y + 2 * H, kPrintInk);
    surface.LineTo(m + 3 * W, y + H, kPrintInk);
    surface.LineTo(m + 2 * W, y, kPrintInk);
    surface.LineTo(m, y, kPrintInk);

    surface.MoveTo(x + W, y + H - static_cast<double>(RoundHalfEven(H / kNumberRise)));
    surface.SetFont(context.FontName, numberPoints);
    surface.Print(BlankLed(h) + " ");

    surface.SetFont(context.FontName, letterPoints);
    for (int k = 1; k <= 6; ++k) {
      const int n = board.InsideCell[h][k];
      const int row = board.CellRow[n];
      const int col = board.CellCol[n];
      surface.MoveTo(x0 + (col - 1) * W + W / 4.0, y0 + (row - 1) * H + H / 4.0);
      const char letter = board.SolLetter[row][col];
      if ((solution || board.GivenCell[row][col] == 1) && letter != 0) surface.Print(std::string(1, letter));
    }
  }
}

}  // namespace qv

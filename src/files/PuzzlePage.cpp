// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PuzzlePage.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace qv {

namespace {

constexpr int kPagePenWidth = 3;
// The room between the parts of a page, in twips: an eighth of an inch,
// twice that above the heading, less between the heading and its drawing.
constexpr double kGap = 180;
constexpr double kHeadingGap = 90;
// The solution's width, as a share of the sheet's, and a little more, so
// that its outlines reach beyond half the sheet however they are rendered.
constexpr double kSolutionShare = 0.5;
constexpr double kSolutionSlack = 40;
// A puzzle squeezed below this share of the solution's size makes both the
// same size instead.
constexpr double kSmallestPuzzleShare = 0.5;
// Steps by which a scale is nudged to whole-twip cells, and how many.
constexpr double kNudge = 0.5 / kPrintCellW;
constexpr int kNudges = 40;

int Whole(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

std::string PageNumberText(int page, int pages) {
  return "page " + NumText(page) + " of " + NumText(pages);
}

PageArea PageAreaOf(const DrawSurface& surface) {
  if (surface.PageWidth() > 0 && surface.PageHeight() > 0)
    return {surface.PageWidth(), surface.PageHeight(),
            std::max(surface.PaperWidth(), surface.PageWidth())};
  return {kDefaultPageWidth, kDefaultPageHeight, kDefaultPaperWidth};
}

PuzzlePageLayout LayOutPuzzlePage(const BoardModel& board, const PageArea& area, const PageTexts& texts) {
  PuzzlePageLayout layout;
  const DrawnBox full = PrintBoardBox(board, 1);
  const double fullW = std::max(full.width, 1.0);
  const double fullH = std::max(full.height, 1.0);
  const double fixed = texts.bannerHeight + kGap + 2 * kGap + texts.headingHeight + kHeadingGap + kGap +
                       texts.pageNumberHeight;
  const double widest = area.width / fullW;

  // The scale at which the board is drawn `width` wide: cells are whole
  // twips, so it is nudged up until the drawing is at least that wide.
  auto scaleForWidth = [&](double width) {
    double scale = width / fullW;
    for (int i = 0; i < kNudges && PrintBoardBox(board, scale).width < width; ++i) scale += kNudge;
    return scale;
  };
  // The largest scale, up to `scale`, at which the board is at most `height` high.
  auto fitHeight = [&](double scale, double height) {
    for (int i = 0; i < kNudges && scale > kNudge && PrintBoardBox(board, scale).height > height; ++i)
      scale -= kNudge;
    return scale;
  };

  double solution = std::min(scaleForWidth(kSolutionShare * area.paperWidth + kSolutionSlack), widest);
  const double left = area.height - fixed - PrintBoardBox(board, solution).height;
  double puzzle = fitHeight(std::min({kMaxPuzzleScale, widest, left / fullH}), left);
  if (puzzle < kSmallestPuzzleShare * solution) {
    const double half = (area.height - fixed) / 2;
    puzzle = solution = std::max(kNudge, fitHeight(std::min({kMaxPuzzleScale, widest, half / fullH}), half));
  }
  layout.puzzleScale = puzzle;
  layout.solutionScale = solution;

  const DrawnBox p = PrintBoardBox(board, puzzle);
  const DrawnBox s = PrintBoardBox(board, solution);
  layout.puzzleX0 = Whole((area.width - p.width) / 2 - p.left);
  layout.bannerX = layout.puzzleX0 + p.left;
  layout.bannerY = 0;
  const double puzzleTop = texts.bannerHeight + kGap;
  layout.puzzleY0 = Whole(puzzleTop - p.top);
  layout.headingY = puzzleTop + p.height + 2 * kGap;
  layout.headingX = (area.width - texts.headingWidth) / 2;
  const double solutionTop = layout.headingY + texts.headingHeight + kHeadingGap;
  layout.solutionX0 = Whole((area.width - s.width) / 2 - s.left);
  layout.solutionY0 = Whole(solutionTop - s.top);
  layout.pageNumberX = (area.width - texts.pageNumberWidth) / 2;
  layout.pageNumberY = area.height - texts.pageNumberHeight;
  return layout;
}

void DrawPuzzlePage(DrawSurface& surface, const BoardModel& board, const PrintContext& context,
                    int page, int pages) {
  const std::string banner = PuzzleBanner(context);
  const std::string number = PageNumberText(page, pages);
  surface.SetPenWidth(kPagePenWidth);
  surface.SetPenColour(kPrintInk);
  surface.SetFontBold(false);

  PageTexts texts;
  surface.SetFont(context.FontName, kPageNumberPoints);
  texts.pageNumberWidth = surface.TextWidth(number);
  texts.pageNumberHeight = surface.TextHeight(number);
  surface.SetFont(context.FontName, kSolutionHeadingPoints);
  surface.SetFontBold(true);
  texts.headingWidth = surface.TextWidth(kSolutionHeading);
  texts.headingHeight = surface.TextHeight(kSolutionHeading);
  surface.SetFontBold(false);
  surface.SetFont(context.FontName, kBannerPoints);
  texts.bannerHeight = surface.TextHeight(banner);
  const PuzzlePageLayout layout = LayOutPuzzlePage(board, PageAreaOf(surface), texts);

  surface.MoveTo(layout.bannerX, layout.bannerY);
  surface.Print(banner);
  DrawPrintBoard(surface, board, context, layout.puzzleX0, layout.puzzleY0, kRenderPuzzle, layout.puzzleScale);

  surface.SetPenColour(kPrintInk);
  surface.SetFont(context.FontName, kSolutionHeadingPoints);
  surface.SetFontBold(true);
  surface.MoveTo(layout.headingX, layout.headingY);
  surface.Print(kSolutionHeading);
  surface.SetFontBold(false);
  DrawPrintBoard(surface, board, context, layout.solutionX0, layout.solutionY0, kRenderSolution,
                 layout.solutionScale);

  surface.SetPenColour(kPrintInk);
  surface.SetFont(context.FontName, kPageNumberPoints);
  surface.MoveTo(layout.pageNumberX, layout.pageNumberY);
  surface.Print(number);
}

}  // namespace qv

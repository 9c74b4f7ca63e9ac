// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One printed page of a puzzle: a banner line naming the puzzle, the puzzle
// itself, the heading "Solution" over the solution, and the page number at
// the foot, laid out on the page's drawing area.
//
// Both drawings are centred. The solution is drawn at least half as wide
// as the sheet of paper; the puzzle takes the height that is left, up to a
// limit, so the page is filled on any paper: a 22-hexagon puzzle and its
// solution fit A4, US Letter and US Legal. Where the page is too short even
// for that (landscape), both are drawn at the same size that fits.

#include <string>

#include "board/BoardModel.h"
#include "files/PuzzleRender.h"
#include "platform/DrawSurface.h"

namespace qv {

constexpr const char* kSolutionHeading = "Solution";
constexpr double kSolutionHeadingPoints = 12;
constexpr double kPageNumberPoints = 9;
// The puzzle is drawn at most this much larger than full size.
constexpr double kMaxPuzzleScale = 1.6;
// The drawing area of a surface without pages: an A4 sheet less 10 mm
// margins, in twips.
constexpr double kDefaultPaperWidth = 11906;
constexpr double kDefaultPageWidth = 10772;
constexpr double kDefaultPageHeight = 15704;

// "page 2 of 5".
std::string PageNumberText(int page, int pages);

// The page's drawing area and the width of its sheet, in twips.
struct PageArea {
  double width = 0;
  double height = 0;
  double paperWidth = 0;
};
// The surface's page, or the default one when it has none.
PageArea PageAreaOf(const DrawSurface& surface);

// The sizes of the page's texts in their fonts, in twips.
struct PageTexts {
  double bannerHeight = 0;
  double headingWidth = 0;
  double headingHeight = 0;
  double pageNumberWidth = 0;
  double pageNumberHeight = 0;
};

// Where everything of a page goes: the origins and scales for
// DrawPrintBoard, and the top-left corners of the texts.
struct PuzzlePageLayout {
  double puzzleScale = 1;
  double solutionScale = 1;
  int puzzleX0 = 0, puzzleY0 = 0;
  int solutionX0 = 0, solutionY0 = 0;
  double bannerX = 0, bannerY = 0;
  double headingX = 0, headingY = 0;
  double pageNumberX = 0, pageNumberY = 0;
};
PuzzlePageLayout LayOutPuzzlePage(const BoardModel& board, const PageArea& area, const PageTexts& texts);

// Draws the page for the board's puzzle: black on white, in the face
// FontName (the banner in 7-point type, the heading bold). The board
// itself is not changed. The caller starts and ends the page.
void DrawPuzzlePage(DrawSurface& surface, const BoardModel& board, const PrintContext& context,
                    int page, int pages);

}  // namespace qv

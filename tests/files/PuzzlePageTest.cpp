// SPDX-License-Identifier: GPL-3.0-or-later
// The printed page of a puzzle laid out on real paper sizes: everything on
// the page, in order, centred, the solution at least half the sheet wide;
// and the page as drawn on a recording surface.
#include "files/PuzzlePage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/BoardFixture.h"
#include "files/PrintedDrawing.h"
#include "platform/RecordingSurface.h"

namespace {

using qv::DrawOp;

// Sheets in twips less 10 mm (567 twips) on every side.
struct Paper {
  const char* name;
  double width, height;
};
constexpr double kMargin = 567;
constexpr Paper kPapers[] = {{"A4", 11906, 16838}, {"Letter", 12240, 15840}, {"Legal", 12240, 20160}};

qv::PageArea AreaOf(const Paper& p, bool landscape = false) {
  const double w = landscape ? p.height : p.width, h = landscape ? p.width : p.height;
  return {w - 2 * kMargin, h - 2 * kMargin, w};
}

// The text sizes of the page in Arial as a printer gives them.
constexpr qv::PageTexts kTexts{170, 1000, 280, 1050, 210};

TEST(PuzzlePage, EveryBoardAndItsSolutionFitEveryPaper) {
  for (const Paper& paper : kPapers) {
    for (int size : {7, 10, 17, 22}) {
      SCOPED_TRACE(testing::Message() << paper.name << " size " << size);
      qvtest::LaidOutBoard b(size);
      const qv::PageArea area = AreaOf(paper);
      const qv::PuzzlePageLayout l = qv::LayOutPuzzlePage(b.board, area, kTexts);
      const qv::DrawnBox p = qv::PrintBoardBox(b.board, l.puzzleScale);
      const qv::DrawnBox s = qv::PrintBoardBox(b.board, l.solutionScale);
      const double puzzleLeft = l.puzzleX0 + p.left, puzzleTop = l.puzzleY0 + p.top;
      const double solutionLeft = l.solutionX0 + s.left, solutionTop = l.solutionY0 + s.top;

      // Top to bottom: banner, puzzle, heading, solution, page number.
      EXPECT_GE(l.bannerY, 0);
      EXPECT_GE(puzzleTop, l.bannerY + kTexts.bannerHeight);
      EXPECT_GE(l.headingY, puzzleTop + p.height);
      EXPECT_GE(solutionTop, l.headingY + kTexts.headingHeight);
      EXPECT_LE(solutionTop + s.height, l.pageNumberY);
      EXPECT_LE(l.pageNumberY + kTexts.pageNumberHeight, area.height + 1);
      // Across: within the margins and centred.
      for (const auto& [left, width] : {std::pair{puzzleLeft, p.width}, std::pair{solutionLeft, s.width}}) {
        EXPECT_GE(left, 0);
        EXPECT_LE(left + width, area.width);
        EXPECT_NEAR(left, area.width - (left + width), 2);
      }
      EXPECT_NEAR(l.headingX, (area.width - kTexts.headingWidth) / 2, 1);
      EXPECT_NEAR(l.pageNumberX, (area.width - kTexts.pageNumberWidth) / 2, 1);
      EXPECT_EQ(l.bannerX, puzzleLeft);
      // A solution a person can read, and a puzzle at most kMaxPuzzleScale.
      EXPECT_GE(s.width, paper.width / 2 - 1);
      EXPECT_LE(l.puzzleScale, qv::kMaxPuzzleScale);
      EXPECT_GE(l.puzzleScale, 0.65);
    }
  }
}

TEST(PuzzlePage, OnAShortPageBothDrawingsShareTheRoom) {
  qvtest::LaidOutBoard b(22);
  const qv::PageArea area = AreaOf(kPapers[0], true);  // A4 landscape
  const qv::PuzzlePageLayout l = qv::LayOutPuzzlePage(b.board, area, kTexts);
  EXPECT_EQ(l.puzzleScale, l.solutionScale);
  const qv::DrawnBox s = qv::PrintBoardBox(b.board, l.solutionScale);
  EXPECT_LE(l.solutionY0 + s.top + s.height, l.pageNumberY);
  EXPECT_GT(l.puzzleScale, 0.4);
}

TEST(PuzzlePage, TheDrawnPageKeepsToItsPaper) {
  qvtest::LaidOutBoard b(22);
  b.FillSolution();
  qv::PrintContext context;
  context.PuzFile = "/home/p/puzzles.txt";
  context.PuzNo = 12;
  for (const Paper& paper : kPapers) {
    SCOPED_TRACE(paper.name);
    qv::RecordingSurface s;
    const qv::PageArea area = AreaOf(paper);
    s.SetPage(area.width, area.height, area.paperWidth);
    qv::DrawPuzzlePage(s, b.board, context, 3, 9);
    EXPECT_EQ(s.Texts().front(), "Quilvane Puzzle - Puz# 12: puzzles.txt");
    EXPECT_EQ(s.Texts().back(), "page 3 of 9");
    int headings = 0;
    for (const DrawOp& op : s.Ops()) {
      if (op.kind == DrawOp::Kind::Text) {
        const qvtest::TextBox box = qvtest::BoxOf(op);
        EXPECT_GE(box.left, 0) << op.text;
        EXPECT_LE(box.right, area.width) << op.text;
        EXPECT_GE(box.top, 0) << op.text;
        EXPECT_LE(box.bottom, area.height + 1) << op.text;
        if (op.text == "Solution") {
          ++headings;
          EXPECT_TRUE(op.bold);
          EXPECT_EQ(op.fontSize, qv::kSolutionHeadingPoints);
        }
      } else if (op.kind == DrawOp::Kind::Line) {
        for (double x : {op.x1, op.x2}) EXPECT_TRUE(x >= 0 && x <= area.width) << x;
        for (double y : {op.y1, op.y2}) EXPECT_TRUE(y >= 0 && y <= area.height) << y;
      }
    }
    EXPECT_EQ(headings, 1);
  }
}

TEST(PuzzlePage, ASurfaceWithoutPagesGetsAnA4Page) {
  qv::RecordingSurface s;
  const qv::PageArea area = qv::PageAreaOf(s);
  EXPECT_EQ(area.width, qv::kDefaultPageWidth);
  EXPECT_EQ(area.height, qv::kDefaultPageHeight);
  EXPECT_EQ(area.paperWidth, qv::kDefaultPaperWidth);
  EXPECT_EQ(qv::PageNumberText(2, 10), "page 2 of 10");
}

}  // namespace

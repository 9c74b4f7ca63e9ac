// SPDX-License-Identifier: GPL-3.0-or-later
// The printed puzzle on a recording surface: the banner, the cell size of
// each mode, the outlines and dividers, the numbers on their discs, where
// the letters stand and which letters show.
#include "files/PuzzleRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "board/BoardFixture.h"
#include "files/PrintedDrawing.h"
#include "platform/RecordingSurface.h"

namespace {

using qv::DrawOp;
using qv::RecordingSurface;

constexpr int kX0 = 1600;
constexpr int kY0 = 1200;

qv::PrintContext Context() {
  qv::PrintContext c;
  c.FontName = "Arial";
  c.FontSize = 10;
  c.BorderWidth = 2;
  c.PuzFile = "/puzzles/p7.txt";
  c.PuzNo = 7;
  return c;
}

// A size-22 board with a letter in every cell and the layout's given cells.
qvtest::LaidOutBoard Board() {
  qvtest::LaidOutBoard b(22);
  b.FillSolution();
  return b;
}

bool IsLetter(const std::string& t) { return t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z'; }

// Letters printed, counted, at the letter size of the mode.
std::multiset<std::string> Letters(const RecordingSurface& s, double points) {
  std::multiset<std::string> out;
  for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text))
    if (op.fontSize == points && IsLetter(op.text)) out.insert(op.text);
  return out;
}

std::multiset<std::string> ExpectedLetters(const qv::BoardModel& b, bool givenOnly) {
  std::multiset<std::string> out;
  for (int r = 1; r <= b.GridRows; ++r)
    for (int c = 1; c <= b.GridCols; ++c)
      if (b.HexAt[r][c] > 0 && (!givenOnly || b.GivenCell[r][c] == 1))
        out.insert(std::string(1, b.SolLetter[r][c]));
  return out;
}

TEST(RenderPuzzle, CellSizesOfTheModesAndScales) {
  EXPECT_EQ(qv::PrintCellSize(qv::kRenderPuzzle).W, 500);
  EXPECT_EQ(qv::PrintCellSize(qv::kRenderPuzzle).H, 833);
  EXPECT_EQ(qv::PrintCellSize(qv::kRenderSolution).W, 154);
  EXPECT_EQ(qv::PrintCellSize(qv::kRenderSolution).H, 256);
  EXPECT_EQ(qv::ScaledPrintCell(0.5).W, 250);
  EXPECT_EQ(qv::ScaledPrintCell(0.5).H, 416);  // 416.5 to the even neighbour
}

TEST(RenderPuzzle, BannerNamesTheProductThePuzzleAndItsFileOnce) {
  qv::PrintContext c = Context();
  EXPECT_EQ(qv::PuzzleBanner(c), "Quilvane Puzzle - Puz# 7: p7.txt");
  c.PuzFile = "";
  EXPECT_EQ(qv::PuzzleBanner(c), "Quilvane Puzzle - Puz# 7");
  c.PuzNo = 0;
  EXPECT_EQ(qv::PuzzleBanner(c), "Quilvane Puzzle");
  c.PuzFile = "plain.txt";
  EXPECT_EQ(qv::PuzzleBanner(c), "Quilvane Puzzle - plain.txt");
  EXPECT_STREQ(qv::WebAddress, "");  // no home page yet, so no address
}

TEST(RenderPuzzle, BannerAboveThePuzzleOnly) {
  auto b = Board();
  RecordingSurface s;
  qv::RenderPuzzle(s, b.board, Context(), kX0, kY0, qv::kRenderPuzzle);
  const DrawOp banner = s.OpsOf(DrawOp::Kind::Text).front();
  EXPECT_EQ(banner.text, "Quilvane Puzzle - Puz# 7: p7.txt");
  EXPECT_EQ(banner.x1, kX0 + b.board.CellW);  // the on-screen cell width
  EXPECT_EQ(banner.y1, kY0 - 400);
  EXPECT_EQ(banner.fontSize, 7);
  EXPECT_EQ(banner.colour, qv::Rgb(0, 0, 0));
  EXPECT_FALSE(banner.bold);

  RecordingSurface solution;
  qv::RenderPuzzle(solution, b.board, Context(), kX0, 12500, qv::kRenderSolution);
  for (const auto& text : solution.Texts()) EXPECT_EQ(text.find("Puzzle"), std::string::npos);
}

TEST(RenderPuzzle, PuzzleShowsOnlyGivenLettersAndSolutionEveryLetter) {
  auto b = Board();
  RecordingSurface puzzle, solution;
  qv::RenderPuzzle(puzzle, b.board, Context(), kX0, kY0, qv::kRenderPuzzle);
  qv::RenderPuzzle(solution, b.board, Context(), kX0, 12500, qv::kRenderSolution);
  const auto given = ExpectedLetters(b.board, true);
  ASSERT_FALSE(given.empty());
  EXPECT_EQ(Letters(puzzle, 10), given);
  EXPECT_EQ(Letters(solution, 4), ExpectedLetters(b.board, false));  // 10 / 2.5 points
}

// Each letter's box within its hexagon and clear of the dividers and the
// middle line, at the mode's own scale and at page scales.
TEST(RenderPuzzle, LettersStandClearOfTheLines) {
  auto b = Board();
  for (double scale : {0.0, 0.7, 1.3}) {
    for (int mode : {qv::kRenderPuzzle, qv::kRenderSolution}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << " scale " << scale);
      RecordingSurface s;
      qv::DrawPrintBoard(s, b.board, Context(), kX0, kY0, mode, scale);
      const qv::PrintCell cell = qv::ScaledPrintCell(scale > 0 ? scale : qv::ModeScale(mode));
      const int W = cell.W, H = cell.H;
      int letters = 0;
      for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text)) {
        if (!IsLetter(op.text)) continue;
        ++letters;
        const qvtest::TextBox box = qvtest::BoxOf(op);
        // The hexagon whose block holds the box's centre.
        const double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
        const int col = static_cast<int>(std::floor((cx - kX0) / W)) + 1;
        const int row = static_cast<int>(std::floor((cy - kY0) / H)) + 1;
        ASSERT_TRUE(b.board.InGrid(row, col)) << op.text;
        const int h = b.board.HexAt[row][col];
        ASSERT_GT(h, 0) << op.text;
        const double x = kX0 + (b.board.HexCol[h] - 1) * W, y = kY0 + (b.board.HexRow[h] - 1) * H;
        // Above or below the middle line, within the block's height.
        const bool upper = box.bottom <= y + H;
        EXPECT_TRUE(upper ? box.top >= y : box.top >= y + H && box.bottom <= y + 2 * H) << op.text;
        // Left of, between or right of the two upright dividers.
        const double d1 = x + W - 40, d2 = x + 2 * W + 40;
        EXPECT_TRUE(box.right <= d1 || (box.left >= d1 && box.right <= d2) || box.left >= d2) << op.text;
        // Inside the slanted edges: the outline runs from (m, y) to
        // (m - W, y + H) to (m, y + 2H), and its mirror on the right.
        const double m = x + std::nearbyint(W / 2.0);
        for (double yy : {box.top, box.bottom}) {
          const double inset = W * std::abs(yy - (y + H)) / H;  // how far the edge comes in at yy
          EXPECT_GE(box.left, m - W + inset - 1) << op.text;
          EXPECT_LE(box.right, m + 3 * W - inset + 1) << op.text;
        }
      }
      EXPECT_EQ(letters, static_cast<int>(ExpectedLetters(b.board, mode == qv::kRenderPuzzle).size()));
    }
  }
}

TEST(RenderPuzzle, NumbersStandOnDiscsOverTheLines) {
  for (int size : {7, 10, 17, 22}) {
    qvtest::LaidOutBoard b(size);
    b.FillSolution();
    for (int mode : {qv::kRenderPuzzle, qv::kRenderSolution}) {
      SCOPED_TRACE(testing::Message() << "size " << size << " mode " << mode);
      RecordingSurface s;
      qv::RenderPuzzle(s, b.board, Context(), kX0, kY0, mode);
      qvtest::ExpectDiscUnderEveryNumber(s, size);
    }
  }
}

TEST(RenderPuzzle, OutlinesDividersAndTypeSizes) {
  struct Case {
    int mode;
    int borderWidth;
    int outlinePen;
    double numberPoints;  // the largest asked for
  };
  for (const Case k : {Case{qv::kRenderPuzzle, 2, 4, 10}, Case{qv::kRenderPuzzle, 3, 6, 10},
                       Case{qv::kRenderSolution, 2, 1, 5}}) {
    auto b = Board();
    qv::PrintContext context = Context();
    context.BorderWidth = k.borderWidth;
    RecordingSurface s;
    qv::RenderPuzzle(s, b.board, context, kX0, kY0, k.mode);
    const qv::PrintCell cell = qv::PrintCellSize(k.mode);
    const int W = cell.W, H = cell.H;

    std::vector<DrawOp> outline, dividers;
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Line))
      (op.colour == qv::Rgb(0, 0, 0) ? outline : dividers).push_back(op);
    ASSERT_EQ(outline.size(), 6u * b.board.HexCount) << k.mode;
    ASSERT_EQ(dividers.size(), 3u * b.board.HexCount);
    for (const DrawOp& op : outline) EXPECT_EQ(op.penWidth, k.outlinePen);
    for (const DrawOp& op : dividers) {
      EXPECT_EQ(op.penWidth, 1);
      EXPECT_EQ(op.colour, qv::Rgb(128, 128, 128));
    }

    // Hexagon 1: one closed path of six lines around its block.
    const int x = kX0 + (b.board.HexCol[1] - 1) * W;
    const int y = kY0 + (b.board.HexRow[1] - 1) * H;
    const int m = x + W / 2;
    const std::vector<std::pair<double, double>> corners{
        {m, y}, {m - W, y + H}, {m, y + 2 * H}, {m + 2 * W, y + 2 * H}, {m + 3 * W, y + H}, {m + 2 * W, y}, {m, y}};
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(outline[i].x1, corners[i].first) << i;
      EXPECT_EQ(outline[i].y1, corners[i].second) << i;
      EXPECT_EQ(outline[i].x2, corners[i + 1].first) << i;
      EXPECT_EQ(outline[i].y2, corners[i + 1].second) << i;
    }
    EXPECT_EQ(dividers[0].x1, x + W - 40);
    EXPECT_EQ(dividers[0].y1, y + 50);
    EXPECT_EQ(dividers[0].y2, y + 2 * H - 50);
    EXPECT_EQ(dividers[1].x1, x + 2 * W + 40);
    EXPECT_EQ(dividers[2].y1, y + H);
    EXPECT_EQ(dividers[2].x2, x + 3 * W);

    // The numbers at one size, no larger than asked and large enough to read.
    std::set<double> numberSizes;
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text))
      if (qvtest::IsNumber(op.text)) numberSizes.insert(op.fontSize);
    ASSERT_EQ(numberSizes.size(), 1u);
    EXPECT_LE(*numberSizes.begin(), k.numberPoints);
    EXPECT_GT(*numberSizes.begin(), 0.5 * k.numberPoints);
  }
}

TEST(RenderPuzzle, TypeGrowsWithTheScale) {
  auto b = Board();
  RecordingSurface small, large;
  qv::DrawPrintBoard(small, b.board, Context(), kX0, kY0, qv::kRenderPuzzle, 0.5);
  qv::DrawPrintBoard(large, b.board, Context(), kX0, kY0, qv::kRenderPuzzle, 1.5);
  EXPECT_EQ(Letters(small, 5), ExpectedLetters(b.board, true));
  EXPECT_EQ(Letters(large, 15), ExpectedLetters(b.board, true));
}

TEST(RenderPuzzle, DrawnBoxHoldsTheOutlines) {
  auto b = Board();
  for (double scale : {1.0, 0.6}) {
    RecordingSurface s;
    qv::DrawPrintBoard(s, b.board, Context(), kX0, kY0, qv::kRenderPuzzle, scale);
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Line)) {
      if (op.colour != qv::Rgb(0, 0, 0)) continue;
      left = std::min({left, op.x1, op.x2});
      right = std::max({right, op.x1, op.x2});
      top = std::min({top, op.y1, op.y2});
      bottom = std::max({bottom, op.y1, op.y2});
    }
    const qv::DrawnBox box = qv::PrintBoardBox(b.board, scale);
    EXPECT_EQ(kX0 + box.left, left) << scale;
    EXPECT_EQ(kY0 + box.top, top) << scale;
    EXPECT_EQ(box.width, right - left) << scale;
    EXPECT_EQ(box.height, bottom - top) << scale;
  }
  // A size-22 board is 16 cells wide and 10 high.
  EXPECT_EQ(qv::PrintBoardBox(b.board, 1).width, 16 * 500);
  EXPECT_EQ(qv::PrintBoardBox(b.board, 1).height, 10 * 833);
}

}  // namespace

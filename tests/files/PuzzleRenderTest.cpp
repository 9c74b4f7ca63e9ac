// SPDX-License-Identifier: GPL-3.0-or-later
// The printed puzzle on a recording surface: the banner, the cell size of
// each mode, the outlines and dividers, the numbers and which letters show.
#include "files/PuzzleRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "board/BoardFixture.h"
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

// Letters printed, counted, at the letter size of the mode.
std::multiset<std::string> Letters(const RecordingSurface& s, double points) {
  std::multiset<std::string> out;
  for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text))
    if (op.fontSize == points && op.text.size() == 1 && op.text[0] >= 'A' && op.text[0] <= 'Z')
      out.insert(op.text);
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

TEST(RenderPuzzle, CellSizesOfTheModes) {
  EXPECT_EQ(qv::PrintCellSize(qv::kRenderPuzzle).W, 500);
  EXPECT_EQ(qv::PrintCellSize(qv::kRenderPuzzle).H, 833);
  EXPECT_EQ(qv::PrintCellSize(qv::kRenderSolution).W, 154);
  EXPECT_EQ(qv::PrintCellSize(qv::kRenderSolution).H, 256);
}

TEST(RenderPuzzle, BannerAboveThePuzzleOnly) {
  auto b = Board();
  RecordingSurface s;
  qv::RenderPuzzle(s, b.board, Context(), kX0, kY0, qv::kRenderPuzzle);
  const DrawOp banner = s.OpsOf(DrawOp::Kind::Text).front();
  EXPECT_EQ(banner.text, "Quilvane Puzzle ...quilvane.example.org - Puz# 7:/puzzles/p7.txt");
  EXPECT_EQ(banner.x1, kX0 + b.board.CellW);  // the on-screen cell width
  EXPECT_EQ(banner.y1, kY0 - 400);
  EXPECT_EQ(banner.fontSize, 7);
  EXPECT_EQ(banner.colour, qv::Rgb(0, 0, 0));
  EXPECT_FALSE(banner.bold);

  RecordingSurface solution;
  qv::RenderPuzzle(solution, b.board, Context(), kX0, 12500, qv::kRenderSolution);
  for (const auto& text : solution.Texts()) EXPECT_EQ(text.find("Puzzle ..."), std::string::npos);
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

TEST(RenderPuzzle, LettersStandAQuarterCellIntoTheirCells) {
  auto b = Board();
  for (int mode : {qv::kRenderPuzzle, qv::kRenderSolution}) {
    RecordingSurface s;
    qv::RenderPuzzle(s, b.board, Context(), kX0, kY0, mode);
    const qv::PrintCell cell = qv::PrintCellSize(mode);
    std::map<std::pair<double, double>, std::string> at;
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text)) at[{op.x1, op.y1}] = op.text;
    const int n = b.board.InsideCell[1][1];
    const int r = b.board.CellRow[n], c = b.board.CellCol[n];
    const auto key = std::make_pair(kX0 + (c - 1) * cell.W + cell.W / 4.0, kY0 + (r - 1) * cell.H + cell.H / 4.0);
    if (mode == qv::kRenderSolution || b.board.GivenCell[r][c] == 1) {
      ASSERT_TRUE(at.count(key)) << mode;
      EXPECT_EQ(at[key], std::string(1, b.board.SolLetter[r][c]));
    }
  }
}

TEST(RenderPuzzle, OutlinesDividersAndNumbers) {
  struct Case {
    int mode;
    int borderWidth;
    int outlinePen;
    double numberPoints;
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

    // The number, with a blank on either side, above the middle line.
    bool numberFound = false;
    for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text)) {
      if (op.text != " 1 ") continue;
      numberFound = true;
      EXPECT_EQ(op.x1, x + W);
      EXPECT_EQ(op.y1, y + H - std::nearbyint(H / 4.5));
      EXPECT_EQ(op.fontSize, k.numberPoints);
    }
    EXPECT_TRUE(numberFound) << k.mode;
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard picture: its size from the on-screen cell size, which
// letters the puzzle and the solution pictures show, and the numbers on
// their discs.
#include "files/ClipboardPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "board/BoardFixture.h"
#include "files/PrintedDrawing.h"
#include "platform/RecordingSurface.h"

namespace {

using qv::DrawOp;

// Keeps only texts that are a single capital, so disc numbers and the longer banner drop out. A
// multiset rather than a set, because a letter shown twice must be matched by two cells that hold
// it.
std::multiset<char> LettersShown(const qv::RecordingSurface& s) {
  std::multiset<char> out;
  for (const auto& t : s.Texts())
    if (t.size() == 1 && t[0] >= 'A' && t[0] <= 'Z') out.insert(t[0]);
  return out;
}

TEST(ClipboardPicture, SizeFollowsTheOnScreenCellSize) {
  struct Case {
    int size, cellW, cellH;
  };
  for (const Case c : {Case{22, 225, 375}, Case{7, 120, 200}, Case{17, 333, 555}}) {
    qvtest::LaidOutBoard b(c.size, c.cellW, c.cellH);
    const qv::TwipsSize size = qv::ClipboardPictureSize(b.board);
    // nearbyint rounds halves to the even neighbour in the default rounding mode. At 225 x 375 a
    // column adds 315 twips but a row adds 468.75, so the height can depend on the rounding.
    EXPECT_EQ(size.width, std::nearbyint((b.board.GridCols + 1) * c.cellW * 1.4)) << c.size;
    EXPECT_EQ(size.height, std::nearbyint((b.board.GridRows + 2) * c.cellH * 1.25)) << c.size;
  }
}

TEST(ClipboardPicture, PuzzleShowsGivenLettersAndSolutionAll) {
  qvtest::LaidOutBoard b(10);
  b.FillSolution();
  b.SolveAll();  // the player's letters never show on the picture
  std::multiset<char> given, all;
  for (int r = 1; r <= b.board.GridRows; ++r)
    for (int c = 1; c <= b.board.GridCols; ++c) {
      // A cell with HexAt 0 takes no part, so its SolLetter must not be counted among the expected
      // letters.
      if (b.board.HexAt[r][c] == 0) continue;
      all.insert(b.board.SolLetter[r][c]);
      if (b.board.GivenCell[r][c] == 1) given.insert(b.board.SolLetter[r][c]);
    }
  // A copy taken before rendering. The solution picture shows all letters although the board marks
  // only some as given, and drawing it must leave those marks unchanged.
  const auto givenBefore = b.board.GivenCell;

  qv::RecordingSurface puzzle, solution;
  qv::RenderClipboardPicture(puzzle, b.board, qv::PrintContext{}, false);
  qv::RenderClipboardPicture(solution, b.board, qv::PrintContext{}, true);
  EXPECT_EQ(LettersShown(puzzle), given);
  EXPECT_EQ(LettersShown(solution), all);
  EXPECT_EQ(b.board.GivenCell, givenBefore);

  // White ground, the banner at (CellW, 100), the drawing at full size.
  for (const qv::RecordingSurface* s : {&puzzle, &solution}) {
    ASSERT_FALSE(s->Ops().empty());
    EXPECT_EQ(s->Ops().front().kind, DrawOp::Kind::Clear);
    EXPECT_EQ(s->Ops().front().colour, qv::Rgb(255, 255, 255));
    // The first text drawn is taken as the banner, so drawing a letter or number ahead of it would
    // fail here.
    const DrawOp banner = s->OpsOf(DrawOp::Kind::Text).front();
    EXPECT_EQ(banner.x1, b.board.CellW);
    EXPECT_EQ(banner.y1, 100);
    for (const DrawOp& op : s->OpsOf(DrawOp::Kind::Text))
      if (op.text.size() == 1 && op.text[0] >= 'A' && op.text[0] <= 'Z') {
        EXPECT_EQ(op.fontSize, 10);
      }
  }
}

TEST(ClipboardPicture, EveryNumberStandsOnItsDisc) {
  // One small and one large board, each drawn as puzzle and as solution, since the two pictures
  // show different letters over the same discs.
  for (int size : {7, 22}) {
    qvtest::LaidOutBoard b(size);
    b.FillSolution();
    for (bool solution : {false, true}) {
      SCOPED_TRACE(testing::Message() << "size " << size << (solution ? " solution" : " puzzle"));
      qv::RecordingSurface picture;
      qv::RenderClipboardPicture(picture, b.board, qv::PrintContext{}, solution);
      qvtest::ExpectDiscUnderEveryNumber(picture, size);
    }
  }
}

}  // namespace

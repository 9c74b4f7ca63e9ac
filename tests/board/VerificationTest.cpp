// SPDX-License-Identifier: GPL-3.0-or-later
// Verification: which hexagons are right and the crosses over the others.
#include <gtest/gtest.h>

#include "board/BoardDrawing.h"
#include "BoardFixture.h"
#include "platform/RecordingSurface.h"

namespace {

using qv::DrawOp;

constexpr qv::Colour kUser = qv::Rgb(0, 0, 200);

// Starts each test with a solution on 22 hexagons and no user entries made here. The user colour
// is set to a known value so that the drawn lines can be checked against it.
class VerificationTest : public ::testing::Test {
 protected:
  VerificationTest() : t(22) {
    t.FillSolution();
    colours.User = kUser;
  }

  // Gives the number of hexagons crossed; the lines themselves pile up on the surface, which every
  // test gets new.
  int Verify() { return qv::DrawVerificationCrosses(surface, t.board, colours); }

  qvtest::LaidOutBoard t;
  qv::BoardColours colours;
  qv::RecordingSurface surface{qvtest::kTwipsPerPixel, qvtest::kTwipsPerPixel};
};

TEST_F(VerificationTest, OnlyGivenLettersCrossesEveryHexagon) {
  EXPECT_EQ(Verify(), 22);
  const auto lines = surface.OpsOf(DrawOp::Kind::Line);
  // Each cross is two strokes, so 22 hexagons give 44 lines.
  ASSERT_EQ(lines.size(), 44u);
  for (const auto& l : lines) {
    EXPECT_EQ(l.colour, kUser);
    EXPECT_EQ(l.penWidth, 3);
  }
}

TEST_F(VerificationTest, AllRightDrawsNothing) {
  t.SolveAll();
  EXPECT_EQ(Verify(), 0);
  EXPECT_TRUE(surface.OpsOf(DrawOp::Kind::Line).empty());
  const auto right = qv::HexagonsRight(t.board);
  // The result is indexed by hexagon number, which starts at 1.
  for (int h = 1; h <= 22; ++h) EXPECT_TRUE(right[h]) << h;
}

TEST_F(VerificationTest, EntryInGivenCellDoesNotMatter) {
  t.SolveAll();
  // The test means something only if this cell is a given one, so it stops here if the layout ever
  // changes that.
  ASSERT_EQ(t.board.GivenCell[1][5], 1);
  // Q, or R where the solution is already Q, makes the entry wrong whatever letter the solution
  // holds.
  t.board.UserLetter[1][5] = t.board.SolLetter[1][5] == 'Q' ? 'R' : 'Q';
  EXPECT_EQ(Verify(), 0);
}

TEST_F(VerificationTest, OneWrongCellCrossesItsHexagonOnly) {
  t.SolveAll();
  // Hexagon 9 at (4, 8); a lower-case entry differs from the solution.
  t.board.UserLetter[5][10] = static_cast<char>(t.board.SolLetter[5][10] - 'A' + 'a');
  EXPECT_EQ(Verify(), 1);
  const auto right = qv::HexagonsRight(t.board);
  for (int h = 1; h <= 22; ++h) EXPECT_EQ(right[h], h != 9) << h;
  const auto lines = surface.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 2u);
  // The middle of hexagon 9: CellX(5, 9) = 1900, CellY(5, 9) = 1700.
  EXPECT_DOUBLE_EQ(lines[0].x1, 1900);
  // Both strokes span x 1900 to 2125. The first falls from y 1606.25 to 1793.75 and the second
  // rises between the same heights, which makes the cross.
  EXPECT_DOUBLE_EQ(lines[0].y1, 1700 - 93.75);
  EXPECT_DOUBLE_EQ(lines[0].x2, 1900 + 225);
  EXPECT_DOUBLE_EQ(lines[0].y2, 1700 + 93.75);
  EXPECT_DOUBLE_EQ(lines[1].y1, 1700 + 93.75);
  EXPECT_DOUBLE_EQ(lines[1].y2, 1700 - 93.75);
}

TEST_F(VerificationTest, PenIsThinAgainAfterwards) {
  Verify();
  // Line takes no width and uses the pen the surface currently has, so a width of 3 left behind by
  // the crosses would show up in this line.
  surface.Line(0, 0, 1, 1, kUser);
  EXPECT_EQ(surface.OpsOf(DrawOp::Kind::Line).back().penWidth, 1);
}

TEST_F(VerificationTest, SmallBoardCountsItsOwnHexagons) {
  // A separate board of 7 replaces the fixture's 22, so a count fixed at 22 would fail here.
  qvtest::LaidOutBoard small(7);
  small.FillSolution();
  EXPECT_EQ(qv::DrawVerificationCrosses(surface, small.board, colours), 7);
}

}  // namespace

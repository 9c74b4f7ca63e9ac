// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom steps: cell size and canvas font size.
#include <gtest/gtest.h>

#include <vector>

#include "board/Zoom.h"
#include "BoardFixture.h"

namespace {

// Serves as both the starting font size and the size handed to ZoomStep as its base.
constexpr double kBaseFont = 10;

TEST(Zoom, OutThenInDoesNotReturnToTheStart) {
  qvtest::LaidOutBoard t(22);
  double font = kBaseFont;
  ASSERT_TRUE(qv::ZoomStep(t.board, font, qv::kZoomOut, kBaseFont));
  EXPECT_EQ(t.board.CellW, 202);
  EXPECT_EQ(t.board.CellH, 338);
  // The second step works from the reduced whole number: a tenth more than 202 is about 222, not
  // the 225 the board began with.
  ASSERT_TRUE(qv::ZoomStep(t.board, font, qv::kZoomIn, kBaseFont));
  EXPECT_EQ(t.board.CellW, 222);
  EXPECT_EQ(t.board.CellH, 372);
}

TEST(Zoom, ResetRestoresLayoutSizeAndFont) {
  // An unusual cell size shows that reset returns to this board's own layout size and not to a
  // fixed default.
  qvtest::LaidOutBoard t(22, 271, 452);
  double font = kBaseFont;
  qv::ZoomStep(t.board, font, qv::kZoomIn, kBaseFont);
  qv::ZoomStep(t.board, font, qv::kZoomIn, kBaseFont);
  // Without a real change first, the reset checks below would pass even if reset did nothing.
  ASSERT_NE(t.board.CellW, 271);
  // The base passed here is 12 while the font began at 10, so the result must come from the
  // argument.
  ASSERT_TRUE(qv::ZoomStep(t.board, font, qv::kZoomReset, 12));
  EXPECT_EQ(t.board.CellW, 271);
  EXPECT_EQ(t.board.CellH, 452);
  EXPECT_EQ(font, 12);
}

// One run of repeated zooming: the steps hold the font size expected after each call in turn.
struct FontCase {
  int index;
  double start;
  std::vector<double> steps;
};

// The font moves by 1.5 and stops at 36 or 5: 33 goes to 34.5, 36, then stays at 36. The call
// still returns true once the font has reached its limit.
TEST(Zoom, FontSizeStaysWithinLimits) {
  const FontCase cases[] = {
      {qv::kZoomIn, 33, {34.5, 36, 36}},
      {qv::kZoomOut, 8, {6.5, 5, 5}},
  };
  for (const auto& c : cases) {
    qvtest::LaidOutBoard t(22);
    double font = c.start;
    for (double expected : c.steps) {
      ASSERT_TRUE(qv::ZoomStep(t.board, font, c.index, kBaseFont));
      EXPECT_DOUBLE_EQ(font, expected) << "from " << c.start;
    }
  }
}

TEST(Zoom, ZoomInStopsBeforeTheCanvasGrowsTooLarge) {
  qvtest::LaidOutBoard t(22);
  double font = kBaseFont;
  int steps = 0;
  // The loop ends at the first refused step; the bound of 100 keeps a missing limit from looping
  // forever.
  while (qv::ZoomStep(t.board, font, qv::kZoomIn, kBaseFont)) {
    ASSERT_LT(++steps, 100);
  }
  EXPECT_GT(steps, 10);  // there is plenty of zoom before the limit
  const int w = t.board.CellW, h = t.board.CellH;
  const double fontBefore = font;
  // The limit is checked on the grid plus two extra cells in each direction.
  EXPECT_LE((t.board.GridCols + 2) * w, qv::kZoomMaxCanvasTwips);
  EXPECT_LE((t.board.GridRows + 2) * h, qv::kZoomMaxCanvasTwips);
  // A refused step must leave cell size and font untouched, and must not block zooming out again.
  EXPECT_FALSE(qv::ZoomStep(t.board, font, qv::kZoomIn, kBaseFont));
  EXPECT_EQ(t.board.CellW, w);
  EXPECT_EQ(t.board.CellH, h);
  EXPECT_EQ(font, fontBefore);
  EXPECT_TRUE(qv::ZoomStep(t.board, font, qv::kZoomOut, kBaseFont));
}

TEST(Zoom, UnknownIndexChangesNothing) {
  qvtest::LaidOutBoard t(22);
  double font = kBaseFont;
  EXPECT_FALSE(qv::ZoomStep(t.board, font, 3, kBaseFont));
  EXPECT_EQ(t.board.CellW, 225);
  EXPECT_EQ(font, kBaseFont);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing geometry: grid positions, hexagon outline, letter offsets, canvas.
#include <gtest/gtest.h>

#include <vector>

#include "board/BoardDrawing.h"
#include "board/Geometry.h"
#include "BoardFixture.h"
#include "platform/RecordingSurface.h"

namespace {

using qv::PixelPoint;
using qvtest::LaidOutBoard;

// Checks the pixel and twip arithmetic behind the board drawing against worked numbers. A
// LaidOutBoard supplies a board and its geometry for a given size and cell size, 225 by 375 twips
// unless told otherwise, and the drawing tests pass both to the drawing calls with a
// RecordingSurface, whose recorded polygons are then read back. Positions are kept in twips and
// divided by 15 to get pixels, so expected points are rounded values. The viewport tests work in
// twips alone.
TEST(Geometry, TemplateAtStartUpCellSize) {
  LaidOutBoard t(22);
  // Origin (100, 200) with cells of 225 by 375: the first point is (100 + 112.5) / 15 = 14.2 and
  // 200 / 15 = 13.3, the left corner (100 - 112.5) / 15 = -0.8, hence -1. The seventh point
  // repeats the first to close the outline.
  const std::vector<PixelPoint> expected = {{14, 13}, {-1, 38}, {14, 63}, {44, 63}, {59, 38}, {44, 13}, {14, 13}};
  ASSERT_EQ(t.geometry.HexTemplate.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(t.geometry.HexTemplate[k], expected[k]) << "point " << k;
}

TEST(Geometry, FirstHexagonOutlineIsTheTemplateMoved) {
  LaidOutBoard t(22);
  qv::RecordingSurface surface(qvtest::kTwipsPerPixel, qvtest::kTwipsPerPixel);
  qv::BoardColours colours;
  qv::DrawHexagon(surface, t.board, t.geometry, colours, t.board.HexRow[1], t.board.HexCol[1], 1, colours.Border);
  const auto polygons = surface.OpsOf(qv::DrawOp::Kind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  // Hexagon 1 starts in column 5, four cells or 900 twips right of the origin, which is 60 pixels:
  // 14 becomes 74 and -1 becomes 59. The polygon has six points, without the closing repeat of the
  // template.
  const std::vector<PixelPoint> expected = {{74, 13}, {59, 38}, {74, 63}, {104, 63}, {119, 38}, {104, 13}};
  EXPECT_EQ(polygons[0].points, expected);
}

TEST(Geometry, ShrinkDrawsTheOutlineSmaller) {
  LaidOutBoard t(22);
  qv::RecordingSurface surface(qvtest::kTwipsPerPixel, qvtest::kTwipsPerPixel);
  qv::BoardColours colours;
  colours.HexShrink = 10;
  qv::DrawHexagon(surface, t.board, t.geometry, colours, t.board.HexRow[1], t.board.HexCol[1], 1, colours.Border);
  const auto polygons = surface.OpsOf(qv::DrawOp::Kind::Polygon);
  ASSERT_EQ(polygons.size(), 1u);
  const auto& p = polygons[0].points;
  // Right corner minus left corner: 60 pixels unshrunk, 90 % of it here.
  EXPECT_EQ(p[4].x - p[1].x, 54);
}

TEST(Geometry, CellPositionsCoverOneRowAndColumnBeyondTheGrid) {
  LaidOutBoard t(22);
  const auto& b = t.board;
  EXPECT_EQ(b.CellX[1][1], 100);
  EXPECT_EQ(b.CellY[1][1], 200);
  EXPECT_EQ(b.CellX[3][5], 100 + 4 * 225);
  EXPECT_EQ(b.CellY[3][5], 200 + 2 * 375);
  // Row 12 and column 18 lie one past the 11 by 17 grid, so the far edge of the last cell can be
  // read as the start of the next one.
  EXPECT_EQ(b.CellX[12][18], 100 + 17 * 225);
  EXPECT_EQ(b.CellY[12][18], 200 + 11 * 375);
}

TEST(Geometry, CanvasAndMarkerSize) {
  LaidOutBoard t(22);
  // Two cells more than the 17 columns and 11 rows of the grid.
  EXPECT_EQ(t.geometry.CanvasW, 19 * 225);
  EXPECT_EQ(t.geometry.CanvasH, 13 * 375);
  // Half a cell wide where the corner cells' slanted edges leave room for
  // it (112.5 would round to the even neighbour, 112), less at this size.
  EXPECT_LT(t.geometry.MarkerSize, 112);
  EXPECT_GT(t.geometry.MarkerSize, 112 / 2);
  // At twice the cell size the corner cells have room for the full half cell, 450 / 2 = 225.
  LaidOutBoard large(22, 450, 750);
  EXPECT_EQ(large.geometry.MarkerSize, 225);
}

TEST(Geometry, CanvasHoldsEveryHexagonOutlineAtAnyCellSize) {
  for (int size : {22, 17, 10, 7}) {
    for (int cellW : {90, 150, 225, 600}) {
      LaidOutBoard t(size, cellW, cellW * 5 / 3);
      const auto& g = t.geometry;
      EXPECT_GE(g.CanvasW, (t.board.GridCols + 2) * cellW);
      qv::RecordingSurface surface(qvtest::kTwipsPerPixel, qvtest::kTwipsPerPixel);
      qv::DrawHexagons(surface, t.board, g, qv::BoardColours{});
      for (const auto& polygon : surface.OpsOf(qv::DrawOp::Kind::Polygon)) {
        for (const auto& p : polygon.points) {
          // One pixel of slack on the box, because the recorded points are rounded to whole pixels
          // while the box is in twips. The canvas limits further down get no slack, since a point
          // outside them would be cut off.
          EXPECT_GE(p.x * qvtest::kTwipsPerPixel, g.BoardLeft - qvtest::kTwipsPerPixel);
          EXPECT_LE(p.x * qvtest::kTwipsPerPixel, g.BoardRight + qvtest::kTwipsPerPixel);
          EXPECT_LE(p.y * qvtest::kTwipsPerPixel, g.BoardBottom + qvtest::kTwipsPerPixel);
          EXPECT_GE(p.x, 0) << "size " << size << " cell " << cellW;
          EXPECT_LT(p.x * qvtest::kTwipsPerPixel, g.CanvasW) << "size " << size << " cell " << cellW;
          EXPECT_LT(p.y * qvtest::kTwipsPerPixel, g.CanvasH) << "size " << size << " cell " << cellW;
        }
      }
      // At its own place the board fits a viewport of its box and no less.
      EXPECT_TRUE(qv::BoardInViewport(g, 0, 0, g.BoardRight, g.BoardBottom, 0));
      EXPECT_FALSE(qv::BoardInViewport(g, 0, 0, g.BoardRight - 1, g.BoardBottom, 0));
      // The shift puts the left edge of the box at -1, so the test fails at the left however large
      // the viewport is.
      EXPECT_FALSE(qv::BoardInViewport(g, -g.BoardLeft - 1, 0, 99999, 99999, 0));
    }
  }
}

TEST(Geometry, BoardInViewportAtEachEdgeOfTheViewport) {
  // The board box with the pen around it, exactly as large as the viewport;
  // a twip less room at any edge and it no longer fits.
  LaidOutBoard t(22);
  const auto& g = t.geometry;
  const double pen = 30;
  // Shifts the box so that the outer side of the pen falls exactly on 0 at the left and top. The
  // right side then ends at BoardRight - BoardLeft + 2 * pen, which is the width below.
  const double left = pen - g.BoardLeft, top = pen - g.BoardTop;
  const double w = g.BoardRight - g.BoardLeft + 2 * pen, h = g.BoardBottom - g.BoardTop + 2 * pen;
  EXPECT_TRUE(qv::BoardInViewport(g, left, top, w, h, pen));
  EXPECT_FALSE(qv::BoardInViewport(g, left - 1, top, w, h, pen)) << "left";
  EXPECT_FALSE(qv::BoardInViewport(g, left, top - 1, w, h, pen)) << "top";
  EXPECT_FALSE(qv::BoardInViewport(g, left, top, w - 1, h, pen)) << "right";
  EXPECT_FALSE(qv::BoardInViewport(g, left, top, w, h - 1, pen)) << "bottom";
  EXPECT_FALSE(qv::BoardInViewport(g, left, top, w, h, pen + 1)) << "a wider pen";
}

TEST(Geometry, LetterOffsets) {
  LaidOutBoard t(22);
  const int dx[] = {45, 270, 495, 495, 270, 45};
  // Offsets count from the hexagon's top left cell, with k running clockwise from there. The
  // columns are 225 apart (45, 270, 495); the lower middle letter sits at 375 + 125 = 500, while
  // the lower corner letters start right at the second row, 375.
  const int dy[] = {125, 47, 125, 375, 500, 375};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(t.geometry.LetterDX[k], dx[k - 1]) << "k " << k;
    EXPECT_EQ(t.geometry.LetterDY[k], dy[k - 1]) << "k " << k;
  }
}

struct OriginCase {
  int size;
  int x;
  int y;
};

TEST(Geometry, OriginBySize) {
  // Size 5 has no layout of its own and gets the same origin as 22.
  const OriginCase cases[] = {{22, 100, 200}, {17, 100, 700}, {10, 600, 300}, {7, 100, 400}, {5, 100, 200}};
  for (const auto& c : cases) {
    int x = 0, y = 0;
    qv::BoardOrigin(c.size, x, y);
    EXPECT_EQ(x, c.x) << "size " << c.size;
    EXPECT_EQ(y, c.y) << "size " << c.size;
  }
}

TEST(Geometry, SmallBoardUsesItsOriginForCellsAndTemplate) {
  LaidOutBoard t(10);
  EXPECT_EQ(t.board.CellX[1][1], 600);
  EXPECT_EQ(t.board.CellY[1][1], 300);
  EXPECT_EQ(t.geometry.HexTemplate[0], (PixelPoint{48, 20}));  // (600 + 112.5) / 15, 300 / 15
}

}  // namespace

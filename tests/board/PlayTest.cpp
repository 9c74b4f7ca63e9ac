// SPDX-License-Identifier: GPL-3.0-or-later
// Pointing, typing, undo and key moves on the 22-board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "board/CellLayout.h"
#include "board/Play.h"
#include "BoardFixture.h"

namespace {

// Drives a laid out 22-board the way a player does: pointing at a cell, typing into it, taking
// entries back and moving with keys. The board's CurRow and CurCol link the steps, since pointing
// sets them, typing and key moves act on them, and 0 means that nothing is selected. Typed
// characters change UserLetter and leave an entry in the UndoList, which Undo later applies to the
// board again. The marker tests stand apart from the fixture and check, over many cell sizes, that
// the selection marker stays inside its hexagon and off the letter.
class PlayTest : public ::testing::Test {
 protected:
  PlayTest() : t(22) { t.FillSolution(); }

  qv::BoardModel& b() { return t.board; }

  // Sets the selection directly, without the checks that pointing or key moves make, so a test can
  // start from any cell.
  void Select(int row, int col) {
    b().CurRow = row;
    b().CurCol = col;
  }

  // Points at the middle of a grid position.
  qv::SelectionResult PointAt(int row, int col, bool busy = false) {
    // Dividing by 2.0 keeps the half twip of an odd cell size, 225 / 2 = 112.5.
    return qv::SelectCellAt(b(), t.geometry, b().CellX[row][col] + b().CellW / 2.0,
                            b().CellY[row][col] + b().CellH / 2.0, busy);
  }

  qvtest::LaidOutBoard t;
  qv::UndoList undo;
};

// --- Selecting by pointing ---------------------------------------------------

TEST_F(PlayTest, PointingAtALetterCellSelectsIt) {
  // Hexagon 5 at (2, 14).
  const auto r = PointAt(3, 15);
  EXPECT_TRUE(r.selected);
  EXPECT_EQ(r.status, "Hex = 5");
  EXPECT_EQ(b().CurRow, 3);
  EXPECT_EQ(b().CurCol, 15);
  // Centred across the cell; it is the lower middle cell of its hexagon, so
  // the marker lies towards the hexagon's bottom edge, in the room kept for
  // it there (half a cell square, 5 % of the cell height above the edge),
  // clear of the edge's pen, and the letter above the marker.
  const double side = t.geometry.MarkerSize;
  // The lower middle cell reaches down to the hexagon's bottom edge, so its own lower side, one
  // cell height of 375 down, is that edge.
  const double bottomEdge = b().CellY[3][15] + 375;
  EXPECT_DOUBLE_EQ(r.markerX + side / 2, b().CellX[3][15] + 112.5);
  EXPECT_GE(r.markerY, bottomEdge - 0.05 * 375 - 112.5);
  EXPECT_LE(r.markerY + side, bottomEdge - t.geometry.MarkerClear.outline);
}

// The four corners of the marker of (row, col) and the outline of its
// hexagon: the least distance from a corner to an outline edge, inside
// positive, in twips.
double MarkerInset(const qv::BoardModel& b, const qv::BoardGeometry& g, int row, int col) {
  // The cell must hold a letter: with HexAt 0 there would be no hexagon whose outline could be
  // measured.
  double mx = 0, my = 0;
  qv::MarkerPosition(b, g, row, col, mx, my);
  const int h = b.HexAt[row][col];
  const double x = b.CellX[b.HexRow[h]][b.HexCol[h]], y = b.CellY[b.HexRow[h]][b.HexCol[h]];
  const double w = b.CellW, c = b.CellH, s = g.MarkerSize;
  // The six corners, from the top left one over the left tip and along the bottom. The tips stick
  // out half a cell on either side of the three columns, at x - w / 2 and x + 3.5 * w.
  const double px[] = {x + w / 2, x - w / 2, x + w / 2, x + 2.5 * w, x + 3.5 * w, x + 2.5 * w};
  const double py[] = {y, y + c, y + 2 * c, y + 2 * c, y + c, y};
  double least = 1e9;
  for (int i = 0; i < 6; ++i) {
    const double ax = px[i], ay = py[i], bx = px[(i + 1) % 6], by = py[(i + 1) % 6];
    // Dividing the cross product by the edge length turns it into a distance in twips from the
    // edge's line.
    const double len = std::hypot(bx - ax, by - ay);
    for (double cx : {mx, mx + s})
      for (double cy : {my, my + s}) {
        // The outline runs anticlockwise on screen: inside lies to the right.
        const double d = ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) / len;
        // Inside points give a negative cross product with this corner order, so the sign is
        // turned; a negative result means that a corner lies outside.
        least = std::min(least, -d);
      }
  }
  return least;
}

struct MarkerCase {
  int size;
  int cellW;          // the cell height is 5/3 of it, as the layouts choose
  double twipsPerPixel;
  int pen;            // the outline's width in pixels
};

TEST(PlayMarker, StaysInsideItsHexagonClearOfTheOutlineAtEveryZoom) {
  // Besides the sizes, the cases vary the pen and the twips per pixel, as the room the outline
  // takes is counted in pixels and weighs more in small cells.
  const MarkerCase cases[] = {{22, 225, 15, 2},  {22, 112, 15, 2}, {22, 150, 15, 4}, {17, 300, 15, 2},
                              {10, 450, 15, 1},  {7, 600, 15, 2},  {22, 225, 7.5, 2}, {22, 135, 15, 2},
                              {22, 1000, 15, 3}, {7, 160, 7.5, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE("size " + std::to_string(c.size) + ", cell " + std::to_string(c.cellW) + ", pen " +
                 std::to_string(c.pen) + ", tpp " + std::to_string(c.twipsPerPixel));
    qvtest::LaidOutBoard t(c.size, c.cellW, c.cellW * 5 / 3);
    // Computes the geometry again with the pen and resolution of the case, which the constructor
    // was not given.
    qv::ComputeGeometry(t.board, t.geometry, c.twipsPerPixel, c.twipsPerPixel, c.pen);
    const auto& b = t.board;
    const auto& g = t.geometry;
    EXPECT_GT(g.MarkerSize, 0);
    // Half a twip of slack for rounding to a whole size, as half of 225 is 112.5.
    EXPECT_LE(g.MarkerSize, c.cellW / 2.0 + 0.5);
    // Half the pen inside the line, and a pixel more.
    const double clear = (c.pen / 2.0 + 1) * c.twipsPerPixel - 0.5;
    for (int row = 1; row <= b.GridRows; ++row)
      for (int col = 1; col <= b.GridCols; ++col) {
        if (b.HexAt[row][col] < 1) continue;
        EXPECT_GE(MarkerInset(b, g, row, col), clear) << "cell " << row << "," << col;
        // Never over the letter.
        qv::CellPlaces places;
        ASSERT_TRUE(qv::PlacesAt(b, row, col, places));
        double mx = 0, my = 0;
        qv::MarkerPosition(b, g, row, col, mx, my);
        const auto& slot = places.letterSlot;
        // Either the marker ends above the letter's slot or it starts below it, with half a twip
        // of slack.
        EXPECT_TRUE(my + g.MarkerSize <= slot.top + 0.5 || my >= slot.Bottom() - 0.5)
            << "cell " << row << "," << col << " marker over the letter";
      }
  }
}

TEST(PlayMarker, ScalesWithTheCellAndIsHalfACellWhereThereIsRoom) {
  int previous = 0;
  // Small steps from half the design width upwards. The size may stay the same from one step to
  // the next, but must not drop as the cells grow.
  for (int cellW = 112; cellW <= 900; cellW += 12) {
    qvtest::LaidOutBoard t(22, cellW, cellW * 5 / 3);
    EXPECT_GE(t.geometry.MarkerSize, previous) << "cell " << cellW;
    previous = t.geometry.MarkerSize;
  }
  // Large cells leave the corner cells room for the whole half cell.
  qvtest::LaidOutBoard large(22, 600, 1000);
  EXPECT_EQ(large.geometry.MarkerSize, 300);
  // Between the dividing lines of the corner cells too, from the design
  // size up.
  for (int cellW : {225, 300, 600}) {
    qvtest::LaidOutBoard t(22, cellW, cellW * 5 / 3);
    const auto& b = t.board;
    for (int h = 1; h <= b.HexCount; ++h)
      for (int dr = 0; dr < 2; ++dr) {
        // The corner cells are the outer two of the three columns, in both rows of the hexagon.
        const int row = b.HexRow[h] + dr, left = b.HexCol[h], right = b.HexCol[h] + 2;
        double lx = 0, rx = 0, y = 0;
        qv::MarkerPosition(b, t.geometry, row, left, lx, y);
        qv::MarkerPosition(b, t.geometry, row, right, rx, y);
        const double x = b.CellX[b.HexRow[h]][b.HexCol[h]];
        // The dividing lines stand one and two cells from the hexagon's left column, each reaching
        // kDividerOverhang to the side. The marker on the left has to end before the first one and
        // the marker on the right to start after the second.
        EXPECT_LE(lx + t.geometry.MarkerSize, x + cellW - qv::kDividerOverhang) << "cell " << cellW;
        EXPECT_GE(rx, x + 2 * cellW + qv::kDividerOverhang) << "cell " << cellW;
      }
  }
}

TEST_F(PlayTest, CellEdgesBelongToTheCellRightAndBelow) {
  // The point is the exact top left corner of (2, 8), where four cells meet. It must count for the
  // cell that starts there and not for one that ends there.
  const auto r = qv::SelectCellAt(b(), t.geometry, b().CellX[2][8], b().CellY[2][8], false);
  EXPECT_TRUE(r.selected);
  EXPECT_EQ(b().CurRow, 2);
  EXPECT_EQ(b().CurCol, 8);
}

TEST_F(PlayTest, GivenCellsCanBeSelected) {
  // Key moves do not enter given cells, but pointing may select them.
  ASSERT_EQ(b().GivenCell[1][5], 1);
  EXPECT_TRUE(PointAt(1, 5).selected);
}

struct MissCase {
  const char* what;
  double dx;  // from the grid origin, twips
  double dy;
};

TEST_F(PlayTest, PointingBesideTheLetterCellsSelectsNothing) {
  // The points one twip outside guard against rounding towards zero: -1 / 375 cut to 0 would land
  // in row 1, and (1, 5) does hold a letter. The far point does not fit an int, so the range has
  // to be checked before any conversion.
  const MissCase cases[] = {
      {"just left of column 1", -1, 0},
      {"just above row 1", 225 * 4 + 10, -1},
      {"grid cell without a letter", 10, 10},
      {"beyond the last column", 225 * 17 + 10, 375 * 3},
      {"far off", -1e12, 1e12},
  };
  for (const auto& c : cases) {
    // Starts each case with a selected cell, so the zeros below show that a miss clears the
    // selection and does not merely leave it empty.
    Select(2, 8);
    const auto r = qv::SelectCellAt(b(), t.geometry, t.geometry.OriginX + c.dx, t.geometry.OriginY + c.dy, false);
    EXPECT_FALSE(r.selected) << c.what;
    EXPECT_EQ(r.status, "") << c.what;
    EXPECT_EQ(b().CurRow, 0) << c.what;
    EXPECT_EQ(b().CurCol, 0) << c.what;
  }
}

TEST_F(PlayTest, BusyClearsTheSelection) {
  Select(2, 8);
  // (3, 15) holds a letter and would be selected otherwise. While busy, the new cell is refused
  // and the old selection is dropped as well.
  const auto r = PointAt(3, 15, true);
  EXPECT_FALSE(r.selected);
  EXPECT_EQ(b().CurRow, 0);
  EXPECT_EQ(b().CurCol, 0);
}

// --- Typing ------------------------------------------------------------------

TEST_F(PlayTest, LetterIsStoredUpperCaseWithUndoEntry) {
  Select(3, 5);
  b().UserLetter[3][5] = 'A';
  EXPECT_TRUE(qv::TypeCharacter(b(), undo, 'b'));
  EXPECT_EQ(b().UserLetter[3][5], 'B');
  ASSERT_EQ(undo.size(), 1u);
  // The entry keeps the letter that was there before, A, and not the B just typed; that is what
  // Undo has to put back.
  EXPECT_EQ(undo.Entries()[0], " 3, 5,A");
}

TEST_F(PlayTest, EveryLetterInBothCasesIsEntered) {
  Select(2, 8);
  for (char upper = 'A'; upper <= 'Z'; ++upper) {
    for (char typed : {upper, static_cast<char>(upper - 'A' + 'a')}) {
      // Emptied each time, or the small letter would pass on what the capital left behind.
      b().UserLetter[2][8] = 0;
      EXPECT_TRUE(qv::TypeCharacter(b(), undo, typed)) << typed;
      EXPECT_EQ(b().UserLetter[2][8], upper) << typed;
    }
  }
  // 26 letters in two cases, one entry for each keystroke.
  EXPECT_EQ(undo.size(), 52u);
}

TEST_F(PlayTest, DigitsAndPunctuationChangeNothing) {
  Select(2, 8);
  // '@' '[' '`' '{' stand right beside the letters in ASCII.
  for (char ch : {'1', '?', ' ', '\r', '@', '[', '`', '{', static_cast<char>(0xE9)}) {
    EXPECT_FALSE(qv::TypeCharacter(b(), undo, ch)) << static_cast<int>(ch);
    EXPECT_EQ(b().UserLetter[2][8], 0);
  }
  EXPECT_EQ(undo.size(), 0u);
}

TEST_F(PlayTest, DotAndEscapeClearEvenAnEmptyCellWithUndoEntry) {
  Select(2, 8);
  for (char ch : {qv::kClearChar, qv::kEscapeChar}) {
    EXPECT_TRUE(qv::TypeCharacter(b(), undo, ch));
    EXPECT_EQ(b().UserLetter[2][8], 0);
  }
  ASSERT_EQ(undo.size(), 2u);
  // Nothing follows the second comma when the cell was empty before.
  EXPECT_EQ(undo.Entries()[0], " 2, 8,");
}

TEST_F(PlayTest, NothingWithoutSelection) {
  EXPECT_FALSE(qv::TypeCharacter(b(), undo, 'a'));
  EXPECT_FALSE(qv::TypeCharacter(b(), undo, '.'));
  EXPECT_EQ(undo.size(), 0u);
  EXPECT_FALSE(qv::MoveCursor(b(), 'R'));
  // Home succeeds when a cell is selected, even though it stays there, so without a selection it
  // has to be refused separately.
  EXPECT_FALSE(qv::MoveCursor(b(), 'H'));
  EXPECT_EQ(b().CurRow, 0);
}

// --- Undo ------------------------------------------------------------------

TEST_F(PlayTest, UndoStepsBackThroughEntries) {
  Select(2, 8);
  qv::TypeCharacter(b(), undo, 'A');
  qv::TypeCharacter(b(), undo, 'B');
  EXPECT_EQ(b().UserLetter[2][8], 'B');
  EXPECT_TRUE(undo.Undo(b()));
  EXPECT_EQ(b().UserLetter[2][8], 'A');
  EXPECT_TRUE(undo.Undo(b()));
  EXPECT_EQ(b().UserLetter[2][8], 0);
  // The list is used up after two steps; a further call reports false and leaves the board alone.
  EXPECT_FALSE(undo.Undo(b()));
  EXPECT_EQ(b().UserLetter[2][8], 0);
}

TEST_F(PlayTest, UndoOfAClearBringsTheLetterBack) {
  // This cell is changed first and then left, so the last undo has to act on the cell named in its
  // entry and not on the selected one, which is (2, 8) by then.
  Select(10, 12);
  qv::TypeCharacter(b(), undo, 'k');
  Select(2, 8);
  qv::TypeCharacter(b(), undo, 'M');
  qv::TypeCharacter(b(), undo, '.');
  // The newest entry comes first: index 0 is the clearing of the M, index 2 the k typed at the
  // start.
  EXPECT_EQ(undo.Entries()[0], " 2, 8,M");
  EXPECT_EQ(undo.Entries()[2], " 10, 12,");
  undo.Undo(b());
  EXPECT_EQ(b().UserLetter[2][8], 'M');
  int row = 0, col = 0;
  // The optional pointers receive the position of the cell put back.
  undo.Undo(b(), &row, &col);
  EXPECT_EQ(std::make_pair(row, col), std::make_pair(2, 8)) << "the cell put back";
  undo.Undo(b(), &row, &col);
  EXPECT_EQ(std::make_pair(row, col), std::make_pair(10, 12));
  EXPECT_EQ(b().UserLetter[10][12], 0);
  EXPECT_EQ(b().UserLetter[2][8], 0);
}

TEST_F(PlayTest, ClearEmptiesTheList) {
  Select(2, 8);
  qv::TypeCharacter(b(), undo, 'A');
  undo.Clear();
  EXPECT_EQ(undo.size(), 0u);
  EXPECT_FALSE(undo.Undo(b()));
  // Clearing forgets the history only; letters already typed stay on the board.
  EXPECT_EQ(b().UserLetter[2][8], 'A');
}

TEST(UndoEntry, TextForm) {
  EXPECT_EQ(qv::UndoEntry(3, 5, 'A'), " 3, 5,A");
  // An empty cell is passed as 0 and written as nothing. Each number has one blank before it and
  // is not padded, so 3 and 11 take different widths.
  EXPECT_EQ(qv::UndoEntry(11, 17, 0), " 11, 17,");
}

// --- Key moves ---------------------------------------------------------------

struct MoveCase {
  int row, col;
  char direction;
  bool moves;
  int toRow, toCol;
  const char* why;
};

TEST_F(PlayTest, MoveCursor) {
  // A move looks at the target cell, which must hold a letter and must not be given; crossing into
  // another hexagon is allowed, as from (2, 7) to (2, 8). H and E return true without leaving the
  // cell, so the result tells whether the key was taken, not whether the position changed.
  const MoveCase cases[] = {
      {1, 7, 'R', false, 1, 7, "(1, 8) holds no letter"},
      {2, 7, 'R', true, 2, 8, "into hexagon 4"},
      {2, 8, 'L', true, 2, 7, "back into hexagon 1"},
      {8, 3, 'D', false, 8, 3, "(9, 3) is a given cell"},
      {2, 8, 'U', false, 2, 8, "(1, 8) holds no letter"},
      {2, 9, 'D', true, 3, 9, "down within hexagon 4"},
      {3, 9, 'U', false, 3, 9, "(2, 9) is a given cell"},
      {5, 9, 'U', true, 4, 9, "up within hexagon 9"},
      {3, 9, 'H', true, 3, 9, "Home keeps the cell"},
      {3, 9, 'E', true, 3, 9, "End keeps the cell"},
      {3, 9, 'X', false, 3, 9, "no such direction"},
  };
  for (const auto& c : cases) {
    Select(c.row, c.col);
    EXPECT_EQ(qv::MoveCursor(b(), c.direction), c.moves) << c.why;
    EXPECT_EQ(b().CurRow, c.toRow) << c.why;
    EXPECT_EQ(b().CurCol, c.toCol) << c.why;
  }
}

TEST_F(PlayTest, DownIntoAGivenCellIsRefused) {
  ASSERT_EQ(b().GivenCell[8][3], 0);
  ASSERT_EQ(b().GivenCell[9][3], 1);
  // The cell below does hold a letter, so the refusal comes from its being given and not from an
  // empty position.
  ASSERT_GT(b().HexAt[9][3], 0);
  Select(8, 3);
  EXPECT_FALSE(qv::MoveCursor(b(), 'D'));
}

TEST_F(PlayTest, MovesStopAtTheGridEdge) {
  // Hexagon 3 at (2, 2): its left column is grid column 2, column 1 is empty.
  Select(3, 2);
  ASSERT_EQ(b().GivenCell[3][2], 1);
  EXPECT_FALSE(qv::MoveCursor(b(), 'L'));
  EXPECT_EQ(b().CurCol, 2);
}

}  // namespace

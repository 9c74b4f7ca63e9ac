// SPDX-License-Identifier: GPL-3.0-or-later
// The four board layouts: dimensions, hexagon places, given cells, outside
// word lengths and the structural invariants every other piece relies on.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "board/BoardModel.h"

namespace {

using qv::BoardModel;

// Checks LayoutBoard against tables written out by hand and against rules that hold between its
// own arrays. Laid sets the size and runs the layout; the parameterised tests then run once for
// each entry of kCases, first comparing with the tables and after that counting how often each
// cell is used. The remaining tests cover single neighbours, laying out a used board again, an
// unknown size and the choice of cell size. Hexagons, rows, columns and k count from 1 in the
// model, while the expected lists count from 0.
struct LayoutCase {
  int size;
  int rows;
  int cols;
  int letterCells;
  int givenCells;
  std::vector<std::pair<int, int>> hexPlaces;
  std::vector<int> outsideLengths;
  const char* givenList;
};

// Top left cell of each hexagon as row and column, in hexagon order. A hexagon covers two rows and
// three columns, so (1, 5) takes columns 5 to 7 of rows 1 and 2, and its right neighbour (2, 8)
// starts one row lower.
const std::vector<std::pair<int, int>> kPlaces22 = {
    {1, 5}, {1, 11}, {2, 2}, {2, 8}, {2, 14}, {3, 5}, {3, 11}, {4, 2}, {4, 8}, {4, 14}, {5, 5},
    {5, 11}, {6, 2}, {6, 8}, {6, 14}, {7, 5}, {7, 11}, {8, 2}, {8, 8}, {8, 14}, {9, 5}, {9, 11}};
const std::vector<std::pair<int, int>> kPlaces10 = {{1, 5}, {2, 2}, {2, 8}, {3, 5}, {4, 2},
                                                    {4, 8}, {5, 5}, {6, 2}, {6, 8}, {7, 5}};

// The first n places, for a smaller board that shares the start of a larger one's list; n must not
// exceed the size of v.
std::vector<std::pair<int, int>> First(const std::vector<std::pair<int, int>>& v, size_t n) {
  return {v.begin(), v.begin() + static_cast<long>(n)};
}

// The figures of an entry hang together: letter cells are six per hexagon, and given cells are the
// letter cells left over by the outside words. For size 7 that is 42 letters, outside lengths
// adding up to 24, and 42 - 24 = 18 given cells.
const LayoutCase kCases[] = {
    {22, 11, 17, 132, 34, kPlaces22,
     {3, 3, 3, 5, 3, 6, 6, 4, 6, 4, 6, 6, 4, 6, 4, 6, 6, 3, 5, 3, 3, 3},
     "5,6,7,11,12,13,19,20,36,26,32,33,50,53,70,67,84,87,104,101,118,121,139,138,145,135,152,151,"
     "160,159,158,166,165,164,"},
    {17, 10, 17, 102, 30, First(kPlaces22, 17),
     {3, 3, 3, 5, 3, 6, 6, 4, 6, 4, 6, 6, 3, 5, 3, 3, 3},
     "5,6,7,11,12,13,19,20,26,32,33,36,50,53,67,70,84,87,101,104,105,111,117,118,124,125,126,130,"
     "131,132,"},
    {10, 9, 11, 60, 22, kPlaces10, {3, 3, 3, 6, 4, 4, 6, 3, 3, 3},
     "5,6,7,13,14,20,21,24,32,35,43,46,54,57,65,68,69,75,76,82,83,84,"},
    {7, 7, 11, 42, 18, First(kPlaces10, 7), {3, 3, 3, 6, 3, 3, 3},
     "5,6,7,13,14,20,21,24,32,35,43,46,47,53,54,60,61,62,"},
};

BoardModel Laid(int size) {
  BoardModel b;
  // The size has to be set first, as LayoutBoard takes it from the model.
  b.BoardSize = size;
  qv::LayoutBoard(b);
  return b;
}

// Returns a set, so the order of the numbers in the list does not matter; the list for 22 is not
// sorted.
std::set<int> ParseList(const char* list) {
  std::set<int> cells;
  std::stringstream ss(list);
  std::string item;
  while (std::getline(ss, item, ','))
    if (!item.empty()) cells.insert(std::stoi(item));
  return cells;
}

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, MatchesTheLayoutTables) {
  const LayoutCase& c = GetParam();
  BoardModel b = Laid(c.size);
  EXPECT_EQ(b.GridRows, c.rows);
  EXPECT_EQ(b.GridCols, c.cols);
  EXPECT_EQ(b.HexCount, c.size);
  EXPECT_EQ(b.WordCount, 2 * c.size);
  for (int h = 1; h <= c.size; ++h) {
    // The tables start at index 0 and hexagons at 1, hence h - 1.
    EXPECT_EQ(b.HexRow[h], c.hexPlaces[h - 1].first) << "hexagon " << h;
    EXPECT_EQ(b.HexCol[h], c.hexPlaces[h - 1].second) << "hexagon " << h;
    EXPECT_EQ(qv::OutsideCount(b, h), c.outsideLengths[h - 1]) << "hexagon " << h;
  }
  int letters = 0, given = 0;
  std::set<int> givenCells;
  for (int r = 1; r <= b.GridRows; ++r)
    for (int col = 1; col <= b.GridCols; ++col) {
      // Cells are numbered row by row: with 17 columns, (9, 9) is 8 * 17 + 9 = 145.
      EXPECT_EQ(b.CellNo[r][col], (r - 1) * b.GridCols + col);
      if (b.HexAt[r][col] > 0) ++letters;
      if (b.GivenCell[r][col]) {
        ++given;
        givenCells.insert(b.CellNo[r][col]);
      }
    }
  EXPECT_EQ(letters, c.letterCells);
  EXPECT_EQ(given, c.givenCells);
  EXPECT_EQ(givenCells, ParseList(c.givenList));
}

TEST_P(LayoutTest, KeepsTheStructuralInvariants) {
  BoardModel b = Laid(GetParam().size);
  // Counts by cell number, with one slot more than kMaxCellNo because numbers start at 1.
  std::vector<int> insideUses(qv::kMaxCellNo + 1, 0), outsideUses(qv::kMaxCellNo + 1, 0);
  for (int h = 1; h <= b.HexCount; ++h)
    for (int k = 1; k <= 6; ++k) {
      ++insideUses[b.InsideCell[h][k]];
      // A 0 means that no cell faces the hexagon at this k, so it must not be counted as a cell.
      if (b.OutsideCell[h][k]) ++outsideUses[b.OutsideCell[h][k]];
      // Goes from the cell number back to row and column and must arrive at the same hexagon,
      // which ties CellRow and CellCol to HexAt.
      EXPECT_EQ(b.HexAt[b.CellRow[b.InsideCell[h][k]]][b.CellCol[b.InsideCell[h][k]]], h);
    }
  for (int r = 1; r <= b.GridRows; ++r)
    for (int col = 1; col <= b.GridCols; ++col) {
      int n = b.CellNo[r][col];
      if (b.HexAt[r][col] == 0) {
        // A position without a letter may turn up in neither table.
        EXPECT_EQ(insideUses[n] + outsideUses[n], 0);
        continue;
      }
      EXPECT_EQ(insideUses[n], 1) << "cell " << n;
      // A given cell faces no hexagon; every other letter cell faces exactly one.
      EXPECT_EQ(outsideUses[n], b.GivenCell[r][col] ? 0 : 1) << "cell " << n;
    }
  // Entries past the last hexagon must be 0, or a smaller board would still show cells of a larger
  // one.
  for (int h = b.HexCount + 1; h <= qv::kMaxHex; ++h)
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(b.InsideCell[h][k], 0);
      EXPECT_EQ(b.OutsideCell[h][k], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AllSizes, LayoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Size" + std::to_string(info.param.size); });

TEST(Layout, Hexagon9OfBoard22FacesItsSixNeighbours) {
  BoardModel b = Laid(22);
  // Cell number at place k of hexagon h, worked out from the hexagon's position and not from the
  // tables under test.
  auto cellOf = [&](int h, int k) {
    int r = 0, c = 0;
    qv::InsidePosition(k, b.HexRow[h], b.HexCol[h], r, c);
    return b.CellNo[r][c];
  };
  // Bottom-right of 6, bottom-middle of 4, bottom-left of 7, top-left of
  // 12, top-middle of 14, top-right of 11.
  const int expected[7] = {0, cellOf(6, 4), cellOf(4, 5), cellOf(7, 6),
                           cellOf(12, 1), cellOf(14, 2), cellOf(11, 3)};
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(b.OutsideCell[9][k], expected[k]) << "k " << k;
  EXPECT_TRUE(b.GivenCell[9][9]);  // cell 145, nothing below hexagon 19
  EXPECT_EQ(b.CellNo[9][9], 145);
}

TEST(Layout, UnusedRowsStayEmpty) {
  // The last hexagons of size 17 start in row 7 and end in row 8, which leaves rows 9 and 10
  // empty; size 10 also ends in row 8 and leaves row 9.
  BoardModel b17 = Laid(17), b10 = Laid(10);
  for (int col = 1; col <= 17; ++col) {
    EXPECT_EQ(b17.HexAt[9][col], 0);
    EXPECT_EQ(b17.HexAt[10][col], 0);
  }
  for (int col = 1; col <= 11; ++col) EXPECT_EQ(b10.HexAt[9][col], 0);
}

TEST(Layout, RelayoutIsRepeatableAndLeavesNoTrace) {
  BoardModel once = Laid(22);
  BoardModel twice = once;
  qv::LayoutBoard(twice);
  EXPECT_EQ(once.HexAt, twice.HexAt);
  EXPECT_EQ(once.OutsideCell, twice.OutsideCell);

  // Going from 22 down to 7 must wipe hexagons 8 to 22, not just write the first seven.
  BoardModel small = once;
  small.BoardSize = 7;
  qv::LayoutBoard(small);
  EXPECT_EQ(small.HexAt, Laid(7).HexAt);
  for (int h = 8; h <= 22; ++h) {
    EXPECT_EQ(small.HexRow[h], 0);
    EXPECT_EQ(small.InsideCell[h][1], 0);
    EXPECT_EQ(small.OutsideCell[h][4], 0);
  }
}

TEST(Layout, UnknownSizeKeepsGridAndPlacesNothing) {
  BoardModel b = Laid(10);
  // No layout has 12 hexagons. The 9 by 11 grid of size 10 stays, but its hexagons go, including
  // the first one at (1, 5).
  b.BoardSize = 12;
  qv::LayoutBoard(b);
  EXPECT_EQ(b.GridRows, 9);
  EXPECT_EQ(b.GridCols, 11);
  EXPECT_EQ(b.HexCount, 0);
  EXPECT_EQ(b.HexAt[1][5], 0);
}

TEST(Layout, InsidePositionIgnoresUnknownK) {
  // A value no grid position can have, so any write by the two calls with k outside 1 to 6 would
  // show.
  int r = -7, c = -7;
  qv::InsidePosition(0, 3, 5, r, c);
  qv::InsidePosition(7, 3, 5, r, c);
  EXPECT_EQ(r, -7);
  EXPECT_EQ(c, -7);
  qv::InsidePosition(4, 3, 5, r, c);
  EXPECT_EQ(r, 4);
  EXPECT_EQ(c, 7);
}

TEST(Layout, CellSizeFitsTheViewport) {
  BoardModel b = Laid(22);
  qv::CanvasSize canvas = qv::ChooseCellSize(b, 9000, 5000);
  // The canvas comes out 32 twips smaller than the viewport each way. Height is the tight side:
  // 4968 over 11 rows is 451.6, near the cell height 452, and three fifths of 452 is 271.2, near
  // the width 271. Seventeen such columns take 4607 of the 8968 available.
  EXPECT_EQ(canvas.width, 8968);
  EXPECT_EQ(canvas.height, 4968);
  EXPECT_EQ(b.CellH, 452);
  EXPECT_EQ(b.CellW, 271);
  EXPECT_EQ(b.BaseCellH, 452);
  EXPECT_EQ(b.BaseCellW, 271);
}

}  // namespace

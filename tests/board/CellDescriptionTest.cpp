// SPDX-License-Identifier: GPL-3.0-or-later
// The board in words: each letter cell by its hexagon, its inside and
// outside word and its letter, its hexagon's clues, and the first open cell
// the keys start from.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/CellDescription.h"
#include "board/Play.h"
#include "BoardFixture.h"

namespace {

using qv::CellPlace;

class CellDescriptionTest : public ::testing::Test {
 protected:
  CellDescriptionTest() : t(22) { t.FillSolution(); }
  qv::BoardModel& b() { return t.board; }
  // Grid position of inside letter k of hexagon h.
  CellPlace Inside(int h, int k) {
    const int cell = b().InsideCell[h][k];
    return {b().CellRow[cell], b().CellCol[cell]};
  }
  qvtest::LaidOutBoard t;
};

TEST_F(CellDescriptionTest, CellsCountHexagonByHexagonClockwise) {
  const std::vector<CellPlace> cells = qv::LetterCells(b());
  ASSERT_EQ(cells.size(), 132u);
  std::set<std::pair<int, int>> distinct;
  for (size_t i = 0; i < cells.size(); ++i) {
    const int h = static_cast<int>(i) / 6 + 1, k = static_cast<int>(i) % 6 + 1;
    EXPECT_EQ(cells[i], Inside(h, k)) << i;
    EXPECT_EQ(qv::LetterCellIndex(b(), cells[i].row, cells[i].col), static_cast<int>(i));
    distinct.insert({cells[i].row, cells[i].col});
  }
  EXPECT_EQ(distinct.size(), cells.size());
  // Beside the hexagons, and outside the grid.
  EXPECT_EQ(qv::LetterCellIndex(b(), 1, 8), -1);
  EXPECT_EQ(qv::LetterCellIndex(b(), 0, 0), -1);
  EXPECT_EQ(qv::CellName(b(), 1, 8), "");
  EXPECT_EQ(qv::CellClues(b(), 1, 8), "");
}

// Hexagon 9's outside word is, in order, the bottom-right cell of hexagon 6,
// the bottom-middle cell of hexagon 4, ... : hexagon 4's inside letter 5 is
// its second letter.
TEST_F(CellDescriptionTest, NameSaysTheInsideAndTheOutsideWordAndTheLetter) {
  const CellPlace c = Inside(4, 5);
  ASSERT_EQ(b().GivenCell[c.row][c.col], 0);
  EXPECT_EQ(qv::CellName(b(), c.row, c.col),
            "Hexagon 4, inside word, letter 5 of 6: empty; outside word of hexagon 9, letter 2 of 6");
  b().UserLetter[c.row][c.col] = 'Q';
  EXPECT_EQ(qv::ShownLetter(b(), c.row, c.col), "Q");
  EXPECT_EQ(qv::CellName(b(), c.row, c.col),
            "Hexagon 4, inside word, letter 5 of 6: Q; outside word of hexagon 9, letter 2 of 6");
  // Hexagon 9's sixth outside letter: the top-right cell of hexagon 11.
  const CellPlace last = Inside(11, 3);
  EXPECT_EQ(qv::CellName(b(), last.row, last.col),
            "Hexagon 11, inside word, letter 3 of 6: empty; outside word of hexagon 9, letter 6 of 6");
}

TEST_F(CellDescriptionTest, GivenCellShowsItsSolutionLetterAndNoOutsideWord) {
  int given = 0;
  for (const CellPlace& c : qv::LetterCells(b())) {
    if (b().GivenCell[c.row][c.col] == 0) continue;
    ++given;
    b().UserLetter[c.row][c.col] = 'Z';  // stored, never shown
    const std::string letter(1, b().SolLetter[c.row][c.col]);
    EXPECT_EQ(qv::ShownLetter(b(), c.row, c.col), letter);
    const std::string name = qv::CellName(b(), c.row, c.col);
    EXPECT_NE(name.find(": " + letter + ", given; in no outside word"), std::string::npos) << name;
  }
  EXPECT_GT(given, 0);
}

TEST_F(CellDescriptionTest, CluesAreTheHexagonsTwoAsPlainText) {
  b().ClueText[10] = "  Large\tfeline\r\nof Africa ";  // inside word of hexagon 5
  b().ClueText[9] = "Moon";                           // its outside word
  const CellPlace c = Inside(5, 2);
  EXPECT_EQ(qv::CellClues(b(), c.row, c.col), "Inside clue: Large feline of Africa\nOutside clue: Moon");
  EXPECT_EQ(qv::PlainClueText("a\x01" "b\n\nc"), "ab c");
  EXPECT_EQ(qv::PlainClueText(""), "");
}

TEST_F(CellDescriptionTest, FirstOpenCellIsInHexagonOneElseTheNextHexagon) {
  ASSERT_TRUE(qv::SelectFirstOpenCell(b()));
  int k = 1;
  while (b().GivenCell[Inside(1, k).row][Inside(1, k).col] == 1) ++k;
  EXPECT_EQ((CellPlace{b().CurRow, b().CurCol}), Inside(1, k));

  for (int i = 1; i <= 6; ++i) b().GivenCell[Inside(1, i).row][Inside(1, i).col] = 1;
  ASSERT_TRUE(qv::SelectFirstOpenCell(b()));
  EXPECT_EQ(b().HexAt[b().CurRow][b().CurCol], 2);

  qv::BoardModel none;  // no layout yet
  none.CurRow = 3;
  EXPECT_FALSE(qv::SelectFirstOpenCell(none));
  EXPECT_EQ(none.CurRow, 0);
}

}  // namespace

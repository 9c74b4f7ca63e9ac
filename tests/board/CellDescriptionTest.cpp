// SPDX-License-Identifier: GPL-3.0-or-later
// The board in words: each letter cell by its hexagon, its inside and
// outside word, its letter and the words' given letters, the clues of its
// two words, and the first open cell the keys start from.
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
  // Hexagon 4's second inside letter, an A, is given.
  EXPECT_EQ(qv::CellName(b(), c.row, c.col),
            "Hexagon 4, inside word, letter 5 of 6: empty, given A; outside word of hexagon 9, letter 2 of 6");
  b().UserLetter[c.row][c.col] = 'Q';
  EXPECT_EQ(qv::ShownLetter(b(), c.row, c.col), "Q");
  EXPECT_EQ(qv::CellName(b(), c.row, c.col),
            "Hexagon 4, inside word, letter 5 of 6: Q, given A; outside word of hexagon 9, letter 2 of 6");
  // Hexagon 9's sixth outside letter: the top-right cell of hexagon 11,
  // which has no given letter.
  const CellPlace last = Inside(11, 3);
  EXPECT_EQ(qv::CellName(b(), last.row, last.col),
            "Hexagon 11, inside word, letter 3 of 6: empty; outside word of hexagon 9, letter 6 of 6");
  // Three given letters, in the order of the word.
  const CellPlace edge = Inside(1, 5);
  EXPECT_EQ(qv::CellName(b(), edge.row, edge.col),
            "Hexagon 1, inside word, letter 5 of 6: empty, given F, G and H; outside word of hexagon 6, letter 2 of 6");
}

// At the board's edge an outside word has fewer than six letters: its
// letters are counted over the places that hold a cell. Hexagon 1's outside
// word is places 4, 5 and 6; hexagon 4's lacks place 2.
struct OutsideLetterCase {
  int hex;    // whose outside word
  int place;  // place 1..6 around that hexagon
  const char* spoken;
};

TEST_F(CellDescriptionTest, OutsideLettersOfAnEdgeHexagonSkipItsEmptyPlaces) {
  const OutsideLetterCase cases[] = {
      {1, 4, "outside word of hexagon 1, letter 1 of 3"}, {1, 5, "outside word of hexagon 1, letter 2 of 3"},
      {1, 6, "outside word of hexagon 1, letter 3 of 3"}, {4, 1, "outside word of hexagon 4, letter 1 of 5"},
      {4, 3, "outside word of hexagon 4, letter 2 of 5"}, {4, 6, "outside word of hexagon 4, letter 5 of 5"},
  };
  ASSERT_EQ(b().OutsideCell[1][3], 0);
  ASSERT_EQ(b().OutsideCell[4][2], 0);
  for (const OutsideLetterCase& c : cases) {
    const int cell = b().OutsideCell[c.hex][c.place];
    ASSERT_NE(cell, 0) << c.hex << "/" << c.place;
    const std::string name = qv::CellName(b(), b().CellRow[cell], b().CellCol[cell]);
    EXPECT_NE(name.find(c.spoken), std::string::npos) << name;
  }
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

// A cell's clues: its hexagon's inside word and the outside word it is a
// letter of, which is another hexagon's.
TEST_F(CellDescriptionTest, CluesAreThoseOfTheCellsTwoWordsAsPlainText) {
  for (int w = 1; w <= 2 * b().HexCount; ++w) b().ClueText[w] = "clue " + std::to_string(w);
  b().ClueText[8] = "  Large\tfeline\r\nof Africa ";  // inside word of hexagon 4
  b().ClueText[17] = "Moon";                         // outside word of hexagon 9
  const CellPlace c = Inside(4, 5);                  // letter 2 of hexagon 9's outside word
  EXPECT_EQ(qv::CellClues(b(), c.row, c.col), "Inside clue: Large feline of Africa\nOutside clue: Moon");
  const CellPlace given = Inside(4, 2);  // in no outside word
  EXPECT_EQ(qv::CellClues(b(), given.row, given.col), "Inside clue: Large feline of Africa");
  EXPECT_EQ(qv::PlainClueText("a\x01" "b\n\nc"), "ab c");
  EXPECT_EQ(qv::PlainClueText(""), "");
}

// Moving about the board, what is new: both clues in another hexagon, the
// outside clue alone within one, nothing on the same cell.
TEST_F(CellDescriptionTest, NewCluesAreThoseNotJustHeard) {
  for (int w = 1; w <= 2 * b().HexCount; ++w) b().ClueText[w] = "clue " + std::to_string(w);
  const CellPlace from = Inside(1, 4), next = Inside(1, 5), other = Inside(4, 5);
  EXPECT_EQ(qv::NewCellClues(b(), 0, 0, from.row, from.col), "Inside clue: clue 2\nOutside clue: clue 7");
  EXPECT_EQ(qv::NewCellClues(b(), from.row, from.col, next.row, next.col), "Outside clue: clue 11");
  EXPECT_EQ(qv::NewCellClues(b(), next.row, next.col, other.row, other.col),
            "Inside clue: clue 8\nOutside clue: clue 17");
  EXPECT_EQ(qv::NewCellClues(b(), other.row, other.col, other.row, other.col), "");
  const CellPlace given = Inside(4, 2);
  EXPECT_EQ(qv::NewCellClues(b(), other.row, other.col, given.row, given.col), "");
}

// What a verification finds, for a reader: the hexagons not yet right,
// runs of three or more as a range.
TEST_F(CellDescriptionTest, NotRightTextNamesTheHexagonsNotYetRight) {
  EXPECT_EQ(qv::NotRightText(b()), "Not done yet: no hexagon is right");
  t.SolveAll();
  EXPECT_EQ(qv::NotRightText(b()), "") << "all right";
  auto spoil = [&](int h) {  // its first open cell emptied
    int k = 1;
    while (b().GivenCell[Inside(h, k).row][Inside(h, k).col] == 1) ++k;
    b().UserLetter[Inside(h, k).row][Inside(h, k).col] = 0;
  };
  const struct {
    std::vector<int> wrong;
    const char* text;
  } cases[] = {
      {{7}, "Not done yet: hexagon 7 is not right"},
      {{2, 7}, "Not done yet: hexagons 2 and 7 are not right"},
      {{2, 3, 7}, "Not done yet: hexagons 2, 3 and 7 are not right"},
      {{1, 2, 3, 9, 10, 11, 12, 22}, "Not done yet: hexagons 1 to 3, 9 to 12 and 22 are not right"},
  };
  for (const auto& c : cases) {
    t.SolveAll();
    for (int h : c.wrong) spoil(h);
    EXPECT_EQ(qv::NotRightText(b()), c.text);
  }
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

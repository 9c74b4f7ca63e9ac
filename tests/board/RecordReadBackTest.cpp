// SPDX-License-Identifier: GPL-3.0-or-later
// Whether a written record stands for the board it was made from.
#include "board/RecordReadBack.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/PuzzleRecord.h"

namespace {

using qv::BoardModel;

// A 7-board with a letter in every letter cell and fourteen words.
BoardModel FilledBoard() {
  BoardModel b;
  b.BoardSize = 7;
  qv::LayoutBoard(b);
  char next = 'A';
  // Letters run row by row and start again at A after Z, so a board with more than 26 letter cells
  // still holds only capitals, none of which can be mistaken for a mark in the record.
  for (int r = 1; r <= b.GridRows; ++r)
    for (int c = 1; c <= b.GridCols; ++c)
      if (b.HexAt[r][c]) {
        b.SolLetter[r][c] = next;
        next = next == 'Z' ? 'A' : static_cast<char>(next + 1);
      }
  for (int j = 1; j <= b.WordCount; ++j) {
    // Words count from 1, so word 1 is "WORDB" and word 14 is "WORDO"; all differ, and a swapped
    // pair would show.
    b.Word[j] = "WORD" + std::string(1, static_cast<char>('A' + j));
    b.MeaningNo[j] = j % 3 + 1;
  }
  return b;
}

TEST(RecordReadBack, OnlyARecordThatReadsBackAsTheBoardPasses) {
  const BoardModel sound = FilledBoard();
  EXPECT_TRUE(qv::RecordReadsBackAs(qv::FormatPuzzleRecord(sound), sound));
  const struct {
    const char* name;
    std::function<void(BoardModel&)> spoil;
  } cases[] = {
      {"a ; in a word", [](BoardModel& b) { b.Word[3] = "AB;C"; }},
      {"a , in a word", [](BoardModel& b) { b.Word[3] = "AB,C"; }},
      {"a . letter", [](BoardModel& b) { b.SolLetter[2][5] = '.'; }},
      {"a # letter", [](BoardModel& b) { b.SolLetter[2][5] = '#'; }},
      {"a * letter", [](BoardModel& b) { b.SolLetter[3][4] = '*'; }},
  };
  for (const auto& c : cases) {
    // Each case spoils a fresh board, and that same board is both written and compared, so a
    // refusal can only come from the character put in.
    BoardModel b = FilledBoard();
    c.spoil(b);
    EXPECT_FALSE(qv::RecordReadsBackAs(qv::FormatPuzzleRecord(b), b)) << c.name;
  }
  BoardModel other = FilledBoard();
  // FilledBoard gives word 5 meaning 5 % 3 + 1 = 3, so this one number is the whole difference.
  other.MeaningNo[5] = 9;
  EXPECT_FALSE(qv::RecordReadsBackAs(qv::FormatPuzzleRecord(sound), other));
  EXPECT_FALSE(qv::RecordReadsBackAs("7;not;a;record", sound));
}

}  // namespace

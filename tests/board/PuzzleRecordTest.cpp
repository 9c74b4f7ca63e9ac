// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle records: dot-run codes, taking records apart, loading and writing.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "board/PuzzleLoader.h"
#include "board/PuzzleRecord.h"
#include "common/PlainRecord.h"
#include "common/TestFiles.h"
#include "platform/TextFile.h"

namespace {

using qv::BoardModel;

// The 7-board example grid, as read and as written.
const std::string kGrid7 =
    "....ABC.....GHIDEFMNO..JKLSTUPQR..YZAVWXEFG..BCDKLMHIJ.....NOP...............";
// The runs read ^ for 4 dots, % for 5 and * for 2. They ignore row ends: the 5 dots after ABC are
// columns 8 to 11 of row 1 and column 1 of row 2. The 15 dots at the end become three times %, and
// the whole expands to 7 * 11 = 77 positions.
const std::string kGrid7Written = "^ABC%GHIDEFMNO*JKLSTUPQR*YZAVWXEFG*BCDKLMHIJ%NOP%%%";

// A sound record for size 7: the size, the grid, and two word fields per hexagon, 14 in all. The
// fields run from "WA,1;" to "WN,2;", as 14 % 3 is 2, so each word shows which field it came from.
std::string Record7() {
  std::string r = "7;" + kGrid7Written + ";";
  for (int j = 1; j <= 14; ++j) r += "W" + std::string(1, static_cast<char>('A' + j - 1)) + "," + std::to_string(j % 3) + ";";
  return r;
}

TEST(DotRuns, CompressAndExpandAsDocumented) {
  struct Case {
    int dots;
    std::string written;
  };
  // Long runs are made up from the largest code down: 26 dots are 21 + 5, written "#%", and 9 are
  // 5 + 4, written "%^".
  const Case cases[] = {{1, "."}, {2, "*"}, {6, "%."}, {7, "%*"}, {9, "%^"},
                        {21, "#"}, {26, "#%"}, {42, "##"}};
  for (const auto& c : cases) {
    std::string run(static_cast<size_t>(c.dots), '.');
    // The letters on both sides bound the run, so the codes must cover exactly these dots and
    // leave the neighbours alone.
    EXPECT_EQ(qv::CompressDotRuns("A" + run + "B"), "A" + c.written + "B") << c.dots;
    EXPECT_EQ(qv::ExpandDotRuns(c.written), run) << c.dots;
  }
  EXPECT_EQ(qv::CompressDotRuns(kGrid7), kGrid7Written);
  EXPECT_EQ(qv::ExpandDotRuns(kGrid7Written), kGrid7);
}

TEST(PuzzleRecord, SevenBoardExample) {
  qv::PuzzleRecord r;
  ASSERT_TRUE(qv::ParsePuzzleRecord(Record7(), r));
  EXPECT_EQ(r.size, 7);
  EXPECT_EQ(r.grid, kGrid7);
  // Words and meaning numbers count from 1, like the hexagons.
  EXPECT_EQ(r.words[1], "WA");
  EXPECT_EQ(r.words[14], "WN");
  EXPECT_EQ(r.meaningNo[14], 2);

  BoardModel b;
  // The board starts out as a 22, so that applying the record has to change the layout as well.
  // Reading the grid with 17 columns instead of 11 would put the letters in the wrong cells.
  b.BoardSize = 22;
  qv::LayoutBoard(b);
  qv::ApplyPuzzleRecord(b, r);
  EXPECT_EQ(b.GridRows, 7);  // laid out for 7 before the grid is read
  EXPECT_EQ(b.Sol(1, 5), "A");
  EXPECT_EQ(b.Sol(1, 1), "");
  qv::SolutionLists lists = qv::MakeSolutionLists(b);
  // A heading and one line for each of the seven hexagons.
  ASSERT_EQ(lists.inside.size(), 8u);
  EXPECT_EQ(lists.inside[0], " WORDS INSIDE:");
  // The two words of a hexagon stand next to each other in the record, the outside word first:
  // hexagon 1 has WA outside and WB inside, hexagon 7 has WM and WN.
  EXPECT_EQ(lists.inside[1], " 01. WB");
  EXPECT_EQ(lists.inside[7], " 07. WN");
  ASSERT_EQ(lists.outside.size(), 8u);
  EXPECT_EQ(lists.outside[0], " WORDS OUTSIDE:");
  EXPECT_EQ(lists.outside[7], " 07. WM");
}

TEST(PuzzleRecord, UnsoundRecordsAreRefused) {
  const std::string words14 = [] {
    std::string w;
    for (int j = 1; j <= 14; ++j) w += "ABC,1;";
    return w;
  }();
  // Thirteen fields serve twice: alone they are one short for size 7, and after a spoiled field
  // they make up the full fourteen.
  std::string words13;
  for (int j = 1; j <= 13; ++j) words13 += "ABC,1;";
  const std::string cases[] = {
      "",                                          // empty line
      "7;" + kGrid7Written + ";" + words13,        // one word field short
      "7;" + kGrid7Written + ";" + words14.substr(0, words14.size() - 1),  // no closing ";"
      "12;" + kGrid7Written + ";" + words14,       // unknown size
      "abc;" + kGrid7Written + ";" + words14,      // size not a number
      "7;" + kGrid7Written + ";ABC,1;",            // too few fields
      "7;" + kGrid7Written + ";ABC;" + words14,    // word field without ","
      std::string("\x01\xff\x00garbage", 10),      // binary garbage
  };
  // A grid or a word holding a byte that is no letter A to Z, dot or code:
  // a zero byte (a cell would vanish), an accented or a small letter, a
  // blank, a digit, a control character.
  std::vector<std::string> spoiled(std::begin(cases), std::end(cases));
  for (const std::string& bad : {std::string(1, '\0'), std::string("\xC4"), std::string("a"),
                                std::string(" "), std::string("7"), std::string("\x01")}) {
    std::string grid = kGrid7Written;
    // Exactly one byte is replaced, so the grid keeps its length and the byte itself is the reason
    // for refusal.
    grid[grid.find('A')] = bad[0];
    spoiled.push_back("7;" + grid + ";" + words14);
    // With the spoiled word in front there are again 14 fields, so the count cannot be what gets
    // the line refused.
    spoiled.push_back("7;" + kGrid7Written + ";A" + bad + "C,1;" + words13);
  }
  for (const auto& line : spoiled) {
    qv::PuzzleRecord r;
    EXPECT_FALSE(qv::ParsePuzzleRecord(line, r)) << testing::PrintToString(line);
    std::string written;
    // The rewriter has to turn down the same lines as the parser, as callers may use it without
    // parsing first.
    EXPECT_FALSE(qv::RewritePuzzleRecord(line, written)) << testing::PrintToString(line);
  }
  // The same fields, complete, are accepted.
  qv::PuzzleRecord r;
  // The counterpart to the cases above: it shows that the parts they were built from are sound and
  // that each one fails for its own change.
  EXPECT_TRUE(qv::ParsePuzzleRecord("7;" + kGrid7Written + ";" + words14, r));
}

// Compares what a record carries, the solution letters, words and meaning numbers. Typed letters
// and the selection are not part of a record and are left out.
void ExpectSamePuzzle(const BoardModel& a, const BoardModel& b) {
  EXPECT_EQ(a.SolLetter, b.SolLetter);
  EXPECT_EQ(a.Word, b.Word);
  EXPECT_EQ(a.MeaningNo, b.MeaningNo);
}

// Records that stress the reader: codes in every field, zero bytes, a
// comma in the meaning, fields to spare, numbers out of range.
std::vector<std::string> TrickyRecords() {
  // The coded fields put run codes into both the word and the number, to see how the reader treats
  // a code outside the grid.
  std::string words14, coded14;
  for (int j = 1; j <= 14; ++j) {
    words14 += "ABC,1;";
    coded14 += "A#B,2*;";
  }
  // No verdict is given for each line, since the test asks that the fast reader and the plain one
  // agree. Among the oddities are a grid of 300 letters, where size 22 has 11 * 17 = 187
  // positions, and an empty grid.
  return {
      Record7(),
      "7;" + kGrid7Written + ";" + coded14,
      "7;" + kGrid7Written + ";" + words14 + "EXTRA,9;MORE;",
      "7;" + kGrid7Written + ";" + words14.substr(0, words14.size() - 1),  // no closing ";"
      " 7 ;^ABC;" + words14,
      "%7;^ABC;" + words14,
      "7%;^ABC;" + words14,
      "7;" + std::string("A\0B.", 4) + "##C;" + words14,
      "7;^ABC;;;" + words14,
      "7;^ABC;W,1,2;" + words14,
      "7;^ABC;W, 3;W,-4;W,+5;W,99999999999;W,1a;W,;" + words14,
      "7;^ABC;,5;" + words14,
      "22;" + std::string(300, 'L') + ";" + words14 + words14 + words14 + words14,
      "10;#;" + words14 + words14,
      "17;;" + words14 + words14 + words14,
      "7",
      "7;",
      std::string(";;;;;;;;;;;;;;;;;;;;;"),
  };
}

TEST(PuzzleRecord, ReaderAgreesWithThePlainWay) {
  std::vector<std::string> lines = TrickyRecords();
  qv::LineReader reader(QV_BIN_DIR "/puzzles.txt");
  std::string line;
  while (lines.size() < 3000 && reader.ReadLine(line)) lines.push_back(line);
  // Both records are reused for all lines, so anything left from an earlier line would show up as
  // a difference.
  qv::PuzzleRecord fast, plain;
  for (const auto& l : lines) {
    SCOPED_TRACE(testing::PrintToString(l));
    const bool sound = qv::ParsePuzzleRecord(l, fast);
    // The plain parser serves as the reference; the fast one must accept and refuse the same
    // lines.
    ASSERT_EQ(sound, qvtest::PlainParsePuzzleRecord(l, plain));
    // A text that no record could produce. It shows whether the call replaced the string or,
    // further down, left it alone.
    std::string rewritten = "left over from an earlier line";
    ASSERT_EQ(sound, qv::RewritePuzzleRecord(l, rewritten));
    std::string unlessWritten = "left over from an earlier line";
    const qv::RecordRewrite how = qv::RewritePuzzleRecordUnlessWritten(l, unlessWritten);
    // Unsound has to match the parser's refusal exactly; the other two outcomes both stand for a
    // sound line.
    ASSERT_EQ(how == qv::RecordRewrite::Unsound, !sound);
    // A refused line has no record to write or compare, so the rest is skipped.
    if (!sound) continue;
    // Either the line is its own written form, and nothing is written, or
    // the written form comes out as RewritePuzzleRecord gives it.
    if (how == qv::RecordRewrite::AsWritten) {
      EXPECT_EQ(rewritten, l);
      EXPECT_EQ(unlessWritten, "left over from an earlier line");
    } else {
      EXPECT_EQ(unlessWritten, rewritten);
    }
    EXPECT_TRUE(qvtest::SameRecord(fast, plain));
    // Written without a board, the line is the one the board writes.
    BoardModel b;
    qv::ApplyPuzzleRecord(b, fast);
    const std::string written = qv::FormatPuzzleRecord(fast);
    // The two ways of writing, straight from the record and from the board it was applied to, must
    // give the same text.
    EXPECT_EQ(written, qv::FormatPuzzleRecord(b));
    EXPECT_EQ(rewritten, written);
    // And it reads back as the same puzzle.
    qv::PuzzleRecord again;
    // The written form may differ from the line it came from, with extra fields dropped for
    // instance, but it has to describe the same puzzle.
    ASSERT_TRUE(qv::ParsePuzzleRecord(written, again));
    BoardModel b2;
    qv::ApplyPuzzleRecord(b2, again);
    ExpectSamePuzzle(b2, b);
  }
}

TEST(PuzzleRecord, ShortGridLeavesMissingPositionsEmpty) {
  std::string line = "7;^ABC;";
  for (int j = 1; j <= 14; ++j) line += "ABC,1;";
  qv::PuzzleRecord r;
  ASSERT_TRUE(qv::ParsePuzzleRecord(line, r));
  BoardModel b;
  qv::ApplyPuzzleRecord(b, r);
  // The grid text stops after seven positions, four dots and ABC, so B is column 6 of row 1.
  // Position (2, 2) would be number 11 + 2 = 13, past the end, and must read as empty.
  EXPECT_EQ(b.Sol(1, 6), "B");
  EXPECT_EQ(b.Sol(2, 2), "");
}

class PuzzleFileTest : public ::testing::Test {
 protected:
  // The line number in letters, a digit each ("A" for 0): 350 is "DFA".
  static std::string Letters(int n) {
    // Letters are used because a digit inside a word makes the record unsound.
    std::string s = std::to_string(n);
    for (char& c : s) c = static_cast<char>('A' + (c - '0'));
    return s;
  }
  // A file of 350 records whose first word tells the line number.
  void SetUp() override {
    std::vector<std::string> lines;
    for (int i = 1; i <= 350; ++i) {
      std::string r = "7;" + kGrid7Written + ";";
      for (int j = 1; j <= 14; ++j) r += (j == 1 ? "L" + Letters(i) : "ABC") + ",1;";
      lines.push_back(r);
    }
    file = dir.File("puz.txt");
    qvtest::WriteLines(file, lines);
    // The loader takes the number of puzzles from the state, so it is set to match the file.
    puzzle.PuzCount = 350;
  }

  // k goes in as the wanted line and may come back changed, as -1 becomes the last number. The
  // callback counts its calls, so a test can see that the look-up ran.
  qv::LoadOutcome Load(int& k) {
    return qv::LoadPuzzleRecord(board, puzzle, lists, file, k, [this](BoardModel&) { ++lookUps; });
  }

  qvtest::TempDir dir;
  std::string file;
  BoardModel board;
  qv::PuzzleState puzzle;
  qv::SolutionLists lists;
  int lookUps = 0;
};

TEST_F(PuzzleFileTest, MinusOneLoadsTheLast) {
  int k = -1;
  ASSERT_EQ(Load(k), qv::LoadOutcome::Loaded);
  EXPECT_EQ(k, 350);
  EXPECT_EQ(board.Word[1], "L" + Letters(350));
  EXPECT_EQ(puzzle.PuzNo, 350);
  EXPECT_EQ(puzzle.PuzFile, file);
  // One load makes one look-up.
  EXPECT_EQ(lookUps, 1);
  EXPECT_EQ(qv::PositionText(k, puzzle.PuzCount), "p# 350 of 350");
}

TEST_F(PuzzleFileTest, FailuresLeaveEverythingAsItWas) {
  int k = 5;
  ASSERT_EQ(Load(k), qv::LoadOutcome::Loaded);
  // Typed after loading, so that a failed load which had already begun to clear the board would be
  // noticed.
  board.UserLetter[1][5] = 'Q';
  const BoardModel before = board;
  const qv::PuzzleState stateBefore = puzzle;

  // One past the 350 records.
  int beyond = 351;
  EXPECT_EQ(Load(beyond), qv::LoadOutcome::Failed);
  std::string missing = dir.File("nope.txt");
  int one = 1;
  EXPECT_EQ(qv::LoadPuzzleRecord(board, puzzle, lists, missing, one, nullptr),
            qv::LoadOutcome::Failed);
  // The path of a folder and not of a file; it must fail like a missing file.
  EXPECT_EQ(qv::LoadPuzzleRecord(board, puzzle, lists, dir.Path(), one, nullptr),
            qv::LoadOutcome::Failed);
  // The size is known and the line is complete, but one word field without a comma is far from the
  // 34 that size 17 needs, so the record itself is what fails.
  qvtest::WriteBytes(dir.File("bad.txt"), "17;....;ABC;\r\n");
  EXPECT_EQ(qv::LoadPuzzleRecord(board, puzzle, lists, dir.File("bad.txt"), one, nullptr),
            qv::LoadOutcome::Failed);

  EXPECT_EQ(board.UserLetter, before.UserLetter);
  EXPECT_EQ(board.Word, before.Word);
  EXPECT_EQ(puzzle.PuzNo, stateBefore.PuzNo);
  EXPECT_EQ(puzzle.PuzFile, stateBefore.PuzFile);

  // With a count of 0 the outcome is NoPuzzles and not Failed, even though the file does hold
  // records, so a caller can tell the two apart and show the message below.
  puzzle.PuzCount = 0;
  EXPECT_EQ(Load(one), qv::LoadOutcome::NoPuzzles);
  EXPECT_EQ(qv::NoPuzzlesMessage("x.txt"), "x.txt does not appear to have any puzzles");
}

TEST_F(PuzzleFileTest, LoadingClearsEntriesAndSelection) {
  int k = 2;
  ASSERT_EQ(Load(k), qv::LoadOutcome::Loaded);
  // Leaves a typed letter and a selection behind; the next load must remove both, or they would
  // appear in the new puzzle.
  board.UserLetter[2][3] = 'A';
  board.CurRow = 2;
  board.CurCol = 3;
  k = 3;
  ASSERT_EQ(Load(k), qv::LoadOutcome::Loaded);
  EXPECT_EQ(board.UserLetter[2][3], 0);
  EXPECT_EQ(board.CurRow, 0);
}

TEST(PuzzleRecordFile, WriteThenReadReproducesThePuzzle) {
  qvtest::TempDir dir;
  BoardModel b;
  b.BoardSize = 22;
  qv::LayoutBoard(b);
  char letter = 'A';
  for (int r = 1; r <= b.GridRows; ++r)
    for (int c = 1; c <= b.GridCols; ++c)
      if (b.HexAt[r][c]) {
        // Letters run through the alphabet in reading order and start again after Z, so
        // neighbouring cells differ and a shifted grid would be noticed.
        b.SolLetter[r][c] = letter;
        letter = letter == 'Z' ? 'A' : static_cast<char>(letter + 1);
      }
  for (int j = 1; j <= b.WordCount; ++j) {
    // The last letter and the meaning number change with j, so words that swapped places would not
    // pass as equal.
    b.Word[j] = "WORD" + std::string(1, static_cast<char>('A' + j % 26));
    b.MeaningNo[j] = j % 4;
  }
  const std::string file = dir.File("out.txt");
  ASSERT_TRUE(qv::WritePuzzleRecord(b, file, 1));
  // With 1 a second call adds to the file: the bytes below hold the record twice, each ended by a
  // carriage return and a line feed.
  ASSERT_TRUE(qv::WritePuzzleRecord(b, file, 1));
  std::string bytes = qvtest::ReadBytes(file);
  EXPECT_EQ(bytes, qv::FormatPuzzleRecord(b) + "\r\n" + qv::FormatPuzzleRecord(b) + "\r\n");
  // With 0 the earlier contents are replaced and one record is left.
  ASSERT_TRUE(qv::WritePuzzleRecord(b, file, 0));
  EXPECT_EQ(qvtest::ReadBytes(file), qv::FormatPuzzleRecord(b) + "\r\n");

  qv::PuzzleRecord r;
  std::string line;
  ASSERT_TRUE(qv::ReadRecordLine(file, 1, line));
  ASSERT_TRUE(qv::ParsePuzzleRecord(line, r));
  // A board that was never laid out, so the size and the grid have to come from the record alone.
  BoardModel back;
  qv::ApplyPuzzleRecord(back, r);
  ExpectSamePuzzle(back, b);

  // A folder that does not exist is reported as a failure.
  EXPECT_FALSE(qv::WritePuzzleRecord(b, dir.File("no/such/folder.txt"), 1));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The quick checks that a record line stands as the game writes it: never
// yes to a line the rewriter would change, and yes to the lines the game
// writes (else qvtool check loses its speed without anyone noticing).
#include "board/PuzzleRecordScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "board/PuzzleRecord.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

namespace {

// The shipped records, which the game's generator wrote.
std::vector<std::string> ShippedRecords() {
  std::vector<std::string> lines;
  qv::LineReader reader(QV_BIN_DIR "/puzzles.txt");
  std::string line;
  while (lines.size() < 4000 && reader.ReadLine(line)) lines.push_back(line);
  return lines;
}

// What the general way makes of a line: its written form, or "" when the
// line is no sound record.
std::string WrittenForm(const std::string& line) {
  qv::PuzzleRecord record;
  return qv::ParsePuzzleRecord(line, record) ? qv::FormatPuzzleRecord(record) : std::string();
}

// The quick check and the rewriter against the general way for one line.
// A line may be written out again unchanged (a number of ten digits, say,
// is written as it stands), but a line taken as written must be so.
void ExpectAgreement(const std::string& line) {
  SCOPED_TRACE(testing::PrintToString(line));
  const std::string written = WrittenForm(line);
  if (qv::IsWrittenRecord(line)) {
    EXPECT_EQ(written, line) << "taken as written, but is not";
  }
  std::string out = "untouched";
  const qv::RecordRewrite how = qv::RewritePuzzleRecordUnlessWritten(line, out);
  if (written.empty()) {
    EXPECT_EQ(how, qv::RecordRewrite::Unsound);
    return;
  }
  if (how == qv::RecordRewrite::AsWritten) {
    EXPECT_EQ(written, line) << "taken as written, but is not";
    EXPECT_EQ(out, "untouched");
  } else {
    EXPECT_EQ(how, qv::RecordRewrite::Rewritten);
    EXPECT_EQ(out, written);
  }
}

TEST(PuzzleRecordScan, TheGamesRecordsAreToldAtOnce) {
  const std::vector<std::string> lines = ShippedRecords();
  ASSERT_GT(lines.size(), 100u);
  for (const auto& line : lines) {
    EXPECT_TRUE(qv::IsWrittenRecord(line)) << line;
    ExpectAgreement(line);
  }
}

// Word fields whose separators fall on every place around the 64-byte
// steps of the check: the first word is padded so that the field under
// test starts at byte `at` of the fields.
TEST(PuzzleRecordScan, FieldsAcrossTheWideStepsAreJudgedAlike) {
  const std::string record = ShippedRecords().at(0);
  const size_t gridEnd = record.find(';', record.find(';') + 1) + 1;
  const int size = std::stoi(record);
  const std::string head = record.substr(0, gridEnd);
  const std::string tests[] = {"ABC,0;", "ABC,05;", "ABC,50;", "ABC,123456789;", "ABC,1234567890;",
                                "ABC,;", "ABC,1,2;", "A,1,B,2;", "ABC;", ",7;", "A^C,1;", "A*C,1;", "AB.,1;",
                                "A-C,1;", "A C,1;", std::string("A\0C,1;", 6), "ABC,1", "ABC,1;;",
                                "ABC,1;X"};
  for (const std::string& test : tests) {
    for (size_t at = 50; at <= 140; ++at) {
      std::string fields = std::string(at > 3 ? at - 3 : 1, 'P') + ",1;";
      fields += test;
      for (int j = 3; j <= 2 * size; ++j) fields += "WORD,12;";
      ExpectAgreement(head + fields);
      // The same with the field under test last.
      std::string last = std::string(at > 3 ? at - 3 : 1, 'P') + ",1;";
      for (int j = 3; j <= 2 * size; ++j) last += "WORD,12;";
      ExpectAgreement(head + last + test);
    }
  }
}

// Lines made from the shipped records with one or two random changes:
// letters, codes, separators, digits and zero bytes put in, taken out or
// changed anywhere in the line.
TEST(PuzzleRecordScan, ChangedRecordsAreNeverTakenForWritten) {
  const std::vector<std::string> lines = ShippedRecords();
  const std::string pieces[] = {"A", "Z", ".", "#", "%", "^", "&", "*", ";", ",", "0", "7", "9",
                                " ", std::string(1, '\0'), "\xE9", "@", "..", "12345678901"};
  qv::RandomSource random(17);
  for (int round = 0; round < 20000; ++round) {
    std::string line = lines[static_cast<size_t>(random.Below(static_cast<int>(lines.size())))];
    for (int change = random.Below(2) + 1; change > 0; --change) {
      const size_t at = static_cast<size_t>(random.Below(static_cast<int>(line.size()) + 1));
      const std::string& piece = pieces[random.Below(static_cast<int>(std::size(pieces)))];
      switch (random.Below(3)) {
        case 0:
          line.insert(at, piece);
          break;
        case 1:
          if (at < line.size()) line.erase(at, 1);
          break;
        default:
          if (at < line.size()) line.replace(at, 1, piece);
          break;
      }
    }
    ExpectAgreement(line);
    if (HasFailure()) return;
  }
}

TEST(PuzzleRecordScan, FullGridsOfEverySize) {
  for (const int size : {22, 17, 10, 7}) {
    SCOPED_TRACE(size);
    qv::BoardModel board;
    board.BoardSize = size;
    qv::LayoutBoard(board);
    std::string cells;
    for (int row = 1; row <= board.GridRows; ++row)
      for (int col = 1; col <= board.GridCols; ++col)
        cells.push_back(board.HexAt[row][col] ? static_cast<char>('A' + (row * col) % 26) : '.');
    const std::string grid = qv::CompressDotRuns(cells);
    EXPECT_TRUE(qv::IsFullGrid(grid, size));
    // A letter cell left empty, a letter where none goes, a code
    // changed, a grid cut short: no longer the full grid.
    std::string empty = cells;
    empty[cells.find_first_not_of('.')] = '.';
    EXPECT_FALSE(qv::IsFullGrid(qv::CompressDotRuns(empty), size));
    std::string extra = cells;
    extra[cells.find('.')] = 'Q';
    EXPECT_FALSE(qv::IsFullGrid(qv::CompressDotRuns(extra), size));
    std::string recoded = grid;
    recoded[grid.find_first_of("#%^&*")] = '.';
    EXPECT_FALSE(qv::IsFullGrid(recoded, size));
    EXPECT_FALSE(qv::IsFullGrid(grid.substr(0, grid.size() - 1), size));
    EXPECT_FALSE(qv::IsFullGrid(grid, size == 7 ? 10 : 7));
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the current puzzle and a range of a puzzle file, on a recording
// surface: pages, banners, skipped records, a failing printer, and the
// board left as it was.
#include "files/PuzzlePrinting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/PuzzleRecord.h"
#include "common/TestFiles.h"
#include "platform/RecordingSurface.h"

namespace {

using qv::DrawOp;
using qv::RecordingSurface;

class PrintRangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lines = qvtest::ShippedPuzzles(7);
    ASSERT_EQ(lines.size(), 7u);
    file = dir.File("p7.txt");
    qvtest::WriteLines(file, lines);
    // The board on screen: puzzle 2 with a player's letter and its own cell size.
    qv::PuzzleRecord record;
    ASSERT_TRUE(qv::ParsePuzzleRecord(lines[1], record));
    qv::ApplyPuzzleRecord(board, record);
    board.CellW = 300;
    board.CellH = 500;
    board.UserLetter[board.CellRow[board.InsideCell[1][1]]][board.CellCol[board.InsideCell[1][1]]] = 'Q';
    context.PuzFile = file;
    context.PuzNo = 2;
  }

  std::vector<std::string> Banners(const RecordingSurface& s) {
    std::vector<std::string> out;
    for (const auto& t : s.Texts())
      if (t.find(" Puzzle ...") != std::string::npos) out.push_back(t);
    return out;
  }

  qvtest::TempDir dir;
  std::vector<std::string> lines;
  std::string file;
  qv::BoardModel board;
  qv::PrintContext context;
  qv::Feedback quiet;
};

TEST_F(PrintRangeTest, RangeBeyondTheFileStopsAtItsEnd) {
  RecordingSurface s;
  const qv::BoardModel before = board;
  const qv::RangePrintResult r = qv::PrintPuzzleRange(s, board, context, 5, 10, 7, quiet);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.printed, 3);
  EXPECT_TRUE(r.unreadable.empty());
  EXPECT_EQ(qv::PuzzlesPrintedMessage(r.printed), " 3 puzzles printed");
  EXPECT_EQ(s.OpsOf(DrawOp::Kind::NewPage).size(), 3u);
  EXPECT_EQ(s.OpsOf(DrawOp::Kind::EndDoc).size(), 1u);
  EXPECT_EQ(s.Ops().back().kind, DrawOp::Kind::EndDoc);
  const std::string prefix = "Quilvane Puzzle ...quilvane.example.org - Puz#";
  EXPECT_EQ(Banners(s), (std::vector<std::string>{prefix + " 5:" + file, prefix + " 6:" + file,
                                                  prefix + " 7:" + file}));
  // The banner's x comes from the on-screen cell width.
  for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text))
    if (op.text.find(" Puzzle ...") != std::string::npos) {
      EXPECT_EQ(op.x1, 1600 + 300);
    }

  // The board on screen is untouched: puzzle, letters, cell size.
  EXPECT_EQ(board.SolLetter, before.SolLetter);
  EXPECT_EQ(board.UserLetter, before.UserLetter);
  EXPECT_EQ(board.BoardSize, before.BoardSize);
  EXPECT_EQ(board.CellW, 300);
  EXPECT_EQ(board.CellH, 500);
}

TEST_F(PrintRangeTest, EachPageHoldsThePuzzleAndItsSolutionBelow) {
  RecordingSurface s;
  qv::PrintPuzzleRange(s, board, context, 3, 3, 7, quiet);
  double lowestPuzzle = 0, highestSolution = 1e9;
  for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Line)) {
    if (op.penWidth == 4) lowestPuzzle = std::max(lowestPuzzle, op.y2);
    if (op.penWidth == 1 && op.colour == 0) highestSolution = std::min(highestSolution, op.y1);
  }
  EXPECT_LT(lowestPuzzle, 12000);
  EXPECT_GE(highestSolution, 12000);
}

TEST_F(PrintRangeTest, UnreadableRecordIsSkippedAndNotCounted) {
  lines[5] = "7;not;a;record";
  qvtest::WriteLines(file, lines);
  RecordingSurface s;
  const qv::RangePrintResult r = qv::PrintPuzzleRange(s, board, context, 5, 7, 7, quiet);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.printed, 2);
  EXPECT_EQ(r.unreadable, std::vector<int>{6});
  EXPECT_EQ(Banners(s).size(), 2u);
}

TEST_F(PrintRangeTest, MissingFilePrintsNothing) {
  context.PuzFile = dir.File("gone.txt");
  RecordingSurface s;
  const qv::RangePrintResult r = qv::PrintPuzzleRange(s, board, context, 1, 2, 2, quiet);
  EXPECT_EQ(r.printed, 0);
  EXPECT_EQ(r.unreadable, (std::vector<int>{1, 2}));
  EXPECT_TRUE(s.OpsOf(DrawOp::Kind::Text).empty());
}

TEST_F(PrintRangeTest, FailingPrinterStopsAndCountsNothing) {
  RecordingSurface s;
  s.SetFailure("the printer is out of paper");
  const qv::RangePrintResult r = qv::PrintPuzzleRange(s, board, context, 1, 7, 7, quiet);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.printed, 0);
  EXPECT_EQ(r.error, "the printer is out of paper");
  EXPECT_EQ(Banners(s).size(), 1u);  // it stopped at the first page
  EXPECT_EQ(qv::PrintFailedMessage("puzzles", r.error),
            "The puzzles could not be printed:\r\nthe printer is out of paper");
}

TEST_F(PrintRangeTest, CurrentPuzzleAndSolutionOnOnePage) {
  RecordingSurface s;
  std::string error;
  EXPECT_TRUE(qv::PrintPuzzleAndSolution(s, board, context, &error));
  EXPECT_EQ(Banners(s), std::vector<std::string>{"Quilvane Puzzle ...quilvane.example.org - Puz# 2:" + file});
  EXPECT_TRUE(s.OpsOf(DrawOp::Kind::NewPage).empty());
  ASSERT_EQ(s.OpsOf(DrawOp::Kind::EndDoc).size(), 1u);
  double highestSolution = 1e9;
  for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Line))
    if (op.penWidth == 1 && op.colour == 0) highestSolution = std::min(highestSolution, op.y1);
  EXPECT_GE(highestSolution, 12500);

  RecordingSurface broken;
  broken.SetFailure("offline");
  EXPECT_FALSE(qv::PrintPuzzleAndSolution(broken, board, context, &error));
  EXPECT_EQ(error, "offline");
}

TEST(PrintMessages, WhereTheOutputWent) {
  EXPECT_EQ(qv::RangePrintedMessage(3, ""), " 3 puzzles printed");
  EXPECT_EQ(qv::RangePrintedMessage(3, "/tmp/a.pdf"), " 3 puzzles printed to file:\r\n/tmp/a.pdf");
  EXPECT_EQ(qv::PrintedToFileMessage("Puzzle", "/tmp/a.pdf"), "Puzzle printed to file:\r\n/tmp/a.pdf");
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the current puzzle and a range of a puzzle file, on a recording
// surface: pages, banners, page numbers, skipped records, a run stopped
// between pages, a failing printer, and the board left as it was.
#include "files/PuzzlePrinting.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board/PuzzleRecord.h"
#include "common/TestFiles.h"
#include "platform/RecordingSurface.h"

namespace {

using qv::DrawOp;
using qv::RecordingSurface;

// Sets up a file of seven puzzles and a board that already shows one of them, so that the tests
// can check both what is printed and that printing leaves the board alone.
class PrintRangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lines = qvtest::ShippedPuzzles(7);
    // The tests rely on seven records, for their ranges and for indexes such as lines[5]. A fatal
    // failure here keeps the test body from running.
    ASSERT_EQ(lines.size(), 7u);
    file = dir.File("p7.txt");
    qvtest::WriteLines(file, lines);
    // The board on screen: puzzle 2 with a player's letter and its own cell size.
    qv::PuzzleRecord record;
    // Puzzle numbers start at 1 and the lines at 0, so lines[1] is the puzzle 2 named in the
    // context below.
    ASSERT_TRUE(qv::ParsePuzzleRecord(lines[1], record));
    qv::ApplyPuzzleRecord(board, record);
    board.CellW = 300;
    board.CellH = 500;
    // InsideCell gives the cell number of position 1 in hexagon 1, and CellRow and CellCol turn
    // that number into the place in the grid. The record must be applied first, so that the letter
    // goes onto the board of that puzzle.
    board.UserLetter[board.CellRow[board.InsideCell[1][1]]][board.CellCol[board.InsideCell[1][1]]] = 'Q';
    context.PuzFile = file;
    context.PuzNo = 2;
  }

  // Texts that begin with the given start, in the order they were drawn. Searching backwards from
  // position 0 can match only at the very beginning, so the start appearing later in a text does
  // not count.
  static std::vector<std::string> Starting(const RecordingSurface& s, const std::string& start) {
    std::vector<std::string> out;
    for (const auto& t : s.Texts())
      if (t.rfind(start, 0) == 0) out.push_back(t);
    return out;
  }
  static std::vector<std::string> Banners(const RecordingSurface& s) { return Starting(s, "Quilvane Puzzle"); }
  static std::vector<std::string> PageNumbers(const RecordingSurface& s) { return Starting(s, "page "); }

  qvtest::TempDir dir;
  std::vector<std::string> lines;
  std::string file;
  qv::BoardModel board;
  qv::PrintContext context;
  // Plain base class feedback, for the runs that are not meant to be stopped.
  qv::Feedback quiet;
};

// Asks for puzzles 5 to 10 of a file of 7, so the range is cut to 5, 6 and 7: three pages, and the
// page total says 3 rather than the 6 asked for. The missing numbers 8 to 10 are not reported as
// unreadable.
TEST_F(PrintRangeTest, RangeBeyondTheFileStopsAtItsEnd) {
  RecordingSurface s;
  // A copy from before the run, since the same board is handed to the printing call and is
  // compared with it afterwards.
  const qv::BoardModel before = board;
  const qv::RangePrintResult r = qv::PrintPuzzleRange(s, board, context, 5, 10, 7, quiet);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.printed, 3);
  EXPECT_TRUE(r.unreadable.empty());
  EXPECT_EQ(qv::PuzzlesPrintedMessage(r.printed), " 3 puzzles printed");
  EXPECT_EQ(s.OpsOf(DrawOp::Kind::NewPage).size(), 3u);
  EXPECT_EQ(s.OpsOf(DrawOp::Kind::EndDoc).size(), 1u);
  EXPECT_EQ(s.Ops().back().kind, DrawOp::Kind::EndDoc);
  EXPECT_EQ(Banners(s), (std::vector<std::string>{"Quilvane Puzzle - Puz# 5: p7.txt", "Quilvane Puzzle - Puz# 6: p7.txt",
                                                  "Quilvane Puzzle - Puz# 7: p7.txt"}));
  EXPECT_EQ(PageNumbers(s), (std::vector<std::string>{"page 1 of 3", "page 2 of 3", "page 3 of 3"}));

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
  // The extremes start at opposite ends so that the first matching line replaces them. The heading
  // starts at -1, so a page without one fails the first comparison below, as lowestPuzzle is never
  // under 0.
  double lowestPuzzle = 0, highestSolution = 1e9, heading = -1;
  for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Line)) {
    // The pen tells the two drawings apart: width 4 occurs in the puzzle, width 1 in black in the
    // solution. Y grows down the page, so the largest y is the lowest point.
    if (op.penWidth == 4) lowestPuzzle = std::max(lowestPuzzle, op.y2);
    if (op.penWidth == 1 && op.colour == 0) highestSolution = std::min(highestSolution, op.y1);
  }
  for (const DrawOp& op : s.OpsOf(DrawOp::Kind::Text))
    if (op.text == "Solution") heading = op.y1;
  EXPECT_LT(lowestPuzzle, heading);
  EXPECT_LT(heading, highestSolution);
}

// Feedback that asks to stop once a number of pages have been reported
// (the status of each page printed).
class StopAfter : public qv::Feedback {
 public:
  explicit StopAfter(int pages) : pages_(pages) {}
  // Only the page statuses are kept, so other messages do not bring the stop nearer.
  void Status(const std::string& text) override {
    if (text.rfind("Printing puzzle", 0) == 0) statuses.push_back(text);
  }
  // Turns true once the given number of page statuses has come in and stays true, however often it
  // is asked.
  bool CancelRequested() override { return static_cast<int>(statuses.size()) >= pages_; }
  std::vector<std::string> statuses;

 private:
  int pages_;
};

TEST_F(PrintRangeTest, StoppedBetweenPagesEndsACompleteShorterDocument) {
  RecordingSurface s;
  StopAfter stop(2);
  // The second page's status makes the stop request true, so the run ends with printed at 2 while
  // pages keeps the planned 7. That is why the pages still read "of 7" and the message says 2 of
  // 7.
  const qv::RangePrintResult r = qv::PrintPuzzleRange(s, board, context, 1, 7, 7, stop);
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.printed, 2);
  EXPECT_EQ(r.pages, 7);
  EXPECT_EQ(Banners(s).size(), 2u);
  EXPECT_EQ(PageNumbers(s), (std::vector<std::string>{"page 1 of 7", "page 2 of 7"}));
  EXPECT_EQ(s.Ops().back().kind, DrawOp::Kind::EndDoc);
  EXPECT_EQ(stop.statuses, (std::vector<std::string>{"Printing puzzle 1, page 1 of 7 (Escape stops)",
                                                     "Printing puzzle 2, page 2 of 7 (Escape stops)"}));
  EXPECT_EQ(qv::RangePrintedMessage(r, ""), " 2 of 7 puzzles printed");
  EXPECT_EQ(qv::RangePrintedMessage(r, "/tmp/a.pdf"), " 2 of 7 puzzles printed to file:\r\n/tmp/a.pdf");

  // A stop asked for as the last page is done changes nothing.
  RecordingSurface whole;
  // The request turns true only with the seventh status, when no page is left to skip, so the run
  // counts as finished and the message has no "of".
  StopAfter late(7);
  const qv::RangePrintResult all = qv::PrintPuzzleRange(whole, board, context, 1, 7, 7, late);
  EXPECT_FALSE(all.stopped);
  EXPECT_EQ(all.printed, 7);
  EXPECT_EQ(qv::RangePrintedMessage(all, ""), " 7 puzzles printed");
}

TEST_F(PrintRangeTest, UnreadableRecordIsSkippedAndNotCounted) {
  // Index 5 is puzzle 6, in the middle of the range 5 to 7, so the run has to go on past it to
  // puzzle 7. The total of 2 on the first page shows that the bad record was left out before
  // printing began.
  lines[5] = "7;not;a;record";
  qvtest::WriteLines(file, lines);
  RecordingSurface s;
  const qv::RangePrintResult r = qv::PrintPuzzleRange(s, board, context, 5, 7, 7, quiet);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.printed, 2);
  EXPECT_EQ(r.unreadable, std::vector<int>{6});
  EXPECT_EQ(Banners(s).size(), 2u);
  // The pages are numbered as they come out.
  EXPECT_EQ(r.pages, 2);
  EXPECT_EQ(PageNumbers(s), (std::vector<std::string>{"page 1 of 2", "page 2 of 2"}));
}

TEST_F(PrintRangeTest, MissingFilePrintsNothing) {
  // Only the context points to the missing file. Each number in the range is then reported as
  // unreadable, and no text is drawn, not even a banner.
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
  // The first banner was recorded although the page failed, so banners show pages begun, while
  // printed counts those that succeeded.
  EXPECT_EQ(Banners(s).size(), 1u);  // it stopped at the first page
  EXPECT_EQ(qv::PrintFailedMessage("puzzles", r.error),
            "The puzzles could not be printed:\r\nthe printer is out of paper");
}

TEST_F(PrintRangeTest, CurrentPuzzleAndSolutionOnOnePage) {
  RecordingSurface s;
  std::string error;
  EXPECT_TRUE(qv::PrintPuzzleAndSolution(s, board, context, &error));
  EXPECT_EQ(Banners(s), std::vector<std::string>{"Quilvane Puzzle - Puz# 2: p7.txt"});
  EXPECT_EQ(PageNumbers(s), std::vector<std::string>{"page 1 of 1"});
  EXPECT_EQ(Starting(s, "Solution"), std::vector<std::string>{"Solution"});
  // A single puzzle goes on the page already open, whereas a range records one NewPage for each
  // page it prints.
  EXPECT_TRUE(s.OpsOf(DrawOp::Kind::NewPage).empty());
  ASSERT_EQ(s.OpsOf(DrawOp::Kind::EndDoc).size(), 1u);

  RecordingSurface broken;
  broken.SetFailure("offline");
  EXPECT_FALSE(qv::PrintPuzzleAndSolution(broken, board, context, &error));
  EXPECT_EQ(error, "offline");
}

TEST(PrintMessages, WhereTheOutputWent) {
  qv::RangePrintResult three;
  // Equal counts describe a run that finished, which gives the short form without "of". An empty
  // path means that no file is named.
  three.printed = three.pages = 3;
  EXPECT_EQ(qv::RangePrintedMessage(three, ""), " 3 puzzles printed");
  EXPECT_EQ(qv::RangePrintedMessage(three, "/tmp/a.pdf"), " 3 puzzles printed to file:\r\n/tmp/a.pdf");
  EXPECT_EQ(qv::PrintedToFileMessage("Puzzle", "/tmp/a.pdf"), "Puzzle printed to file:\r\n/tmp/a.pdf");
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through a PDF printer, read back with poppler's tools: pages,
// banners, the paper, the solution as a reader sees it, page numbers and
// the clue sheet.
#include <gtest/gtest.h>

#include <QPrinter>

#include "board/PuzzleRecord.h"
#include "common/Commands.h"
#include "common/NoPrinters.h"
#include "common/PdfReadBack.h"
#include "common/TestFiles.h"
#include "files/ClueSheet.h"
#include "files/PuzzlePrinting.h"
#include "platform/gui/Paper.h"
#include "platform/gui/PrinterSurface.h"
#include "platform/gui/Printers.h"

namespace {

// Prints puzzles and clue sheets into a PDF in a temporary folder, then judges the result by
// reading the file back. SetUp writes seven shipped puzzles to a text file, points a
// high-resolution printer at the PDF and names the text file in the print context. The printing
// calls take the board and that context, and draw through a PrinterSurface that lives in an inner
// block, so it is gone before the PDF is opened for checking. The fixture is built afresh for each
// test, so a test may overwrite the puzzle file or change the printer's paper without touching the
// next one.
class PdfPrintTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { qvtest::HideInstalledPrinters(); }
  void SetUp() override {
    qvtest::WriteLines(file, qvtest::ShippedPuzzles(7));
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    qv::UsePdfFile(*printer, pdf);
    context.PuzFile = file;
  }

  // The folder is declared before the two paths because their initialisers call it, and members
  // are initialised in declaration order.
  qvtest::TempDir dir;
  std::string file = dir.File("p7.txt");
  std::string pdf = dir.File("out.pdf");
  std::unique_ptr<QPrinter> printer;
  qv::BoardModel board;
  qv::PrintContext context;
  qv::Feedback quiet;
};

TEST_F(PdfPrintTest, RangeBeyondTheFileGivesOnePagePerPuzzle) {
  qv::RangePrintResult r;
  {
    qv::PrinterSurface surface(*printer);
    // The file holds puzzles 1 to 7, so of the range 5 to 10 only 5, 6 and 7 exist, which gives 7
    // - 5 + 1 = 3 pages.
    r = qv::PrintPuzzleRange(surface, board, context, 5, 10, 7, quiet);
  }
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(qv::PuzzlesPrintedMessage(r.printed), " 3 puzzles printed");
  EXPECT_EQ(qvtest::PdfPages(pdf), 3);
  const std::string text = qvtest::PdfText(pdf);
  for (int n : {5, 6, 7}) {
    // The context holds the full path, but the banner is expected to show the bare file name
    // straight after the puzzle number.
    const std::string banner = "Quilvane Puzzle - Puz# " + std::to_string(n) + ": p7.txt";
    EXPECT_NE(text.find(banner), std::string::npos) << banner << "\n" << text;
  }
  EXPECT_EQ(text.find("example.org"), std::string::npos);
}

// Each paper on every page, the layout fitted to it: a size-22 puzzle
// among them (the first shipped puzzle) and its solution on one sheet.
TEST_F(PdfPrintTest, EveryPageOnThePaperChosenWithAReadableSolution) {
  // The sizes are in points of 1/72 inch: Letter is 8.5 by 11 inches, so 612 by 792, and Legal is
  // 14 inches high, so 1008. A4 is rounded to whole points.
  const struct {
    QPageSize::PageSizeId id;
    qvtest::PdfSize points;
  } papers[] = {{QPageSize::A4, {595, 842}}, {QPageSize::Letter, {612, 792}}, {QPageSize::Legal, {612, 1008}}};
  qvtest::WriteLines(file, qvtest::ShippedPuzzles(3));
  for (const auto& paper : papers) {
    SCOPED_TRACE(QPageSize(paper.id).name().toStdString());
    // One printer serves all three rounds, so the paper is changed while no surface is open on it,
    // and each round prints to the same PDF path.
    ASSERT_TRUE(qv::UsePaper(*printer, QPageSize(paper.id)));
    qv::RangePrintResult r;
    {
      qv::PrinterSurface surface(*printer);
      r = qv::PrintPuzzleRange(surface, board, context, 1, 3, 3, quiet);
    }
    ASSERT_TRUE(r.ok) << r.error;
    qvtest::ExpectReadablePages(pdf, paper.points, 3);
  }
}

TEST_F(PdfPrintTest, CurrentPuzzleIsOnePage) {
  qv::PuzzleRecord record;
  ASSERT_TRUE(qv::ParsePuzzleRecord(qvtest::ShippedPuzzles(1)[0], record));
  // The single-puzzle print takes its content from the board, so the record is parsed and applied
  // first; the context supplies the number and file name for the banner.
  qv::ApplyPuzzleRecord(board, record);
  context.PuzNo = 1;
  std::string error;
  {
    qv::PrinterSurface surface(*printer);
    ASSERT_TRUE(qv::PrintPuzzleAndSolution(surface, board, context, &error)) << error;
  }
  EXPECT_EQ(qvtest::PdfPages(pdf), 1);
  EXPECT_NE(qvtest::PdfText(pdf).find("Quilvane Puzzle - Puz# 1: p7.txt"), std::string::npos);
  qvtest::ExpectReadablePages(pdf, {595, 842}, 1);  // a PDF printer's paper without a locale: A4
}

TEST_F(PdfPrintTest, LongClueSheetGoesOnToASecondPage) {
  board.WordCount = 44;
  // Each clue runs to well over a hundred characters, 136 for clue 1, so that it must wrap. The
  // closing "x" keeps the end markers apart: "end4" would also be found in "end40x", but "end4x"
  // is not.
  for (int i = 1; i <= 44; ++i)
    board.ClueText[i] = "clue " + std::to_string(i) + " " + std::string(30, 'w') + " " + std::string(30, 'v') +
                        " " + std::string(30, 'u') + " " + std::string(30, 't') + " end" + std::to_string(i) + "x";
  {
    qv::PrinterSurface surface(*printer);
    qv::PrintClues(surface, board, context, qv::kClueSheetX0, qv::kClueSheetY0);
    // The document is ended inside the block and its result checked, so a page that failed is
    // reported with its own error before the PDF is read.
    ASSERT_TRUE(surface.EndDoc()) << surface.PageError();
  }
  EXPECT_GE(qvtest::PdfPages(pdf), 2);
  const std::string text = qvtest::PdfText(pdf);
  EXPECT_NE(text.find("INSIDE CLUES:"), std::string::npos);
  EXPECT_NE(text.find("OUTSIDE CLUES:"), std::string::npos);
  for (int i = 1; i <= 44; ++i)  // every clue is there to its last word
    EXPECT_NE(text.find("end" + std::to_string(i) + "x"), std::string::npos) << i;
}

}  // namespace

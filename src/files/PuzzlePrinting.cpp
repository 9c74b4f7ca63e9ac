// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PuzzlePrinting.h"

#include "board/PuzzleRecord.h"
#include "files/PuzzlePage.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace qv {

namespace {

// Reading the range through beforehand yields this often (in records).
constexpr int kCountYieldEvery = 2000;

// Reads the records of a range of a puzzle file in turn, in one pass.
class RangeRecords {
 public:
  // Opening is not checked here; on a file that did not open, Read returns false for whatever
  // number it is given.
  explicit RangeRecords(const std::string& file) : reader_(file) {}

  // Record n (n grows from call to call); false when it cannot be read.
  bool Read(int n, PuzzleRecord& record) {
    bool read = reader_.IsOpen();
    while (read && lineNo_ < n - 1) {
      read = reader_.SkipLine();
      if (read) ++lineNo_;
    }
    read = read && reader_.ReadLine(line_);
    // The line counts as consumed even if it does not parse, which keeps later numbers matched to
    // their lines.
    if (read) ++lineNo_;
    return read && ParsePuzzleRecord(line_, record);
  }

 private:
  LineReader reader_;
  int lineNo_ = 0;
  std::string line_;
};

}  // namespace

bool PrintPuzzleAndSolution(DrawSurface& printer, const BoardModel& board,
                            const PrintContext& context, std::string* error) {
  DrawPuzzlePage(printer, board, context, 1, 1);
  // DrawPuzzlePage returns nothing, so EndDoc is where a failure shows up.
  if (printer.EndDoc()) return true;
  if (error) *error = printer.PageError();
  return false;
}

RangePrintResult PrintPuzzleRange(DrawSurface& printer, const BoardModel& board,
                                  const PrintContext& context, int first, int last, int puzCount,
                                  Feedback& feedback) {
  RangePrintResult result;
  // The range is cut to the file: 0 to 9 of a 5-puzzle file becomes 1 to 5. When from ends up
  // above to, neither loop runs.
  const int from = first < 1 ? 1 : first;
  const int to = last < puzCount ? last : puzCount;
  {
    feedback.Status("Reading the puzzles to print ... (Escape stops)");
    RangeRecords records(context.PuzFile);
    PuzzleRecord record;
    for (int n = from; n <= to; ++n) {
      if (records.Read(n, record)) {
        ++result.pages;
      } else {
        result.unreadable.push_back(n);
      }
      // Counted from the start of the range, so a range of fewer than 2000 records gets no yield
      // and no cancel check in this pass.
      if ((n - from + 1) % kCountYieldEvery == 0) {
        feedback.Yield();
        if (feedback.CancelRequested()) {
          // Stopped before the first page: no document is started.
          result.stopped = true;
          // The readable total is not known yet, so the whole range stands in for it and the
          // report reads like " 0 of 5000 puzzles printed". The list of unreadable numbers would
          // be incomplete and is emptied.
          result.pages = to - from + 1;
          result.unreadable.clear();
          return result;
        }
      }
    }
  }

  BoardModel page = board;
  PrintContext pageContext = context;
  RangeRecords records(context.PuzFile);
  // Ends the run from either failure point. The captures are references, so the outer result is
  // changed and a copy of it returned; pages and unreadable keep what the first pass found.
  auto fail = [&] {
    result.ok = false;
    result.error = printer.PageError();
    result.printed = 0;
    return result;
  };
  // The second condition keeps "page N of M" from passing M if more records turn out readable than
  // in the first pass, and ends the loop before trailing unreadable ones.
  for (int n = from; n <= to && result.printed < result.pages; ++n) {
    PuzzleRecord record;
    if (!records.Read(n, record)) continue;
    ApplyPuzzleRecord(page, record);
    // The banner shows the number in the file, which differs from the page number when the range
    // starts later or records are skipped: puzzle 7 may be on page 3.
    pageContext.PuzNo = n;
    DrawPuzzlePage(printer, page, pageContext, result.printed + 1, result.pages);
    ++result.printed;
    if (!printer.NewPage()) return fail();
    feedback.Status(RangeProgressText(n, result.printed, result.pages));
    feedback.Yield();
    // A cancel that arrives after the last page is ignored, so a complete run is not reported as
    // stopped. Leaving by break still reaches EndDoc, which finishes the pages made.
    if (result.printed < result.pages && feedback.CancelRequested()) {
      result.stopped = true;
      break;
    }
  }
  if (!printer.EndDoc()) return fail();
  return result;
}

std::string PuzzlesPrintedMessage(int printed) { return BlankLed(printed) + " puzzles printed"; }

std::string PuzzlesPrintedOfMessage(int printed, int pages) {
  return BlankLed(printed) + " of " + NumText(pages) + " puzzles printed";
}

// No blank follows "puzzle" because BlankLed brings its own: "Printing puzzle 7, page 3 of 10
// (Escape stops)".
std::string RangeProgressText(int puzzle, int page, int pages) {
  return "Printing puzzle" + BlankLed(puzzle) + ", " + PageNumberText(page, pages) + " (Escape stops)";
}

std::string PrintedToFileMessage(const std::string& what, const std::string& pdfFile) {
  return what + " printed to file:\r\n" + pdfFile;
}

// The ok flag is not looked at: a failed run would read " 0 puzzles printed", so failures need
// PrintFailedMessage.
std::string RangePrintedMessage(const RangePrintResult& result, const std::string& pdfFile) {
  const std::string count = result.stopped ? PuzzlesPrintedOfMessage(result.printed, result.pages)
                                           : PuzzlesPrintedMessage(result.printed);
  return pdfFile.empty() ? count : count + " to file:\r\n" + pdfFile;
}

std::string PrintFailedMessage(const std::string& what, const std::string& reason) {
  return "The " + what + " could not be printed:\r\n" + reason;
}

}  // namespace qv

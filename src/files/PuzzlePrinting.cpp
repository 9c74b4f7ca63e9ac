// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PuzzlePrinting.h"

#include "board/PuzzleRecord.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace qv {

bool PrintPuzzleAndSolution(DrawSurface& printer, const BoardModel& board,
                            const PrintContext& context, std::string* error) {
  RenderPuzzle(printer, board, context, kPageX0, kPagePuzzleY0, kRenderPuzzle);
  RenderPuzzle(printer, board, context, kPageX0, kPageSolutionY0, kRenderSolution);
  if (printer.EndDoc()) return true;
  if (error) *error = printer.PageError();
  return false;
}

RangePrintResult PrintPuzzleRange(DrawSurface& printer, const BoardModel& board,
                                  const PrintContext& context, int first, int last, int puzCount,
                                  Feedback& feedback) {
  RangePrintResult result;
  BoardModel page = board;
  PrintContext pageContext = context;
  // One pass through the file: the lines before the range are passed over,
  // then each puzzle of the range is read in turn.
  LineReader reader(context.PuzFile);
  int lineNo = 0;
  auto fail = [&] {
    result.ok = false;
    result.error = printer.PageError();
    result.printed = 0;
    return result;
  };
  for (int n = first < 1 ? 1 : first; n <= last && n <= puzCount; ++n) {
    bool read = reader.IsOpen();
    while (read && lineNo < n - 1) {
      read = reader.SkipLine();
      if (read) ++lineNo;
    }
    std::string line;
    PuzzleRecord record;
    read = read && reader.ReadLine(line);
    if (read) ++lineNo;
    if (read && ParsePuzzleRecord(line, record)) {
      ApplyPuzzleRecord(page, record);
      pageContext.PuzNo = n;
      RenderPuzzle(printer, page, pageContext, kPageX0, kPagePuzzleY0, kRenderPuzzle);
      RenderPuzzle(printer, page, pageContext, kPageX0, kRangePageSolutionY0, kRenderSolution);
      ++result.printed;
    } else {
      result.unreadable.push_back(n);
    }
    if (!printer.NewPage()) return fail();
    feedback.Yield();
  }
  if (!printer.EndDoc()) return fail();
  return result;
}

std::string PuzzlesPrintedMessage(int printed) { return BlankLed(printed) + " puzzles printed"; }

std::string PrintedToFileMessage(const std::string& what, const std::string& pdfFile) {
  return what + " printed to file:\r\n" + pdfFile;
}

std::string RangePrintedMessage(int printed, const std::string& pdfFile) {
  const std::string count = PuzzlesPrintedMessage(printed);
  return pdfFile.empty() ? count : count + " to file:\r\n" + pdfFile;
}

std::string PrintFailedMessage(const std::string& what, const std::string& reason) {
  return "The " + what + " could not be printed:\r\n" + reason;
}

}  // namespace qv

// qvtool print FILE [--range A-B] --pdf OUT.pdf: the puzzles of a puzzle
// file as the game prints them, one page per puzzle with its solution, in
// a PDF file ("-" for standard output). The PDF takes the place of an
// older one only once it is whole.
#include <QPrinter>
#include <cstdio>

#include "app/qvtool/Commands.h"
#include "app/qvtool/ExportSupport.h"
#include "app/qvtool/ToolOutput.h"
#include "board/PuzzleRecord.h"
#include "files/PrintRange.h"
#include "files/PuzzleFiles.h"
#include "files/PuzzlePrinting.h"
#include "platform/Feedback.h"
#include "platform/gui/PdfOutput.h"
#include "platform/gui/PrinterSurface.h"
#include "platform/gui/Printers.h"

namespace qvtool {

namespace {

constexpr const char* kUsage = "usage: qvtool print FILE [--range A-B] --pdf OUT.pdf\n";

// The board whose on-screen cell width places the banners: laid out for the
// first puzzle of the range, as the game would show it.
qv::BoardModel BannerBoard(const std::string& file, int first) {
  qv::BoardModel board;
  std::string line;
  qv::PuzzleRecord record;
  if (qv::ReadRecordLine(file, first, line) && qv::ParsePuzzleRecord(line, record))
    qv::ApplyPuzzleRecord(board, record);
  UseScreenCellSize(board);
  return board;
}

}  // namespace

int RunPrint(const std::vector<std::string>& args) {
  ExportArgs a;
  if (!ParseExportArgs("print", args, {"--range", "--pdf"}, {}, a) || a.positional.size() != 1 ||
      !a.Has("--pdf")) {
    std::fprintf(stderr, "%s", kUsage);
    return 2;
  }
  const std::string file = FullPath(a.positional[0]);
  const std::string pdf = a.options["--pdf"];
  int first = 1, last = 0;
  if (a.Has("--range") && !ParseRangeArgument("print", a.options["--range"], first, last)) return 2;
  qv::OutputTarget target;
  if (!CheckToolOutput("print", pdf, {{file, "the input"}}, target)) return 2;
  const int count = qv::CountPuzzles(file);
  if (count == 0) {
    std::fprintf(stderr, "qvtool print: no puzzles in %s\n", file.c_str());
    return 1;
  }
  last = count;
  if (a.Has("--range")) {
    const qv::PrintRangeCheck check = qv::CheckPrintRange(a.options["--range"], count);
    if (!check.ok) {
      std::fprintf(stderr, "qvtool print: %s: %s (the file holds %d puzzles)\n", check.message.c_str(),
                   a.options["--range"].c_str(), count);
      return 2;
    }
    first = check.first;
    last = check.last;
  }

  ExportGui gui;
  QPrinter printer(QPrinter::HighResolution);
  qv::PdfOutput output;
  std::string error;
  if (!output.Begin(printer, target, &error)) {
    std::fprintf(stderr, "qvtool print: cannot write %s: %s\n", target.Shown().c_str(), error.c_str());
    return 2;
  }
  printer.setDocName("Quilvane puzzles");
  qv::RangePrintResult result;
  {
    qv::PrinterSurface surface(printer);
    qv::Feedback quiet;
    result = qv::PrintPuzzleRange(surface, BannerBoard(file, first), ExportContext(file, 0), first, last,
                                  count, quiet);
  }
  for (int n : result.unreadable)
    std::fprintf(stderr, "qvtool print: puzzle %d of %s could not be read\n", n, file.c_str());
  if (!result.ok) {
    output.Abandon();
    std::fprintf(stderr, "qvtool print: %s\n", result.error.c_str());
    return 2;
  }
  if (!output.Finish(&error)) {
    std::fprintf(stderr, "qvtool print: cannot write %s: %s\n", target.Shown().c_str(), error.c_str());
    return 2;
  }
  std::fprintf(ReportStream(target), "%s: %d pages, puzzles %d to %d of %s\n", target.Shown().c_str(),
               result.printed, first, last < count ? last : count, file.c_str());
  return result.unreadable.empty() ? 0 : 1;
}

}  // namespace qvtool

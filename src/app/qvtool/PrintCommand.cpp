// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool print FILE [--range A-B] --pdf OUT.pdf: the puzzles of a puzzle
// file as the game prints them, one page per puzzle with its solution, in
// a PDF file.
#include <QPrinter>
#include <cstdio>

#include "app/qvtool/Commands.h"
#include "app/qvtool/ExportSupport.h"
#include "app/qvtool/FileChecks.h"
#include "app/qvtool/Help.h"
#include "board/PuzzleRecord.h"
#include "files/PrintRange.h"
#include "files/PuzzleFiles.h"
#include "files/PuzzlePrinting.h"
#include "platform/Feedback.h"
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
    return kExitUsage;
  }
  const std::string file = FullPath(a.positional[0]);
  const std::string pdf = a.options["--pdf"];
  if (!InputUsable("print", file)) return kExitFailed;
  const int count = qv::CountPuzzles(file);
  if (count == 0) {
    std::fprintf(stderr, "qvtool print: %s\n", NoPuzzleFileMessage(file).c_str());
    return kExitFailed;
  }
  int first = 1, last = count;
  if (a.Has("--range")) {
    const qv::PrintRangeCheck check = qv::CheckPrintRange(a.options["--range"], count);
    if (!check.ok) {
      std::fprintf(stderr, "qvtool print: %s: %s (the file holds %d puzzles)\n", check.message.c_str(),
                   a.options["--range"].c_str(), count);
      return kExitUsage;
    }
    first = check.first;
    last = check.last;
  }

  // Said before the printer starts, which would only fail quietly.
  if (!OutputUsable("print", pdf)) return kExitFailed;

  ExportGui gui;
  QPrinter printer(QPrinter::HighResolution);
  qv::UsePdfFile(printer, pdf);
  printer.setDocName("Quilvane puzzles");
  qv::PrinterSurface surface(printer);
  qv::Feedback quiet;
  const qv::RangePrintResult result = qv::PrintPuzzleRange(
      surface, BannerBoard(file, first), ExportContext(file, 0), first, last, count, quiet);
  if (!result.ok) {
    std::fprintf(stderr, "qvtool print: %s\n", result.error.c_str());
    return kExitFailed;
  }
  if (result.printed == 0 && !LooksLikePuzzleFile(file)) {
    // Nothing to show for it: no PDF file either.
    std::remove(pdf.c_str());
    std::fprintf(stderr, "qvtool print: %s\n", NoPuzzleFileMessage(file).c_str());
    return kExitFailed;
  }
  for (int n : result.unreadable)
    std::fprintf(stderr, "qvtool print: puzzle %d of %s could not be read\n", n, file.c_str());
  if (result.printed == 0) {
    std::remove(pdf.c_str());
    std::fprintf(stderr, "qvtool print: no puzzle of the range could be read: nothing written\n");
    return kExitFailed;
  }
  std::printf("%s: %d pages, puzzles %d to %d of %s\n", pdf.c_str(), result.printed, first,
              last < count ? last : count, file.c_str());
  return result.unreadable.empty() ? kExitOk : kExitFailed;
}

}  // namespace qvtool

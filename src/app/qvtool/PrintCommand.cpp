// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool print FILE [--range A-B] [--paper a4|letter|legal] --pdf OUT.pdf:
// the puzzles of a puzzle file as the game prints them, one page per puzzle
// with its solution, in a PDF file ("-" for standard output), on the paper
// named (the locale's paper by default). The PDF takes the place of an
// older one only once it is whole.
#include <QPrinter>
#include <cstdio>

#include "app/qvtool/Commands.h"
#include "app/qvtool/ExportSupport.h"
#include "app/qvtool/FileChecks.h"
#include "app/qvtool/Help.h"
#include "app/qvtool/ToolOutput.h"
#include "files/PrintRange.h"
#include "files/PuzzleFiles.h"
#include "files/PuzzlePrinting.h"
#include "platform/Feedback.h"
#include "platform/gui/Paper.h"
#include "platform/gui/PdfOutput.h"
#include "platform/gui/PrinterSurface.h"
#include "platform/gui/Printers.h"

namespace qvtool {

namespace {

constexpr const char* kUsage =
    "usage: qvtool print FILE [--range A-B] [--paper a4|letter|legal] --pdf OUT.pdf\n";

}  // namespace

int RunPrint(const std::vector<std::string>& args) {
  ExportArgs a;
  if (!ParseExportArgs("print", args, {"--range", "--paper", "--pdf"}, {}, a) ||
      a.positional.size() != 1 || !a.Has("--pdf")) {
    std::fprintf(stderr, "%s", kUsage);
    return kExitUsage;
  }
  const std::string file = FullPath(a.positional[0]);
  const std::string pdf = a.options["--pdf"];
  int first = 1, last = 0;
  if (a.Has("--range") && !ParseRangeArgument("print", a.options["--range"], first, last)) return kExitUsage;
  qv::OutputTarget target;
  if (const int status = ToolOutputStatus("print", pdf, {{file, "the input"}}, target)) return status;
  if (!InputUsable("print", file)) return kExitFailed;
  const int count = qv::CountPuzzles(file);
  if (count == 0) {
    std::fprintf(stderr, "qvtool print: %s\n", NoPuzzleFileMessage(file).c_str());
    return kExitFailed;
  }
  last = count;
  if (a.Has("--range")) {
    const qv::PrintRangeCheck check = qv::CheckPrintRange(a.options["--range"], count);
    if (!check.ok) {
      std::string message = check.message;
      for (size_t at; (at = message.find("\r\n")) != std::string::npos;) message.replace(at, 2, "\n  ");
      std::fprintf(stderr, "qvtool print: --range %s: %s\n", a.options["--range"].c_str(), message.c_str());
      return kExitUsage;
    }
    // A range past the end is printed up to the last puzzle, as the summary says.
    first = check.first;
    last = check.last;
  }

  ExportGui gui;
  QPageSize paper = qv::LocalePaper();
  if (a.Has("--paper") && !qv::PaperByName(a.options["--paper"], paper)) {
    std::fprintf(stderr, "qvtool print: unknown paper '%s': give a4, letter or legal\n",
                 a.options["--paper"].c_str());
    return kExitUsage;
  }
  QPrinter printer(QPrinter::HighResolution);
  qv::PdfOutput output;
  std::string error;
  if (!output.Begin(printer, target, &error)) {
    std::fprintf(stderr, "qvtool print: cannot write %s: %s\n", target.Shown().c_str(), error.c_str());
    return kExitFailed;
  }
  qv::UsePaper(printer, paper);
  printer.setDocName("Quilvane puzzles");
  qv::RangePrintResult result;
  {
    qv::PrinterSurface surface(printer);
    qv::Feedback quiet;
    result = qv::PrintPuzzleRange(surface, qv::BoardModel{}, ExportContext(file, 0), first, last, count, quiet);
  }
  if (!result.ok) {
    output.Abandon();
    std::fprintf(stderr, "qvtool print: %s\n", result.error.c_str());
    return kExitFailed;
  }
  if (result.printed == 0 && !LooksLikePuzzleFile(file)) {
    // Nothing to show for it: no PDF file either.
    output.Abandon();
    std::fprintf(stderr, "qvtool print: %s\n", NoPuzzleFileMessage(file).c_str());
    return kExitFailed;
  }
  for (int n : result.unreadable)
    std::fprintf(stderr, "qvtool print: puzzle %d of %s could not be read\n", n, file.c_str());
  if (result.printed == 0) {
    output.Abandon();
    std::fprintf(stderr, "qvtool print: no puzzle of the range could be read: nothing written\n");
    return kExitFailed;
  }
  if (!output.Finish(&error)) {
    std::fprintf(stderr, "qvtool print: cannot write %s: %s\n", target.Shown().c_str(), error.c_str());
    return kExitFailed;
  }
  std::fprintf(ReportStream(target), "%s: %d pages (%s), puzzles %d to %d of %s\n", target.Shown().c_str(),
               result.printed, paper.name().toStdString().c_str(), first, last < count ? last : count,
               file.c_str());
  return result.unreadable.empty() ? kExitOk : kExitFailed;
}

}  // namespace qvtool

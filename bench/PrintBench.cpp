// SPDX-License-Identifier: GPL-3.0-or-later
// Printing to a PDF printer: one page of a puzzle and its solution, and a
// range of 1,000 puzzles read from the shipped puzzle file, as the print
// command and "qvtool print" do it.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPrinter>
#include <cstdio>
#include <string>

#include "board/PuzzleRecord.h"
#include "files/PuzzleFiles.h"
#include "files/PuzzlePage.h"
#include "files/PuzzlePrinting.h"
#include "platform/TextFile.h"
#include "platform/gui/PrinterSurface.h"
#include "platform/gui/Printers.h"

namespace {

constexpr int kRangePuzzles = 1000;
const char* const kShipped = QV_BIN_DIR "/puzzles.txt";
const char* const kPdf = "/tmp/quilvane-bench-print.pdf";

// The first size-22 puzzle of the shipped file: the largest board.
qv::BoardModel LargestBoard() {
  qv::LineReader reader(kShipped);
  std::string line;
  qv::PuzzleRecord record;
  qv::BoardModel board;
  while (reader.ReadLine(line)) {
    // The prefix test spares the full parse for other sizes. A size-22 line that does not parse is
    // passed over and the search goes on to the next one.
    if (line.rfind("22;", 0) == 0 && qv::ParsePuzzleRecord(line, record)) {
      qv::ApplyPuzzleRecord(board, record);
      break;
    }
  }
  // With no such record in the file, or no file, this is the board as default-constructed.
  return board;
}

void BM_RenderPuzzlePage(benchmark::State& state) {
  const qv::BoardModel board = LargestBoard();
  qv::PrintContext context;
  context.PuzFile = kShipped;
  context.PuzNo = 1;
  QPrinter printer(QPrinter::HighResolution);
  qv::UsePdfFile(printer, kPdf);
  qv::PrinterSurface surface(printer);
  // All iterations draw into the one document set up above, so the time covers drawing and page
  // changes but not the making of the printer.
  for (auto _ : state) {
    qv::DrawPuzzlePage(surface, board, context, 1, 1);
    surface.NewPage();
  }
  // Ending the document falls outside the timed loop; a failure there still marks the run as an
  // error.
  if (!surface.EndDoc()) state.SkipWithError(surface.PageError().c_str());
  state.SetItemsProcessed(state.iterations());
  std::remove(kPdf);
}
BENCHMARK(BM_RenderPuzzlePage)->Unit(benchmark::kMicrosecond);

void BM_PrintRange1000(benchmark::State& state) {
  if (qv::CountPuzzles(kShipped) < kRangePuzzles) {
    state.SkipWithError("the shipped puzzle file is missing");
    return;
  }
  qv::BoardModel screen;
  qv::PrintContext context;
  context.PuzFile = kShipped;
  qv::Feedback quiet;
  for (auto _ : state) {
    // Printer and surface are made anew for each iteration, so their setup and teardown count in
    // the time, and each document goes to the same path. The surface is declared after the printer
    // it draws on and so is destroyed before it.
    QPrinter printer(QPrinter::HighResolution);
    qv::UsePdfFile(printer, kPdf);
    qv::PrinterSurface surface(printer);
    const qv::RangePrintResult r =
        qv::PrintPuzzleRange(surface, screen, context, 1, kRangePuzzles, kRangePuzzles, quiet);
    if (!r.ok || r.printed != kRangePuzzles) state.SkipWithError("the range did not print");
  }
  std::remove(kPdf);
}
BENCHMARK(BM_PrintRange1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin when the application object is built, so this must come first. A
  // value the caller has set is kept; an empty one counts as unset.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // Qt has already taken its own options out of argv, and Initialize takes out the benchmark
  // flags, so whatever is left is unknown and ends the program with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

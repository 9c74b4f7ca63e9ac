// Finding and loading the last record of a 20,000-line puzzle file, and
// counting its lines, as every step through a puzzle file does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "board/PuzzleLoader.h"
#include "files/PuzzleFiles.h"
#include "platform/TextFile.h"

namespace {

constexpr int kRecords = 20000;

// The shipped puzzle file when the build has made it, else one written here.
std::string PuzzleFile() {
  static std::string path = [] {
    std::string shipped = QV_BIN_DIR "/puzzles.txt";
    if (qv::CountPuzzles(shipped) >= kRecords) return shipped;
    std::string made = "/tmp/quilvane-bench-puzzles.txt";
    qv::LineWriter writer(made, qv::LineWriter::Mode::Replace);
    std::string record = "22;" + std::string(187, 'A') + ";";
    for (int j = 1; j <= 44; ++j) record += "WORDS,1;";
    for (int i = 0; i < kRecords; ++i) writer.WriteLine(record);
    writer.Close();
    return made;
  }();
  return path;
}

void BM_LoadLastRecord(benchmark::State& state) {
  const std::string file = PuzzleFile();
  qv::BoardModel board;
  qv::PuzzleState puzzle;
  qv::SolutionLists lists;
  puzzle.PuzCount = qv::CountPuzzles(file);
  for (auto _ : state) {
    int k = -1;
    auto outcome = qv::LoadPuzzleRecord(board, puzzle, lists, file, k, nullptr);
    if (outcome != qv::LoadOutcome::Loaded) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(board.Word[1]);
  }
}
BENCHMARK(BM_LoadLastRecord)->Unit(benchmark::kMillisecond);

void BM_CountPuzzles(benchmark::State& state) {
  const std::string file = PuzzleFile();
  for (auto _ : state) benchmark::DoNotOptimize(qv::CountPuzzles(file));
}
BENCHMARK(BM_CountPuzzles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

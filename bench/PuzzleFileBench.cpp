// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle files: finding and loading the last record of a 20,000-line file
// and counting its lines; and, on a 1,000,000-record file, qvtool check
// against `wc -l` and one step to the last puzzle after the first count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "board/PuzzleLoader.h"
#include "files/PuzzleFiles.h"
#include "platform/LineIndex.h"
#include "platform/TextFile.h"

namespace {

constexpr int kRecords = 20000;
constexpr int kBigRecords = 1000000;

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

// A scratch folder for the big file and the check output, removed at exit.
class BigFile {
 public:
  BigFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qv-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    path_ = folder_ + "/big.txt";
    // The 20,000 records over and over: the real mix of sizes.
    std::vector<std::string> lines;
    qv::ReadAllLines(PuzzleFile(), lines);
    qv::LineWriter writer(path_, qv::LineWriter::Mode::Replace);
    for (int i = 0; i < kBigRecords; ++i) writer.WriteLine(lines[static_cast<size_t>(i) % lines.size()]);
    writer.Close();
  }
  ~BigFile() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  const std::string& Path() const { return path_; }
  std::string Output() const { return folder_ + "/out.txt"; }

 private:
  std::string folder_;
  std::string path_;
};

const BigFile& Big() {
  static BigFile file;
  return file;
}

double SecondsOf(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

// qvtool check of 1,000,000 records, timed against `wc -l` on the same file
// in the same iteration. The counter "ratio" is check time / wc time; the
// goal is at most 10.
void BM_CheckMillionAgainstWc(benchmark::State& state) {
  const BigFile& big = Big();
  const std::string in = "'" + big.Path() + "'";
  const std::string out = "'" + big.Output() + "'";
  double wcTotal = 0, checkTotal = 0;
  for (auto _ : state) {
    std::remove(big.Output().c_str());
    const double wc = SecondsOf("wc -l " + in + " >/dev/null");
    const double check = SecondsOf(QV_BIN_DIR "/qvtool check " + in + " " + out + " >/dev/null");
    if (wc < 0 || check < 0) {
      state.SkipWithError("a command failed");
      break;
    }
    wcTotal += wc;
    checkTotal += check;
    state.SetIterationTime(check);
  }
  state.counters["wc_s"] = wcTotal / static_cast<double>(state.iterations());
  state.counters["check_s"] = checkTotal / static_cast<double>(state.iterations());
  state.counters["ratio"] = wcTotal > 0 ? checkTotal / wcTotal : 0;
  std::remove(big.Output().c_str());
}
BENCHMARK(BM_CheckMillionAgainstWc)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// One step to the last puzzle of a 1,000,000-record file, as the step
// button does it (count, then load), once the file has been counted; the
// goal is under 5 ms.
void BM_StepToLastOfMillion(benchmark::State& state) {
  const std::string file = Big().Path();
  qv::BoardModel board;
  qv::PuzzleState puzzle;
  qv::SolutionLists lists;
  qv::LineIndex index;
  puzzle.PuzCount = index.Count(file);
  for (auto _ : state) {
    puzzle.PuzCount = index.Count(file);
    int k = puzzle.PuzCount;
    auto outcome = qv::LoadPuzzleRecord(board, puzzle, lists, file, k, nullptr, &index);
    if (outcome != qv::LoadOutcome::Loaded) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(board.Word[1]);
  }
}
BENCHMARK(BM_StepToLastOfMillion)->Unit(benchmark::kMillisecond);

// The first count of that file, which builds the index.
void BM_FirstCountOfMillion(benchmark::State& state) {
  const std::string file = Big().Path();
  for (auto _ : state) {
    qv::LineIndex index;
    benchmark::DoNotOptimize(index.Count(file));
  }
}
BENCHMARK(BM_FirstCountOfMillion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

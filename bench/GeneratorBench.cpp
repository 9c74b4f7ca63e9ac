// Puzzle generation speed: one puzzle per board size with the indexed and
// the plain inside check, a batch of 2000 size-17 puzzles on two threads,
// and reading a large word list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "creation/BatchGenerator.h"
#include "creation/DictionaryFile.h"
#include "creation/Generator.h"
#include "creation/MeaningLookup.h"
#include "creation/WordStore.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

namespace {

const char* kSystemWordList = "/usr/share/dict/american-english";

// The shipped dictionary and meanings when the data step has made them,
// else a dictionary of the system word list's words of 3 to 6 letters a-z
// (upper-cased) with made-up meanings.
class BenchData {
 public:
  BenchData() {
    const std::string dict = std::string(QV_BIN_DIR) + "/english3.txt";
    const std::string meanings = std::string(QV_BIN_DIR) + "/mean3456.txt";
    qv::Feedback quiet;
    if (qv::ReadDictionary(store_, dict, quiet) && qv::ReadMeanings(store_, meanings, quiet)) {
      source_ = "shipped english3.txt";
      return;
    }
    std::vector<std::string> lines, words, clues;
    qv::ReadAllLines(kSystemWordList, lines);
    for (const auto& line : lines) {
      if (line.size() < 3 || line.size() > 6) continue;
      if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; })) continue;
      std::string w = line;
      for (char& c : w) c = static_cast<char>(c - 'a' + 'A');
      words.push_back(w);
      clues.push_back(w + ":clue for " + w);
    }
    std::sort(clues.begin(), clues.end());
    const std::string folder = std::filesystem::temp_directory_path().string();
    const std::string dictTemp = folder + "/qv-bench-dict.txt";
    const std::string meaningsTemp = folder + "/qv-bench-meanings.txt";
    qv::WriteAllLinesAtomic(dictTemp, words);
    qv::WriteAllLinesAtomic(meaningsTemp, clues);
    qv::ReadDictionary(store_, dictTemp, quiet);
    qv::ReadMeanings(store_, meaningsTemp, quiet);
    std::remove(dictTemp.c_str());
    std::remove(meaningsTemp.c_str());
    source_ = "system word list";
  }
  const qv::WordStore& Store() const { return store_; }
  const std::string& Source() const { return source_; }

 private:
  qv::WordStore store_;
  std::string source_;
};

const BenchData& Data() {
  static const BenchData data;
  return data;
}

// Counts the passes so the figures can be read per pass as well.
struct PassCounter : qv::Feedback {
  long passes = 0;
  void Status(const std::string& text) override {
    if (text.size() == 9 && text == "Reset ...") ++passes;
  }
};

// Iteration i makes the puzzle of seed i from the lists in file order, so
// both checks make exactly the same puzzles.
void GenerateOne(benchmark::State& state, qv::InsideCheck check) {
  const qv::WordStore& base = Data().Store();
  qv::WordStore store = base;
  store.Check = check;
  qv::BoardModel board;
  board.BoardSize = static_cast<int>(state.range(0));
  qv::LayoutBoard(board);
  qv::RandomSource random;
  PassCounter counter;
  long made = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int n = 3; n <= 6; ++n) *store.WordsOfLength(n) = *base.WordsOfLength(n);
    random.Seed(static_cast<uint64_t>(made));
    state.ResumeTiming();
    const qv::GenerateResult result = qv::GeneratePuzzle(board, store, random, counter);
    if (!result.ok) {
      state.SkipWithError(result.message.c_str());
      return;
    }
    ++made;
  }
  state.counters["passes/puzzle"] = static_cast<double>(counter.passes) / std::max(1L, made);
  state.SetLabel(Data().Source());
}

void BM_GeneratePuzzle(benchmark::State& state) { GenerateOne(state, qv::InsideCheck::Indexed); }
void BM_GeneratePuzzleLiteralCheck(benchmark::State& state) {
  GenerateOne(state, qv::InsideCheck::Literal);
}

BENCHMARK(BM_GeneratePuzzle)->Arg(7)->Arg(10)->Arg(17)->Arg(22)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratePuzzleLiteralCheck)
    ->Arg(7)
    ->Arg(10)
    ->Arg(17)
    ->Arg(22)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void BM_GenerateRecords2000Size17(benchmark::State& state) {
  const qv::WordStore& store = Data().Store();
  const int jobs = static_cast<int>(state.range(0));
  uint64_t seed = 1;
  for (auto _ : state) {
    qv::Feedback quiet;
    std::string error;
    const auto records = qv::GenerateRecords(store, 17, 2000, seed++, jobs, quiet, &error);
    if (records.size() != 2000) {
      state.SkipWithError(error.c_str());
      return;
    }
    benchmark::DoNotOptimize(records.data());
  }
  state.SetLabel(Data().Source());
}
BENCHMARK(BM_GenerateRecords2000Size17)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_ReadDictionary(benchmark::State& state) {
  for (auto _ : state) {
    qv::WordStore store;
    qv::Feedback quiet;
    if (!qv::ReadDictionary(store, kSystemWordList, quiet)) {
      state.SkipWithError("no system word list");
      return;
    }
    benchmark::DoNotOptimize(store.List6.data());
  }
}
BENCHMARK(BM_ReadDictionary)->Unit(benchmark::kMillisecond);

// Counting the lines of the same file, for comparison with the read.
void BM_CountLines(benchmark::State& state) {
  for (auto _ : state) {
    qv::LineReader reader(kSystemWordList);
    long lines = 0;
    std::string line;
    while (reader.ReadLine(line)) ++lines;
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_CountLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

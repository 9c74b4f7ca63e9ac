// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle generation speed: one puzzle per board size with the indexed and
// the plain inside check, the same against the Python model of the
// algorithm (run with /usr/bin/python3), one puzzle per size with the
// benchmark dictionary of real words (LargeDictionary.h), a batch of 2000
// size-17 puzzles on two threads, a themed size-22 puzzle with three given
// words, grading the shipped puzzles, and reading a large word list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LargeDictionary.h"

#include "board/BoardModel.h"
#include "creation/BatchGenerator.h"
#include "creation/DictionaryFile.h"
#include "creation/Generator.h"
#include "creation/MeaningLookup.h"
#include "creation/ThemeWords.h"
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

// The seed of the Python model's runs and of the generator's runs beside it.
constexpr uint64_t kModelSeed = 1;

// Counts the passes so the figures can be read per pass as well.
struct PassCounter : qv::Feedback {
  long passes = 0;
  void Status(const std::string& text) override {
    if (text.size() == 9 && text == "Reset ...") ++passes;
  }
};

// Puzzles one after another on a board of the benchmark's size (its
// argument), counting the passes. With seedEach, iteration i makes the
// puzzle of seed i, so that runs with either inside check make exactly the
// same puzzles; else one random source seeded like the model serves them
// all, as the create command does.
void MakePuzzles(benchmark::State& state, const qv::WordStore& store, bool seedEach) {
  qv::BoardModel board;
  board.BoardSize = static_cast<int>(state.range(0));
  qv::LayoutBoard(board);
  qv::RandomSource random(kModelSeed);
  PassCounter counter;
  long made = 0;
  for (auto _ : state) {
    if (seedEach) random.Seed(static_cast<uint64_t>(made));
    const qv::GenerateResult result = qv::GeneratePuzzle(board, store, random, counter);
    if (!result.ok) {
      state.SkipWithError(result.message.c_str());
      return;
    }
    ++made;
  }
  state.counters["passes/puzzle"] = static_cast<double>(counter.passes) / std::max(1L, made);
}

void GenerateOne(benchmark::State& state, qv::InsideCheck check) {
  qv::WordStore store = Data().Store();
  store.Check = check;
  MakePuzzles(state, store, true);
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

// The Python model of the generator (passes, attempts and the prefix check,
// without naming the words or choosing clues) on the same dictionary with
// the same seed: its seconds per puzzle over ModelPuzzles(size) puzzles, or
// -1 when it cannot be run.
int ModelPuzzles(int size) { return size <= 10 ? 400 : 100; }

double ModelSecondsPerPuzzle(const std::string& dict, int size) {
  if (!std::filesystem::exists(QV_GENMODEL)) return -1;
  const std::string command = "/usr/bin/python3 '" + std::string(QV_GENMODEL) + "' '" + dict + "' " +
                              std::to_string(size) + " " + std::to_string(ModelPuzzles(size)) +
                              " " + std::to_string(kModelSeed) + " 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  std::array<char, 256> line{};
  std::string last;
  while (std::fgets(line.data(), line.size(), pipe))
    if (line[0] != '\n') last = line.data();
  const bool ok = pclose(pipe) == 0 && !last.empty();
  return ok ? std::strtod(last.c_str(), nullptr) : -1;
}

// The generator against the model, their runs taken in short turns (model,
// generator, model, generator, ...) so that each pair meets the same spell
// of a busy machine; the middle figure of the turns is kept. The generator
// makes puzzles one after another from one random source seeded like the
// model, on the shipped dictionary, as the create command makes them. The
// time shown is ours per puzzle (middle turn); x_model = the model's time
// per puzzle / ours, the middle of the turns' ratios.
constexpr int kModelTurns = 5;
constexpr double kGeneratorTurnSeconds = 1.0;

double Middle(std::vector<double> figures) {
  std::sort(figures.begin(), figures.end());
  return figures[figures.size() / 2];
}

void BM_VersusPythonModel(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  if (Data().Source() != "shipped english3.txt") {
    state.SkipWithError("the shipped dictionary has not been built");
    return;
  }
  const qv::WordStore& store = Data().Store();
  qv::BoardModel board;
  board.BoardSize = size;
  qv::LayoutBoard(board);
  qv::RandomSource random(kModelSeed);
  qv::Feedback quiet;
  for (auto _ : state) {
    std::vector<double> model, ours, ratios;
    for (int turn = 0; turn < kModelTurns; ++turn) {
      model.push_back(ModelSecondsPerPuzzle(std::string(QV_BIN_DIR) + "/english3.txt", size));
      if (model.back() <= 0) {
        state.SkipWithError("the Python model " QV_GENMODEL " could not be run");
        return;
      }
      long made = 0;
      double seconds = 0;
      const auto start = std::chrono::steady_clock::now();
      while (seconds < kGeneratorTurnSeconds) {
        const qv::GenerateResult result = qv::GeneratePuzzle(board, store, random, quiet);
        if (!result.ok) {
          state.SkipWithError(result.message.c_str());
          return;
        }
        ++made;
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }
      ours.push_back(seconds / static_cast<double>(made));
      ratios.push_back(model.back() / ours.back());
    }
    state.SetIterationTime(Middle(ours));
    state.counters["model_ms"] = Middle(model) * 1000;
    state.counters["x_model"] = Middle(ratios);
    state.counters["x_model_lowest"] = *std::min_element(ratios.begin(), ratios.end());
  }
}
BENCHMARK(BM_VersusPythonModel)
    ->Arg(7)
    ->Arg(22)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

// The benchmark dictionary of real words of LargeDictionary.h with made-up
// meanings, read through the game's own readers.
class LargeData {
 public:
  LargeData() {
    const auto words = qvbench::BenchmarkDictionaryWords();
    label_ = qvbench::BenchmarkDictionaryLabel(words.size());
    const std::string folder = std::filesystem::temp_directory_path().string();
    const std::string dict = folder + "/qv-bench-large-dict.txt";
    const std::string meanings = folder + "/qv-bench-large-meanings.txt";
    qv::Feedback quiet;
    ok_ = words.size() >= qvbench::kBenchmarkDictionaryMinimum &&
          qv::WriteAllLinesAtomic(dict, words) &&
          qv::WriteAllLinesAtomic(meanings, qvbench::MadeUpMeanings(words)) &&
          qv::ReadDictionary(store_, dict, quiet) && qv::ReadMeanings(store_, meanings, quiet);
    std::remove(dict.c_str());
    std::remove(meanings.c_str());
  }
  bool Ok() const { return ok_; }
  const qv::WordStore& Store() const { return store_; }
  const std::string& Label() const { return label_; }

 private:
  qv::WordStore store_;
  std::string label_;
  bool ok_ = false;
};

const LargeData& Large() {
  static const LargeData data;
  return data;
}

// Puzzles one after another with the benchmark dictionary of real words.
void BM_GeneratePuzzleLargeDictionary(benchmark::State& state) {
  if (!Large().Ok()) {
    state.SkipWithError("the insane word lists are missing (tools/setup-deps.sh installs them)");
    return;
  }
  MakePuzzles(state, Large().Store(), false);
  state.SetLabel(Large().Label());
}
BENCHMARK(BM_GeneratePuzzleLargeDictionary)
    ->Arg(7)
    ->Arg(10)
    ->Arg(17)
    ->Arg(22)
    ->Unit(benchmark::kMillisecond);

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

// A themed puzzle of 22 hexagons round three given words, as the window's
// Create with words... and qvtool generate --with make one: each puzzle
// from a seed of its own; the time is the middle of kThemedPuzzles puzzles.
// The first themed puzzle of a store also makes the store's index of the
// letter sets its six-letter words hold: first_ms is that puzzle's time.
constexpr int kThemedPuzzles = 41;

void BM_ThemedPuzzle22ThreeWords(benchmark::State& state) {
  const std::vector<std::string> words = {"PLANET", "MOON", "STARS"};
  qv::WordStore store = Data().Store();
  qv::Feedback quiet;
  uint64_t seed = 1;
  for (auto _ : state) {
    store.List6Subsets.reset();
    std::vector<double> ms;
    for (int i = 0; i < kThemedPuzzles; ++i) {
      qv::BoardModel board;
      board.BoardSize = 22;
      qv::LayoutBoard(board);
      qv::RandomSource random(seed++);
      const auto start = std::chrono::steady_clock::now();
      const qv::GenerateResult result = qv::GenerateThemedPuzzle(board, store, words, random, quiet);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      if (!result.ok) {
        state.SkipWithError(result.message.c_str());
        return;
      }
    }
    state.counters["first_ms"] = ms.front();
    std::sort(ms.begin(), ms.end());
    state.SetIterationTime(ms[ms.size() / 2] / 1000);
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["max_ms"] = ms.back();
  }
  state.SetLabel(Data().Source() + ", PLANET MOON STARS");
}
BENCHMARK(BM_ThemedPuzzle22ThreeWords)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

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

// SPDX-License-Identifier: GPL-3.0-or-later
// The progress file at its largest, 1,000 puzzles: keeping the letters of
// the puzzle being left (the file written anew, through a temporary file
// flushed to disk), and finding a puzzle's letters, with the file as last
// read and after another run of the game changed it. And a file as large
// as is read at all, of some 60,000 short lines, read at start-up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "files/Progress.h"
#include "platform/TextFile.h"

namespace {

constexpr int kEntries = 1000;
const std::string kLetters = std::string(186, '.') + "A";  // a 22-board: 11 x 17

class FullProgressFile {
 public:
  FullProgressFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qv-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    path_ = qv::ProgressFilePath(folder_ + "/");
    std::vector<std::string> lines{qv::kProgressHeader};
    for (int i = 1; i <= kEntries; ++i)
      lines.push_back(qv::RecordDigest(std::to_string(i)) + " " + std::to_string(i) + " " + kLetters +
                      " /home/player/puzzles/puzzles.txt");
    qv::WriteAllLinesAtomic(path_, lines);
  }
  ~FullProgressFile() { std::filesystem::remove_all(folder_); }
  const std::string& Path() const { return path_; }
  static qv::PuzzleKey Key(int i) {
    return {"/home/player/puzzles/puzzles.txt", i, qv::RecordDigest(std::to_string(i))};
  }

 private:
  std::string folder_;
  std::string path_;
};

void BM_KeepTheLettersOfThePuzzleLeft(benchmark::State& state) {
  FullProgressFile file;
  qv::ProgressFile progress(file.Path());
  int i = 0;
  for (auto _ : state) {
    // Each time other letters, so that the file is written.
    std::string letters = kLetters;
    letters[static_cast<size_t>(i % 186)] = 'B';
    benchmark::DoNotOptimize(progress.Keep(FullProgressFile::Key(1 + i % kEntries), letters));
    ++i;
  }
}
BENCHMARK(BM_KeepTheLettersOfThePuzzleLeft)->Unit(benchmark::kMillisecond);

void BM_FindTheLettersOfAPuzzleLoaded(benchmark::State& state) {
  FullProgressFile file;
  qv::ProgressFile progress(file.Path());
  progress.Count();
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(progress.Find(FullProgressFile::Key(1 + i++ % kEntries)));
}
BENCHMARK(BM_FindTheLettersOfAPuzzleLoaded)->Unit(benchmark::kMicrosecond);

void BM_FindAfterAnotherRunChangedTheFile(benchmark::State& state) {
  FullProgressFile file;
  qv::ProgressFile mine(file.Path()), theirs(file.Path());
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string letters = kLetters;
    letters[static_cast<size_t>(i % 186)] = 'C';
    theirs.Keep(FullProgressFile::Key(1 + i % kEntries), letters);
    state.ResumeTiming();
    benchmark::DoNotOptimize(mine.Find(FullProgressFile::Key(1 + i % kEntries)));
    ++i;
  }
}
BENCHMARK(BM_FindAfterAnotherRunChangedTheFile)->Unit(benchmark::kMillisecond);

// A file at the size cap of the shortest lines an entry can have, each of
// another puzzle slot: what start-up reads before the first puzzle shows.
void BM_ReadAFileAtItsSizeCap(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "qv-bench-XXXXXX").string();
  const std::string folder = mkdtemp(pattern.data()) ? pattern : ".";
  const std::string path = qv::ProgressFilePath(folder + "/");
  std::string bytes = std::string(qv::kProgressHeader) + "\r\n";
  long lines = 0;
  for (;; ++lines) {
    const std::string line = qv::RecordDigest(std::to_string(lines)) + " " + std::to_string(lines + 1) + " A /p\r\n";
    if (static_cast<long long>(bytes.size() + line.size()) > qv::ProgressFileSizeCap()) break;
    bytes += line;
  }
  qv::WriteWholeFile([&] {
    qv::OutputTarget target;
    qv::ExamineOutput(path, target, nullptr);
    return target;
  }(), bytes);
  for (auto _ : state) {
    qv::ProgressFile progress(path);
    benchmark::DoNotOptimize(progress.Count());
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["bytes"] = static_cast<double>(bytes.size());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ReadAFileAtItsSizeCap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

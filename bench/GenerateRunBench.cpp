// SPDX-License-Identifier: GPL-3.0-or-later
// `qvtool generate` as a whole program, one job, against the Python model of
// the generator (run with the system's /usr/bin/python3) on the shipped
// dictionary, their runs taken in turns so that each pair meets the same
// spell of a busy machine.
//
// Ours per puzzle is (time of a run of COUNT puzzles - time of a run of one)
// / (COUNT - 1): the reading of the word data and the start of the program
// are left out, the writing of the records and the progress are in. The
// time shown is ours (middle turn); x_model = the model's time per puzzle /
// ours, the middle of the turns' ratios; sys_share = the share of our run's
// processor time spent in the kernel.
//
// QV_QVTOOL_BEFORE=PATH measures another build's qvtool (an older one, say)
// with the same figures in the same run, each of its turns beside ours.
//
// And `qvtool grade` of the shipped puzzles as a whole program.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr int kTurns = 5;
constexpr uint64_t kSeed = 1;

std::string Qvtool(bool before = false) {
  if (!before) return std::string(QV_BIN_DIR) + "/qvtool";
  const char* other = std::getenv("QV_QVTOOL_BEFORE");
  return other && *other ? other : std::string();
}

struct RunTimes {
  double wall = -1;
  double user = 0;
  double sys = 0;
};

// Runs argv to its end with stdout and stderr to /dev/null (or stdout to
// `out`): wall time and the child's processor times.
RunTimes Run(const std::vector<std::string>& argv, const std::string& out = "/dev/null") {
  RunTimes times;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return times;
  if (pid == 0) {
    std::FILE* o = std::freopen(out.c_str(), "w", stdout);
    std::FILE* e = std::freopen("/dev/null", "w", stderr);
    if (!o || !e) _exit(127);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return times;
  times.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  times.user = static_cast<double>(usage.ru_utime.tv_sec) + usage.ru_utime.tv_usec * 1e-6;
  times.sys = static_cast<double>(usage.ru_stime.tv_sec) + usage.ru_stime.tv_usec * 1e-6;
  return times;
}

RunTimes Generate(const std::string& qvtool, int size, int count) {
  const std::string out = (std::filesystem::temp_directory_path() / "qv-bench-run.txt").string();
  std::filesystem::remove(out);
  const RunTimes t = Run({qvtool, "generate", "--size", std::to_string(size), "--count",
                          std::to_string(count), "--jobs", "1", "--seed", std::to_string(kSeed),
                          "--out", out});
  std::filesystem::remove(out);
  return t;
}

// The model's own figure: seconds per puzzle on its last line.
double ModelSecondsPerPuzzle(int size, int count) {
  const std::string out = (std::filesystem::temp_directory_path() / "qv-bench-model.txt").string();
  const RunTimes t = Run({kPython, QV_GENMODEL, std::string(QV_BIN_DIR) + "/english3.txt",
                          std::to_string(size), std::to_string(count), std::to_string(kSeed)},
                         out);
  double seconds = -1;
  if (t.wall > 0) {
    std::FILE* f = std::fopen(out.c_str(), "r");
    std::array<char, 256> line{};
    while (f && std::fgets(line.data(), line.size(), f))
      if (line[0] != '\n') seconds = std::strtod(line.data(), nullptr);
    if (f) std::fclose(f);
  }
  std::filesystem::remove(out);
  return seconds;
}

double Middle(std::vector<double> figures) {
  std::sort(figures.begin(), figures.end());
  return figures[figures.size() / 2];
}

void BM_GenerateOneJobVersusModel(benchmark::State& state) {
  const int size = static_cast<int>(state.range(0));
  const int count = static_cast<int>(state.range(1));
  const std::string qvtool = Qvtool(state.range(2) != 0);
  if (qvtool.empty()) {
    state.SkipWithError("QV_QVTOOL_BEFORE names no other qvtool");
    return;
  }
  const int modelCount = size <= 10 ? 400 : 100;
  if (!std::filesystem::exists(QV_GENMODEL) || !std::filesystem::exists(kPython)) {
    state.SkipWithError("no Python model or no /usr/bin/python3");
    return;
  }
  for (auto _ : state) {
    std::vector<double> ours, ratios, sysShare;
    double model = 0;
    for (int turn = 0; turn < kTurns; ++turn) {
      model = ModelSecondsPerPuzzle(size, modelCount);
      const RunTimes one = Generate(qvtool, size, 1);
      const RunTimes many = Generate(qvtool, size, count);
      if (model <= 0 || one.wall <= 0 || many.wall <= 0) {
        state.SkipWithError(("could not run " + qvtool + " or the model").c_str());
        return;
      }
      ours.push_back((many.wall - one.wall) / (count - 1));
      ratios.push_back(model / ours.back());
      sysShare.push_back(many.sys / std::max(1e-9, many.user + many.sys));
    }
    state.SetIterationTime(Middle(ours));
    state.counters["x_model"] = Middle(ratios);
    state.counters["sys_share"] = Middle(sysShare);
    state.counters["model_ms"] = model * 1000;
  }
  state.SetLabel(qvtool + ", model on " + kPython);
}
// Arguments: size, count, 0 for this build's qvtool or 1 for QV_QVTOOL_BEFORE's.
BENCHMARK(BM_GenerateOneJobVersusModel)
    ->Args({7, 40000, 1})
    ->Args({7, 40000, 0})
    ->Args({22, 3000, 1})
    ->Args({22, 3000, 0})
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(1);

// qvtool grade of the shipped puzzles, the whole program: reading the
// dictionary and the commonness data, grading every record, printing.
void BM_QvtoolGradeShippedPuzzles(benchmark::State& state) {
  const std::string puzzles = std::string(QV_BIN_DIR) + "/puzzles.txt";
  for (auto _ : state) {
    std::vector<double> runs;
    for (int i = 0; i < kTurns; ++i) {
      const RunTimes t = Run({Qvtool(), "grade", puzzles});
      if (t.wall <= 0) {
        state.SkipWithError("qvtool grade failed");
        return;
      }
      runs.push_back(t.wall);
    }
    state.SetIterationTime(Middle(runs));
  }
  state.SetLabel(puzzles);
}
BENCHMARK(BM_QvtoolGradeShippedPuzzles)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();

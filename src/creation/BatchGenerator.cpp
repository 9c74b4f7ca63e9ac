// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/BatchGenerator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "board/BoardModel.h"
#include "board/PuzzleRecord.h"
#include "creation/Generator.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace qv {

namespace {

constexpr auto kProgressInterval = std::chrono::milliseconds(50);
// More threads than this only add waiting.
constexpr int kMaxJobs = 64;

// What the workers share with the calling thread.
struct BatchState {
  std::mutex mutex;
  std::condition_variable changed;
  std::atomic<int> next{0};
  std::atomic<bool> stop{false};
  int done = 0;         // guarded by mutex
  int running = 0;      // workers still running, guarded by mutex
  int failedIndex = -1; // lowest failed puzzle, guarded by mutex
  std::string failure;
};

// A worker's view: silent, and cancelled as soon as the batch stops.
class StopFeedback : public Feedback {
 public:
  explicit StopFeedback(const std::atomic<bool>& stop) : stop_(stop) {}
  bool CancelRequested() override { return stop_.load(std::memory_order_relaxed); }

 private:
  const std::atomic<bool>& stop_;
};

// Every worker reads the one store and its tables; it keeps only its own
// board, random source and the generator's order state.
void RunWorker(const WordStore& base, const SearchTables& tables, const BoardModel& layout,
               int count, uint64_t seed, std::vector<std::string>& records, BatchState& state) {
  std::string failure;
  int failedIndex = -1;
  try {
    StopFeedback feedback(state.stop);
    GenerateOptions options;
    options.tables = &tables;
    for (;;) {
      const int i = state.next.fetch_add(1);
      if (i >= count || state.stop.load()) break;
      BoardModel board = layout;
      RandomSource random(PuzzleSeed(seed, i));
      const GenerateResult result = GeneratePuzzle(board, base, random, feedback, options);
      if (!result.ok) {
        if (!state.stop.load()) {
          failure = result.message;
          failedIndex = i;
        }
        break;
      }
      records[i] = FormatPuzzleRecord(board);
      std::lock_guard<std::mutex> lock(state.mutex);
      ++state.done;
      state.changed.notify_all();
    }
  } catch (const std::exception& e) {
    failure = std::string("Puzzle creation failed: ") + e.what();
    failedIndex = count;
  }
  std::lock_guard<std::mutex> lock(state.mutex);
  if (failedIndex >= 0) {
    state.stop = true;
    if (state.failedIndex < 0 || failedIndex < state.failedIndex) {
      state.failedIndex = failedIndex;
      state.failure = failure;
    }
  }
  --state.running;
  state.changed.notify_all();
}

}  // namespace

uint64_t PuzzleSeed(uint64_t seed, int index) {
  return MixBits(seed + kGoldenStep * (static_cast<uint64_t>(index) + 1));
}

std::vector<std::string> GenerateRecords(const WordStore& base, int size, int count, uint64_t seed,
                                         int jobs, Feedback& progress, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::vector<std::string>();
  };
  if (error) error->clear();
  if (!IsBoardSize(size)) return fail("There is no board of " + NumText(size) + " hexagons");
  if (count <= 0) return {};
  BoardModel layout;
  layout.BoardSize = size;
  LayoutBoard(layout);
  const std::string refusal = CheckWordLists(layout, base);
  if (!refusal.empty()) return fail(refusal);

  if (jobs <= 0) jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  jobs = std::min({jobs, count, kMaxJobs});

  const SearchTables tables(base);
  std::vector<std::string> records(static_cast<size_t>(count));
  BatchState state;
  state.running = jobs;
  std::vector<std::thread> workers;
  workers.reserve(static_cast<size_t>(jobs));
  for (int w = 0; w < jobs; ++w)
    workers.emplace_back(RunWorker, std::cref(base), std::cref(tables), std::cref(layout), count,
                         seed, std::ref(records), std::ref(state));

  bool cancelled = false;
  int reported = -1;
  for (;;) {
    int done = 0;
    bool running = true;
    {
      std::unique_lock<std::mutex> lock(state.mutex);
      state.changed.wait_for(lock, kProgressInterval);
      done = state.done;
      running = state.running > 0;
    }
    if (done != reported) {
      progress.Status(NumText(done));
      reported = done;
    }
    if (!running) break;
    progress.Yield();
    if (!cancelled && progress.CancelRequested()) {
      cancelled = true;
      state.stop = true;
    }
  }
  for (auto& worker : workers) worker.join();

  if (state.failedIndex >= 0) return fail(state.failure);
  if (cancelled && reported < count) return fail("Puzzle creation cancelled");
  return records;
}

}  // namespace qv

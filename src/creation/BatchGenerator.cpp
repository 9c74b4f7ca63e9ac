// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/BatchGenerator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "board/PuzzleRecord.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace qv {

namespace {

// The progress is told at most this often, and a cancel is seen this soon.
constexpr auto kProgressInterval = std::chrono::milliseconds(100);
// More threads than this only add waiting.
constexpr int kMaxJobs = 64;
// Records held ahead of the last one handed on, per worker (and at least
// kMinWindow): enough that the workers rarely wait for the calling thread,
// few enough that the memory does not grow with the count.
constexpr int kWindowPerJob = 64;
constexpr int kMinWindow = 256;

// One place of the window: the record of puzzle `index` once it is made.
struct Slot {
  std::string record;
  std::atomic<long long> index{-1};
};

// What the workers share with the calling thread.
struct BatchState {
  explicit BatchState(int window) : places(static_cast<size_t>(window)), window(window) {}

  std::vector<Slot> places;
  const int window;
  std::atomic<int> next{0};
  std::atomic<bool> stop{false};
  // Records handed on so far; a worker may make puzzle i once i < consumed + window.
  std::atomic<long long> consumed{0};
  std::atomic<bool> wakeAsked{false};  // a worker found the window half full
  std::atomic<int> waitingWorkers{0};

  std::mutex mutex;
  std::condition_variable wake;   // the calling thread sleeps on it
  std::condition_variable space;  // workers wait on it for room in the window
  int running = 0;       // workers still running, guarded by mutex
  int failedIndex = -1;  // lowest failed puzzle, guarded by mutex
  std::string failure;

  void WakeCaller() {
    std::lock_guard<std::mutex> lock(mutex);
    wake.notify_one();
  }
};

// A worker's view: silent, and cancelled as soon as the batch stops.
class StopFeedback : public Feedback {
 public:
  explicit StopFeedback(const std::atomic<bool>& stop) : stop_(stop) {}
  bool CancelRequested() override { return stop_.load(std::memory_order_relaxed); }

 private:
  const std::atomic<bool>& stop_;
};

// Waits until puzzle i has room in the window; false when the batch stops.
bool WaitForRoom(BatchState& state, long long i) {
  if (i < state.consumed.load(std::memory_order_acquire) + state.window) return true;
  std::unique_lock<std::mutex> lock(state.mutex);
  state.waitingWorkers.fetch_add(1);
  // The caller may be asleep with a full window behind it.
  state.wakeAsked = true;
  state.wake.notify_one();
  state.space.wait(lock, [&] {
    return state.stop.load() || i < state.consumed.load(std::memory_order_acquire) + state.window;
  });
  state.waitingWorkers.fetch_sub(1);
  return !state.stop.load();
}

// One record: the puzzle of its own seed, made again from the same random
// source until `accept` takes it. "" with `failure` set when none is made.
std::string MakeRecord(PuzzleMaker& maker, const BatchOptions& options, uint64_t seed, int i,
                       Feedback& feedback, std::string& failure) {
  RandomSource random(PuzzleSeed(seed, i));
  for (int attempt = 0; attempt < std::max(1, options.maxTries); ++attempt) {
    const GenerateResult result = maker.Make(random, feedback);
    if (!result.ok) {
      failure = result.message;
      return std::string();
    }
    if (!options.accept || options.accept(maker.Board())) return FormatPuzzleRecord(maker.Board());
  }
  failure = "No puzzle of the kind asked for came out of " + NumText(options.maxTries) +
            " puzzles made for puzzle " + NumText(i + 1);
  return std::string();
}

// Every worker reads the one store and its tables; it keeps only its own
// board, random source and the generator's order state.
void RunWorker(const WordStore& base, const SearchTables& tables, const BoardModel& layout,
               const BatchOptions& options, int count, uint64_t seed, BatchState& state) {
  std::string failure;
  int failedIndex = -1;
  try {
    StopFeedback feedback(state.stop);
    GenerateOptions generate;
    generate.tables = &tables;
    if (!options.given.empty()) generate.given = &options.given;
    PuzzleMaker maker(layout, base, generate);
    for (;;) {
      const int i = state.next.fetch_add(1);
      if (i >= count || state.stop.load()) break;
      if (!WaitForRoom(state, i)) break;
      std::string record = MakeRecord(maker, options, seed, i, feedback, failure);
      if (record.empty()) {
        if (!state.stop.load()) failedIndex = i;
        break;
      }
      Slot& slot = state.places[static_cast<size_t>(i % state.window)];
      slot.record = std::move(record);
      slot.index.store(i, std::memory_order_release);
      // Half a window ahead of the calling thread: it is woken, once.
      if (i - state.consumed.load(std::memory_order_relaxed) >= state.window / 2 &&
          !state.wakeAsked.exchange(true))
        state.WakeCaller();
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
  if (--state.running == 0 || state.stop) {
    state.wake.notify_one();
    state.space.notify_all();
  }
}

// Why no puzzle of this size can be made ("" when one can); nothing is
// asked of the word lists when none is to be made.
std::string Refusal(const WordStore& base, int size, int count, BoardModel& layout) {
  if (!IsBoardSize(size)) return "There is no board of " + NumText(size) + " hexagons";
  if (count <= 0) return std::string();
  layout.BoardSize = size;
  LayoutBoard(layout);
  return CheckWordLists(layout, base);
}

// Hands on the records made, in order, from `written` on; false when the
// sink fails.
bool HandOn(BatchState& state, RecordSink& sink, long long& written, int count) {
  const long long before = written;
  bool ok = true;
  while (written < count) {
    Slot& slot = state.places[static_cast<size_t>(written % state.window)];
    if (slot.index.load(std::memory_order_acquire) != written) break;
    ok = sink.Put(slot.record);
    if (!ok) break;
    slot.record.clear();
    ++written;
  }
  if (written != before) {
    state.consumed.store(written, std::memory_order_release);
    if (state.waitingWorkers.load() > 0) {
      std::lock_guard<std::mutex> lock(state.mutex);
      state.space.notify_all();
    }
  }
  return ok && sink.RoundDone();
}

}  // namespace

uint64_t PuzzleSeed(uint64_t seed, int index) {
  return MixBits(seed + kGoldenStep * (static_cast<uint64_t>(index) + 1));
}

StreamOutcome StreamRecords(const WordStore& base, int size, int count, uint64_t seed,
                            const BatchOptions& options, RecordSink& sink, Feedback& progress) {
  StreamOutcome outcome;
  BoardModel layout;
  outcome.message = Refusal(base, size, count, layout);
  if (!outcome.message.empty()) return outcome;
  if (count <= 0) {
    outcome.ok = true;
    return outcome;
  }
  int jobs = options.jobs;
  if (jobs <= 0) jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  jobs = std::min({jobs, count, kMaxJobs});

  const SearchTables tables(base, !options.given.empty());
  auto state = std::make_unique<BatchState>(std::max(kMinWindow, kWindowPerJob * jobs));
  state->running = jobs;
  std::vector<std::thread> workers;
  workers.reserve(static_cast<size_t>(jobs));
  for (int w = 0; w < jobs; ++w)
    workers.emplace_back(RunWorker, std::cref(base), std::cref(tables), std::cref(layout),
                         std::cref(options), count, seed, std::ref(*state));

  long long written = 0;
  long long reported = -1;
  auto lastReport = std::chrono::steady_clock::now() - kProgressInterval;
  for (;;) {
    bool running = true;
    {
      std::unique_lock<std::mutex> lock(state->mutex);
      state->wake.wait_for(lock, kProgressInterval, [&] {
        return state->wakeAsked.load() || state->running == 0 || state->stop.load();
      });
      state->wakeAsked = false;
      running = state->running > 0;
    }
    if (!outcome.sinkFailed && !HandOn(*state, sink, written, count)) {
      outcome.sinkFailed = true;
      state->stop = true;
    }
    const auto now = std::chrono::steady_clock::now();
    if (written != reported && (now - lastReport >= kProgressInterval || !running)) {
      progress.Status(NumText(static_cast<long>(written)));
      reported = written;
      lastReport = now;
    }
    if (!running) break;
    progress.Yield();
    if (!outcome.cancelled && progress.CancelRequested()) {
      outcome.cancelled = true;
      state->stop = true;
      std::lock_guard<std::mutex> lock(state->mutex);
      state->space.notify_all();
    }
  }
  for (auto& worker : workers) worker.join();
  // What was made before a stop is still handed on, up to the first gap.
  if (!outcome.sinkFailed && !HandOn(*state, sink, written, count)) outcome.sinkFailed = true;
  if (written != reported) progress.Status(NumText(static_cast<long>(written)));

  outcome.written = static_cast<int>(written);
  if (outcome.sinkFailed) {
    outcome.message = "the records could not be written";
  } else if (state->failedIndex >= 0) {
    outcome.message = state->failure;
  } else if (written < count) {
    outcome.cancelled = true;
    outcome.message = "Puzzle creation cancelled";
  } else {
    outcome.ok = true;
    outcome.cancelled = false;
  }
  return outcome;
}

std::vector<std::string> GenerateRecords(const WordStore& base, int size, int count, uint64_t seed,
                                         int jobs, Feedback& progress, std::string* error) {
  class ListSink : public RecordSink {
   public:
    bool Put(std::string_view record) override {
      records.emplace_back(record);
      return true;
    }
    std::vector<std::string> records;
  } sink;
  BatchOptions options;
  options.jobs = jobs;
  const StreamOutcome outcome = StreamRecords(base, size, count, seed, options, sink, progress);
  if (error) *error = outcome.ok ? std::string() : outcome.message;
  if (!outcome.ok) return {};
  return std::move(sink.records);
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many puzzles of one size at once, spread over worker threads, handed on
// in order as they are made.
//
// Puzzle i draws from its own random source, derived from (seed, i), and
// the generator never changes the store, so the records are the same for
// any number of threads. The threads share the store and one set of search
// tables, read-only.
//
// The records go to a sink one at a time, in index order, on the calling
// thread, while the workers go on: only a window of records ahead of the
// last one handed on is ever held, so the memory stays the same whatever
// the count. The calling thread sleeps between its rounds: it wakes when
// that window is half full, when the workers are done, and at least every
// 100 ms for the progress and a cancel, never for each puzzle.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardModel.h"
#include "creation/Generator.h"
#include "creation/WordStore.h"
#include "platform/Feedback.h"

namespace qv {

// The seed of puzzle `index` of a batch started with `seed`.
uint64_t PuzzleSeed(uint64_t seed, int index);

// Where the records of a run go, in index order, on the calling thread.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  // False when the record could not be taken (a failed write): the run
  // stops, and the record counts as not written.
  virtual bool Put(std::string_view record) = 0;
  // Called at every round of the calling thread, after the records of the
  // round: a chance to pass them on (flush a file). False as Put.
  virtual bool RoundDone() { return true; }
};

struct BatchOptions {
  int jobs = 0;  // threads; 0 or less: one per core (at most 64)
  // Words every puzzle is built round (see GenerateOptions::given).
  std::vector<std::string> given;
  // A made puzzle is kept only when this accepts it (a difficulty, say);
  // else the same puzzle's random source makes another. Called on the
  // worker threads: it must only read shared data.
  std::function<bool(const BoardModel&)> accept;
  // Puzzles tried for one record before the run gives up on `accept`.
  int maxTries = 200;
};

struct StreamOutcome {
  bool ok = false;        // every puzzle was made and taken
  int written = 0;        // records the sink took, the first ones in index order
  bool cancelled = false; // stopped by the feedback's cancel
  bool sinkFailed = false;
  std::string message;    // why not ok
};

// Makes `count` puzzles of board size `size` from the base store's word
// lists and meanings and hands their records to `sink` in index order.
// `progress` is called from the calling thread only: Status with the
// number of records handed on so far (at most every 100 ms, and once at the
// end), Yield at every round, and CancelRequested polled. A cancel, a
// failed puzzle or a failed sink stops the run: the records before the
// first missing one have been handed on, none after it.
StreamOutcome StreamRecords(const WordStore& base, int size, int count, uint64_t seed,
                            const BatchOptions& options, RecordSink& sink, Feedback& progress);

// StreamRecords into a list: the record lines in index order, or an empty
// list on a refusal, a failed puzzle or a cancel, with *error (when given)
// saying why.
std::vector<std::string> GenerateRecords(const WordStore& base, int size, int count, uint64_t seed,
                                         int jobs, Feedback& progress, std::string* error);

}  // namespace qv

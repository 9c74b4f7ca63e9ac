// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Many puzzles of one size at once, spread over worker threads.
//
// Puzzle i draws from its own random source, derived from (seed, i), and
// the generator never changes the store, so the records are the same for
// any number of threads. The threads share the store and one set of search
// tables, read-only.

#include <cstdint>
#include <string>
#include <vector>

#include "creation/WordStore.h"
#include "platform/Feedback.h"

namespace qv {

// The seed of puzzle `index` of a batch started with `seed`.
uint64_t PuzzleSeed(uint64_t seed, int index);

// Generates `count` puzzles of board size `size` from the base store's word
// lists and meanings on `jobs` threads (0 or less: one per core; at most 64)
// and returns their record lines in index order. `progress` is called from
// the calling thread only: Status with the number of puzzles made so far,
// Yield while waiting, and CancelRequested polled. On a refusal, a failed puzzle or a
// cancel the result is empty and *error (when given) says why.
std::vector<std::string> GenerateRecords(const WordStore& base, int size, int count, uint64_t seed,
                                         int jobs, Feedback& progress, std::string* error);

}  // namespace qv

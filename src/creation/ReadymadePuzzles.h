// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readymade puzzle file shipped with the game: puzzles of every board
// size made by the game's own generator, mixed into one random order. The
// seeds are fixed, so the same word data always gives the same file.

#include <cstdint>
#include <string>
#include <vector>

#include "creation/WordStore.h"
#include "platform/Feedback.h"

namespace qv {

// The board sizes the readymade file holds, in the order they are made.
inline const std::vector<int> kReadymadeSizes = {22, 17, 10, 7};

// The seed of one size's batch, derived from the seed of the whole set.
uint64_t BatchSeed(uint64_t setSeed, int size);

// The lines of all groups in one random order drawn from a source seeded
// with seed (uniform: every order is equally likely).
std::vector<std::string> ShuffledTogether(const std::vector<std::vector<std::string>>& groups,
                                          uint64_t seed);

// countPerSize records of each size, made on `jobs` threads, shuffled
// together. False, with the generator's reason, when a batch fails.
bool BuildReadymadePuzzles(const WordStore& store, const std::vector<int>& sizes, int countPerSize,
                           uint64_t seed, int jobs, Feedback& progress,
                           std::vector<std::string>& records, std::string* error);

}  // namespace qv

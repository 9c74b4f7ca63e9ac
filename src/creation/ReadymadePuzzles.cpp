// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/ReadymadePuzzles.h"

#include <utility>

#include "creation/BatchGenerator.h"
#include "platform/Random.h"

namespace qv {

// Makes one batch of puzzle records for each board size and shuffles the batches into a single
// list. The size is mixed into the set's seed to give each batch its own, while the final shuffle
// runs on the set's seed itself. The caller's records are replaced only after every batch has come
// out full.
uint64_t BatchSeed(uint64_t setSeed, int size) {
  // Spreads the sizes far apart in seed space (the 64-bit golden ratio).
  constexpr uint64_t kSpread = 0x9E3779B97F4A7C15ULL;
  return setSeed ^ (kSpread * static_cast<uint64_t>(size));
}

std::vector<std::string> ShuffledTogether(const std::vector<std::vector<std::string>>& groups,
                                          uint64_t seed) {
  std::vector<std::string> all;
  for (const auto& group : groups) all.insert(all.end(), group.begin(), group.end());
  RandomSource random(seed);
  // Position i - 1 takes one of the first i lines, itself included; without that choice a line
  // could never keep its place.
  for (size_t i = all.size(); i > 1; --i) {
    const size_t j = static_cast<size_t>(random.Below(static_cast<int>(i)));
    std::swap(all[i - 1], all[j]);
  }
  return all;
}

bool BuildReadymadePuzzles(const WordStore& store, const std::vector<int>& sizes, int countPerSize,
                           uint64_t seed, int jobs, Feedback& progress,
                           std::vector<std::string>& records, std::string* error) {
  std::vector<std::vector<std::string>> batches;
  for (const int size : sizes) {
    std::string why;
    auto batch = GenerateRecords(store, size, countPerSize, BatchSeed(seed, size), jobs, progress, &why);
    // A batch that is merely short fails the whole build too, with a stock reason when the
    // generator gave none.
    if (static_cast<int>(batch.size()) != countPerSize) {
      if (error) *error = "board " + std::to_string(size) + ": " + (why.empty() ? "too few puzzles" : why);
      return false;
    }
    batches.push_back(std::move(batch));
  }
  records = ShuffledTogether(batches, seed);
  return true;
}

}  // namespace qv

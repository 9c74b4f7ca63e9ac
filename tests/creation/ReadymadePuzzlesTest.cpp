// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/ReadymadePuzzles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "creation/DictionaryFile.h"
#include "creation/MeaningLookup.h"
#include "platform/TextFile.h"

namespace {

// Checks that lines from several groups are merged by a seeded shuffle that loses none, and that
// puzzle building gives the same records on one thread as on three. The shuffle tests run on
// made-up lines such as "2-17", group then index, so no line occurs twice and the first character
// tells the group while there are at most ten. The last two tests use the built word data and the
// built puzzle file, and are skipped when these are absent. They count records by the text before
// the first semicolon, which is the puzzle size.
std::vector<std::vector<std::string>> NumberedGroups(int groups, int perGroup) {
  std::vector<std::vector<std::string>> all(static_cast<size_t>(groups));
  for (int g = 0; g < groups; ++g)
    for (int i = 0; i < perGroup; ++i)
      all[static_cast<size_t>(g)].push_back(std::to_string(g) + "-" + std::to_string(i));
  return all;
}

TEST(ReadymadePuzzles, ShuffleKeepsEveryLineOnce) {
  const auto groups = NumberedGroups(4, 50);
  auto mixed = qv::ShuffledTogether(groups, 11);
  std::vector<std::string> expected;
  for (const auto& g : groups) expected.insert(expected.end(), g.begin(), g.end());
  ASSERT_EQ(mixed.size(), expected.size());
  // Has to come before the sorting below, which makes both lists equal whether or not any line was
  // moved.
  EXPECT_NE(mixed, expected);
  std::sort(mixed.begin(), mixed.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(mixed, expected);
}

TEST(ReadymadePuzzles, ShuffleDependsOnTheSeedOnly) {
  const auto groups = NumberedGroups(3, 40);
  EXPECT_EQ(qv::ShuffledTogether(groups, 5), qv::ShuffledTogether(groups, 5));
  EXPECT_NE(qv::ShuffledTogether(groups, 5), qv::ShuffledTogether(groups, 6));
}

TEST(ReadymadePuzzles, ShuffleMixesTheGroups) {
  // Each quarter of the result should hold lines of every group.
  constexpr int kGroups = 4;
  constexpr int kPerGroup = 250;
  const auto mixed = qv::ShuffledTogether(NumberedGroups(kGroups, kPerGroup), 3);
  for (int quarter = 0; quarter < kGroups; ++quarter) {
    std::map<char, int> perGroup;
    // Quarter 2 reads places 500 to 749. With as many quarters as groups, the four of them cover
    // all 1000 lines.
    for (int i = 0; i < kPerGroup; ++i) ++perGroup[mixed[static_cast<size_t>(quarter * kPerGroup + i)][0]];
    EXPECT_EQ(perGroup.size(), static_cast<size_t>(kGroups)) << "quarter " << quarter;
  }
}

TEST(ReadymadePuzzles, SizesGetDistinctSeeds) {
  std::vector<uint64_t> seeds;
  for (const int size : qv::kReadymadeSizes) seeds.push_back(qv::BatchSeed(42, size));
  // Equal seeds must stand side by side, because adjacent_find compares neighbours only.
  std::sort(seeds.begin(), seeds.end());
  EXPECT_EQ(std::adjacent_find(seeds.begin(), seeds.end()), seeds.end());
}

TEST(ReadymadePuzzles, ShippedWordDataMakesTheSameSetOnAnyNumberOfThreads) {
  const std::string words = QV_BIN_DIR "/english3.txt";
  const std::string meanings = QV_BIN_DIR "/mean3456.txt";
  if (qv::FileLength(words) < 0 || qv::FileLength(meanings) < 0)
    GTEST_SKIP() << "the word data has not been built";
  qv::WordStore store;
  qv::Feedback quiet;
  ASSERT_TRUE(qv::ReadDictionary(store, words, quiet));
  ASSERT_TRUE(qv::ReadMeanings(store, meanings, quiet));
  constexpr int kPerSize = 3;
  std::vector<std::string> one, three;
  std::string error;
  ASSERT_TRUE(qv::BuildReadymadePuzzles(store, qv::kReadymadeSizes, kPerSize, 9, 1, quiet, one, &error))
      << error;
  ASSERT_TRUE(qv::BuildReadymadePuzzles(store, qv::kReadymadeSizes, kPerSize, 9, 3, quiet, three, &error))
      << error;
  // The two runs differ only in the thread count, 1 and 3, so this compares the order of the
  // records as well as their content.
  EXPECT_EQ(one, three);
  std::map<std::string, int> bySize;
  for (const auto& record : one) ++bySize[record.substr(0, record.find(';'))];
  for (const int size : qv::kReadymadeSizes) EXPECT_EQ(bySize[std::to_string(size)], kPerSize) << size;
}

TEST(ReadymadePuzzles, ShippedPuzzleFileHoldsEverySize) {
  const std::string path = QV_BIN_DIR "/puzzles.txt";
  if (qv::FileLength(path) < 0) GTEST_SKIP() << "the puzzle file has not been built";
  std::vector<std::string> records;
  ASSERT_TRUE(qv::ReadAllLines(path, records));
  std::map<std::string, int> bySize;
  for (const auto& record : records) ++bySize[record.substr(0, record.find(';'))];
  ASSERT_EQ(bySize.size(), qv::kReadymadeSizes.size());
  // Multiplied rather than divided, so that no remainder is lost: with 5 sizes and 101 records,
  // 101 / 5 would give 20 and hide the odd one. A size without records counts as 0 and fails.
  for (const int size : qv::kReadymadeSizes)
    EXPECT_EQ(bySize[std::to_string(size)] * qv::kReadymadeSizes.size(), records.size()) << size;
}

}  // namespace

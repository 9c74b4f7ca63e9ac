// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/LazyShuffle.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <set>
#include <vector>

#include "platform/Random.h"

namespace {

// The full forward Fisher-Yates shuffle the lazy one stands for.
std::vector<int> FullShuffle(int count, qv::RandomSource& random) {
  std::vector<int> items(static_cast<size_t>(count));
  std::iota(items.begin(), items.end(), 0);
  for (int i = 0; i + 1 < count; ++i) std::swap(items[i], items[i + random.Below(count - i)]);
  return items;
}

// Pearson's statistic of observed counts against equal expected counts.
double ChiSquare(const std::map<std::vector<int>, long>& observed, long cells, long draws) {
  const double expected = static_cast<double>(draws) / static_cast<double>(cells);
  double chi = 0;
  long seen = 0;
  for (const auto& [key, n] : observed) {
    chi += (n - expected) * (n - expected) / expected;
    ++seen;
  }
  return chi + static_cast<double>(cells - seen) * expected;  // cells never seen
}

TEST(LazyShuffle, DrawsWhatTheFullShuffleWouldWithTheSameRandomSource) {
  for (const int count : {1, 2, 7, 300, 5000}) {
    for (uint64_t seed = 1; seed <= 5; ++seed) {
      qv::RandomSource a(seed), b(seed);
      const std::vector<int> full = FullShuffle(count, a);
      qv::LazyShuffle lazy;
      lazy.Start(count);
      for (int p = 0; p < count; ++p) ASSERT_EQ(lazy.Next(b), full[p]) << count << " items, place " << p;
      EXPECT_EQ(lazy.Next(b), -1);
      EXPECT_EQ(lazy.Fixed(), count);
      EXPECT_EQ(a.NextBits(), b.NextBits()) << "the same draws were used";
    }
  }
}

TEST(LazyShuffle, EveryStartIsANewOrderOfAllItems) {
  qv::RandomSource random(3);
  qv::LazyShuffle lazy;
  std::set<std::vector<int>> firstThrees;
  for (int pass = 0; pass < 2000; ++pass) {  // many passes, so the table is reused and grows
    lazy.Start(pass % 2 ? 50 : 4000);
    std::set<int> drawn;
    const int take = pass % 2 ? 50 : 700;
    for (int p = 0; p < take; ++p) {
      const int item = lazy.Next(random);
      ASSERT_GE(item, 0);
      ASSERT_LT(item, lazy.Count());
      ASSERT_TRUE(drawn.insert(item).second) << "item " << item << " drawn twice";
      EXPECT_EQ(lazy.At(p), item);
    }
    if (pass % 2) firstThrees.insert({lazy.At(0), lazy.At(1), lazy.At(2)});
  }
  EXPECT_GT(firstThrees.size(), 900u);
  lazy.Start(0);
  EXPECT_EQ(lazy.Next(random), -1);
}

TEST(LazyShuffle, TheWordsDrawnAreUniformOverTheList) {
  // The first three places of a 10-item list over many passes: all 720
  // ordered triples equally likely, so Pearson's statistic has 719 degrees
  // of freedom (mean 719, standard deviation about 38). A bias of the draws
  // towards the front, the back or earlier passes' orders shows far above.
  constexpr int kItems = 10;
  constexpr long kCells = 10 * 9 * 8;
  constexpr long kPasses = 200000;
  qv::RandomSource random(11);
  qv::LazyShuffle lazy;
  std::map<std::vector<int>, long> triples;
  std::map<std::vector<int>, long> fifth;  // the item at place 5, as a second check
  for (long pass = 0; pass < kPasses; ++pass) {
    lazy.Start(kItems);
    std::vector<int> t;
    for (int p = 0; p < 3; ++p) t.push_back(lazy.Next(random));
    ++triples[t];
    lazy.Next(random);
    lazy.Next(random);
    ++fifth[{lazy.Next(random)}];
  }
  // Far above 719 + 5 standard deviations would mean the draws are not uniform.
  EXPECT_LT(ChiSquare(triples, kCells, kPasses), 719 + 5 * 38.0);
  EXPECT_GT(ChiSquare(triples, kCells, kPasses), 719 - 5 * 38.0);
  // 9 degrees of freedom: below 33 with probability 0.9999.
  EXPECT_LT(ChiSquare(fifth, kItems, kPasses), 33.0);
}

}  // namespace

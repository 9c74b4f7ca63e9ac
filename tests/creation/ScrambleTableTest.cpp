// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/ScrambleTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "creation/Generator.h"
#include "platform/Random.h"

namespace {

using Order = std::vector<int>;

Order OrderOf(const qv::ScrambleTable& table, const uint8_t* places) {
  return Order(places, places + table.Letters());
}

std::map<Order, uint64_t> TableWeights(const qv::ScrambleTable& table) {
  std::map<Order, uint64_t> weights;
  for (int k = 0; k < table.OrderCount(); ++k) weights[OrderOf(table, table.Order(k))] = table.Weight(k);
  return weights;
}

// Pearson's statistic of observed counts of orders against the table's shares.
double ChiSquare(const qv::ScrambleTable& table, const std::map<Order, long>& observed, long draws) {
  double chi = 0;
  for (int k = 0; k < table.OrderCount(); ++k) {
    const double expected =
        static_cast<double>(draws) * static_cast<double>(table.Weight(k)) / static_cast<double>(table.Sequences());
    const auto it = observed.find(OrderOf(table, table.Order(k)));
    const double seen = it == observed.end() ? 0.0 : static_cast<double>(it->second);
    chi += (seen - expected) * (seen - expected) / expected;
  }
  return chi;
}

TEST(ScrambleTable, CountsEverySequenceOfTranspositionsExactly) {
  // Every one of the n^(2n) draw sequences, each taken through the
  // transpositions ScrambleWord makes: the counts of the resulting orders
  // are the table's weights.
  for (int n = 1; n <= 5; ++n) {
    const qv::ScrambleTable& table = qv::ScrambleTable::ForLength(n);
    ASSERT_EQ(table.Letters(), n);
    // Counted by the order written as a number in base n.
    size_t codes = 1;
    for (int i = 0; i < n; ++i) codes *= static_cast<size_t>(n);
    std::vector<uint64_t> byCode(codes, 0);
    std::vector<int> draws(static_cast<size_t>(2 * n), 0);
    for (;;) {
      int order[8];
      std::iota(order, order + n, 0);
      for (int t = 0; t < n; ++t) std::swap(order[draws[2 * t]], order[draws[2 * t + 1]]);
      size_t code = 0;
      for (int i = 0; i < n; ++i) code = code * static_cast<size_t>(n) + static_cast<size_t>(order[i]);
      ++byCode[code];
      size_t d = 0;
      while (d < draws.size() && ++draws[d] == n) draws[d++] = 0;
      if (d == draws.size()) break;
    }
    std::map<Order, uint64_t> counted;
    for (size_t code = 0; code < codes; ++code) {
      if (!byCode[code]) continue;
      Order order(static_cast<size_t>(n));
      size_t c = code;
      for (int i = n - 1; i >= 0; --i, c /= static_cast<size_t>(n)) order[i] = static_cast<int>(c % static_cast<size_t>(n));
      counted[order] = byCode[code];
    }
    EXPECT_EQ(TableWeights(table), counted) << n << " letters";
    uint64_t sequences = 1;
    for (int i = 0; i < 2 * n; ++i) sequences *= static_cast<uint64_t>(n);
    EXPECT_EQ(table.Sequences(), sequences) << n << " letters";
  }
  // Six letters: every order of the six places can come out (an even
  // number of the six transpositions may swap a place with itself).
  const qv::ScrambleTable& six = qv::ScrambleTable::ForLength(6);
  EXPECT_EQ(six.OrderCount(), 720);
  EXPECT_EQ(six.Sequences(), 2176782336u);  // 36^6
}

TEST(ScrambleTable, DrawsEachOrderAsOftenAsScrambleWordMakesIt) {
  // Orders drawn from the table, and the orders ScrambleWord gives (read
  // off a word of distinct letters), against the table's shares. Pearson's
  // statistic has OrderCount() - 1 degrees of freedom; 5 standard
  // deviations above its mean would mean a bias.
  const std::string letters = "ABCDEF";
  for (const int n : {3, 4, 6}) {
    const qv::ScrambleTable& table = qv::ScrambleTable::ForLength(n);
    const long draws = 400L * table.OrderCount();
    const double df = table.OrderCount() - 1;
    const std::string word = letters.substr(0, static_cast<size_t>(n));
    qv::RandomSource random(static_cast<uint64_t>(n));
    std::map<Order, long> drawn, scrambled;
    for (long d = 0; d < draws; ++d) {
      ++drawn[OrderOf(table, table.Draw(random))];
      const std::string s = qv::ScrambleWord(word, random);
      Order order;
      for (const char c : s) order.push_back(c - 'A');
      ++scrambled[order];
    }
    EXPECT_EQ(drawn.size(), static_cast<size_t>(table.OrderCount())) << n << " letters";
    EXPECT_LT(ChiSquare(table, drawn, draws), df + 5 * std::sqrt(2 * df)) << n << " letters, table";
    EXPECT_LT(ChiSquare(table, scrambled, draws), df + 5 * std::sqrt(2 * df)) << n << " letters, ScrambleWord";
  }
}

}  // namespace

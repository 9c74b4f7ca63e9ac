// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/ScrambleTable.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

using Places = std::array<uint8_t, ScrambleTable::kMaxLetters>;

// An order of n places as a number in base n (place 0 lowest).
size_t Code(const Places& p, int n) {
  size_t code = 0;
  for (int i = n - 1; i >= 0; --i) code = code * static_cast<size_t>(n) + p[static_cast<size_t>(i)];
  return code;
}

Places Decode(size_t code, int n) {
  Places p{};
  for (int i = 0; i < n; ++i) {
    p[static_cast<size_t>(i)] = static_cast<uint8_t>(code % static_cast<size_t>(n));
    code /= static_cast<size_t>(n);
  }
  return p;
}

}  // namespace

ScrambleTable::ScrambleTable(int n) : letters_(n) {
  // How many draw sequences lead to each order, transposition by
  // transposition: every order reached so far, with each of the n x n
  // pairs of draws.
  size_t codes = 1;
  for (int i = 0; i < n; ++i) codes *= static_cast<size_t>(n);
  std::vector<uint64_t> count(codes, 0), next(codes, 0);
  Places identity{};
  for (int i = 0; i < n; ++i) identity[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  count[Code(identity, n)] = 1;
  for (int t = 0; t < n; ++t) {
    std::fill(next.begin(), next.end(), 0);
    for (size_t code = 0; code < codes; ++code) {
      if (!count[code]) continue;
      const Places p = Decode(code, n);
      for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
          Places q = p;
          std::swap(q[static_cast<size_t>(i)], q[static_cast<size_t>(j)]);
          next[Code(q, n)] += count[code];
        }
    }
    count.swap(next);
  }

  sequences_ = 0;
  for (size_t code = 0; code < codes; ++code) {
    if (!count[code]) continue;
    const Places p = Decode(code, n);
    orders_.insert(orders_.end(), p.begin(), p.end());
    weights_.push_back(count[code]);
    sequences_ += count[code];
    upTo_.push_back(sequences_);
  }
  reject_ = (0 - sequences_) % sequences_;

  // At least two guide entries per order, so that a search takes a step
  // or two.
  int bits = 1;
  while ((size_t{1} << bits) < 2 * weights_.size()) ++bits;
  guideShift_ = 64 - bits;
  guide_.resize(size_t{1} << bits);
  size_t k = 0;
  for (size_t g = 0; g < guide_.size(); ++g) {
    // The smallest x a draw with these leading bits gives.
    const uint64_t least = static_cast<uint64_t>(
        (static_cast<unsigned __int128>(g) * sequences_) >> bits);
    while (upTo_[k] <= least) ++k;
    guide_[g] = static_cast<uint16_t>(k);
  }
}

const ScrambleTable& ScrambleTable::ForLength(int n) {
  static const std::array<ScrambleTable, kMaxLetters> tables = [] {
    return std::array<ScrambleTable, kMaxLetters>{ScrambleTable(1), ScrambleTable(2), ScrambleTable(3),
                                                  ScrambleTable(4), ScrambleTable(5), ScrambleTable(6)};
  }();
  return tables[static_cast<size_t>(n < 1 ? 0 : n > kMaxLetters ? kMaxLetters - 1 : n - 1)];
}

}  // namespace qv

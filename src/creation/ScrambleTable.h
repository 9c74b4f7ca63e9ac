// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The orders in which ScrambleWord can leave the letters of a word of n
// letters, each with how often it comes out, so that a whole order can be
// drawn at once.
//
// ScrambleWord makes n random transpositions of the n places, each from two
// separate draws: 2n draws of a number below n, n^(2n) equally likely draw
// sequences in all. The table counts, for every order, the sequences that
// give it, and Draw picks an order with that count's share of the whole
// from one uniform draw. The scrambled words come out exactly as often as
// ScrambleWord's do, for a fraction of the draws (one instead of twelve for
// six letters), which the generator makes for every attempt.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Random.h"

namespace qv {

class ScrambleTable {
 public:
  // The longest word the tables cover (the lists hold words of 3 to 6).
  static constexpr int kMaxLetters = 6;

  // The table for words of n letters, 1 <= n <= kMaxLetters: made on first
  // use, read-only afterwards, so any number of threads can share it.
  static const ScrambleTable& ForLength(int n);

  int Letters() const { return letters_; }
  // The distinct orders.
  int OrderCount() const { return static_cast<int>(weights_.size()); }
  // Order k: the scrambled word's i-th letter is the word's letter at
  // position Order(k)[i] (0-based), i < Letters().
  const uint8_t* Order(int k) const { return &orders_[static_cast<size_t>(k) * kMaxLetters]; }
  // The draw sequences that give order k.
  uint64_t Weight(int k) const { return weights_[static_cast<size_t>(k)]; }
  // All draw sequences, n^(2n): the sum of the weights.
  uint64_t Sequences() const { return sequences_; }

  // An order, order k with probability Weight(k) / Sequences(): a number
  // uniform below Sequences() (an exact multiply-and-reject on one 64-bit
  // draw, rarely more), then the order whose share of the sequences holds it.
  const uint8_t* Draw(RandomSource& random) const {
    uint64_t bits;
    unsigned __int128 scaled;
    do {
      bits = random.NextBits();
      scaled = static_cast<unsigned __int128>(bits) * sequences_;
    } while (static_cast<uint64_t>(scaled) < reject_);
    const uint64_t x = static_cast<uint64_t>(scaled >> 64);
    // Draws with the same leading bits lie in one stretch of x, so the
    // search starts at the first order that stretch can reach.
    size_t k = guide_[static_cast<size_t>(bits >> guideShift_)];
    while (upTo_[k] <= x) ++k;
    return &orders_[k * kMaxLetters];
  }

 private:
  explicit ScrambleTable(int n);

  int letters_ = 0;
  std::vector<uint8_t> orders_;   // kMaxLetters places per order
  std::vector<uint64_t> weights_;
  std::vector<uint64_t> upTo_;    // weights of orders 0 .. k summed
  std::vector<uint16_t> guide_;   // by the leading bits of a draw: the first order it can give
  int guideShift_ = 63;
  uint64_t sequences_ = 1;
  uint64_t reject_ = 0;  // 2^64 mod Sequences(): low products below it are drawn again
};

}  // namespace qv

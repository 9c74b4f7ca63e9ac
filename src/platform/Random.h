#pragma once
// The program's one pseudo-random source: uniform draws in [0, 1).
//
// It starts seeded from the clock. ReseedFromClock mixes a high-resolution
// clock reading with the source's current state, so two reseeds in quick
// succession never produce the same sequence. Tests seed it explicitly.

#include <cstdint>

namespace qv {

class RandomSource {
 public:
  RandomSource();                      // seeded from the clock
  explicit RandomSource(uint64_t seed);
  void Seed(uint64_t seed);
  void ReseedFromClock();
  // Uniform in [0, 1).
  double Next();
  // Whole part of Next() * n, a number from 0 to n - 1 (0 when n <= 0).
  int Below(int n);
  uint64_t NextBits();

 private:
  uint64_t s_[4];
};

}  // namespace qv

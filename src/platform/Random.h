// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one pseudo-random source: uniform draws in [0, 1).
//
// It starts seeded from the clock. ReseedFromClock mixes a high-resolution
// clock reading with the source's current state, so two reseeds in quick
// succession never produce the same sequence. Tests seed it explicitly.

#include <cstdint>

namespace qv {

// SplitMix64's finaliser: a 64-bit value mixed so that nearby inputs give
// unrelated outputs (for seeds and hash-like orders derived from numbers).
inline uint64_t MixBits(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The golden-ratio step SplitMix64 adds between its outputs.
inline constexpr uint64_t kGoldenStep = 0x9E3779B97F4A7C15ULL;

class RandomSource {
 public:
  RandomSource();                      // seeded from the clock
  explicit RandomSource(uint64_t seed);
  void Seed(uint64_t seed);
  void ReseedFromClock();
  // Uniform in [0, 1).
  double Next() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }
  // Whole part of Next() * n, a number from 0 to n - 1 (0 when n <= 0),
  // worked out exactly in integers (floating point can round a product just
  // below a whole number up to it).
  int Below(int n) {
    if (n <= 0) return 0;
    const unsigned __int128 scaled =
        static_cast<unsigned __int128>(NextBits() >> 11) * static_cast<uint64_t>(n);
    return static_cast<int>(scaled >> 53);
  }
  // xoshiro256** (inline: the generator draws several numbers per attempt).
  uint64_t NextBits() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
  }

 private:
  static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

  uint64_t s_[4];
};

}  // namespace qv

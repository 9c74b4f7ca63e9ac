#include "platform/Random.h"

#include <chrono>

namespace qv {

namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

uint64_t ClockTicks() {
  return static_cast<uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

inline uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

RandomSource::RandomSource() { Seed(ClockTicks()); }

RandomSource::RandomSource(uint64_t seed) { Seed(seed); }

void RandomSource::Seed(uint64_t seed) {
  for (auto& s : s_) s = SplitMix(seed);
}

void RandomSource::ReseedFromClock() { Seed(ClockTicks() ^ NextBits()); }

uint64_t RandomSource::NextBits() {
  // xoshiro256**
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

double RandomSource::Next() { return static_cast<double>(NextBits() >> 11) * 0x1.0p-53; }

int RandomSource::Below(int n) {
  if (n <= 0) return 0;
  int k = static_cast<int>(Next() * n);
  return k < n ? k : n - 1;
}

}  // namespace qv

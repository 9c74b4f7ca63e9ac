// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"

#include <chrono>

namespace qv {

namespace {

// Advances x in place, so one starting number gives Seed a new value on each call.
uint64_t SplitMix(uint64_t& x) { return MixBits(x += kGoldenStep); }

uint64_t ClockTicks() {
  return static_cast<uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

RandomSource::RandomSource() { Seed(ClockTicks()); }

RandomSource::RandomSource(uint64_t seed) { Seed(seed); }

void RandomSource::Seed(uint64_t seed) {
  // MixBits is one-to-one, so the four words differ and cannot all be zero, a state NextBits would
  // never leave.
  for (auto& s : s_) s = SplitMix(seed);
}

void RandomSource::ReseedFromClock() { Seed(ClockTicks() ^ NextBits()); }

}  // namespace qv

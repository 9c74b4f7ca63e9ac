// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/LazyShuffle.h"

namespace qv {

namespace {

// Room for a pass's draws from one list without growing (a pass makes at
// most 500 attempts).
constexpr int kInitialBits = 10;

}  // namespace

void LazyShuffle::Start(int count) {
  count_ = count < 0 ? 0 : count;
  fixed_.clear();
  if (slots_.empty()) {
    slots_.assign(size_t{1} << kInitialBits, Slot());
    mask_ = slots_.size() - 1;
    shift_ = 32 - kInitialBits;
  }
  for (const size_t i : used_) slots_[i] = Slot();
  used_.clear();
}

int LazyShuffle::GrowAndExchange(int place, int item) {
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.assign(old.size() * 2, Slot());
  mask_ = slots_.size() - 1;
  --shift_;
  used_.clear();
  for (const Slot& s : old)
    if (s.place >= 0) Exchange(s.place, s.item);
  return Exchange(place, item);
}

}  // namespace qv

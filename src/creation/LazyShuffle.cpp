#include "creation/LazyShuffle.h"

namespace qv {

namespace {

constexpr size_t kInitialSlots = 256;  // grows when a pass moves more items

size_t SlotOf(int place, size_t mask) {
  return static_cast<size_t>((static_cast<uint64_t>(place) * kGoldenStep) >> 40) & mask;
}

}  // namespace

void LazyShuffle::Start(int count) {
  count_ = count < 0 ? 0 : count;
  fixed_.clear();
  if (slots_.empty()) slots_.assign(kInitialSlots, Slot{0, 0, 0});
  if (++stamp_ == 0) {  // the stamps went round: forget every slot for real
    for (Slot& s : slots_) s.stamp = 0;
    stamp_ = 1;
  }
  used_ = 0;
}

int LazyShuffle::ItemAt(int place) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = SlotOf(place, mask);; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (s.stamp != stamp_) return place;  // never moved: still its own item
    if (s.place == place) return s.item;
  }
}

int LazyShuffle::Exchange(int place, int item) {
  if (2 * (used_ + 1) > slots_.size()) Grow();
  const size_t mask = slots_.size() - 1;
  for (size_t i = SlotOf(place, mask);; i = (i + 1) & mask) {
    Slot& s = slots_[i];
    if (s.stamp != stamp_) {
      s = Slot{place, item, stamp_};
      ++used_;
      return place;
    }
    if (s.place == place) {
      const int before = s.item;
      s.item = item;
      return before;
    }
  }
}

void LazyShuffle::Grow() {
  std::vector<Slot> old;
  old.swap(slots_);
  slots_.assign(old.size() * 2, Slot{0, 0, 0});
  const uint32_t stamp = stamp_;
  used_ = 0;
  for (const Slot& s : old)
    if (s.stamp == stamp) Exchange(s.place, s.item);
}

int LazyShuffle::Next(RandomSource& random) {
  const int i = Fixed();
  if (i >= count_) return -1;
  const int here = ItemAt(i);
  int chosen = here;
  if (i + 1 < count_) {
    const int j = i + random.Below(count_ - i);
    if (j != i) chosen = Exchange(j, here);
  }
  fixed_.push_back(chosen);
  return chosen;
}

}  // namespace qv

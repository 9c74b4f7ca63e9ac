#include "creation/LazyShuffle.h"

namespace qv {

namespace {

constexpr size_t kInitialSlots = 256;  // grows when a pass moves more items

}  // namespace

void LazyShuffle::Start(int count) {
  count_ = count < 0 ? 0 : count;
  fixed_.clear();
  if (slots_.empty()) {
    slots_.assign(kInitialSlots, Slot());
    mask_ = kInitialSlots - 1;
  }
  for (const size_t i : used_) slots_[i] = Slot();
  used_.clear();
}

int LazyShuffle::Exchange(int place, int item) {
  if (2 * (used_.size() + 1) > slots_.size()) Grow();
  for (size_t i = SlotOf(place);; i = (i + 1) & mask_) {
    Slot& s = slots_[i];
    if (s.place < 0) {
      s = Slot{place, item};
      used_.push_back(i);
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
  slots_.assign(old.size() * 2, Slot());
  mask_ = slots_.size() - 1;
  used_.clear();
  for (const Slot& s : old)
    if (s.place >= 0) Exchange(s.place, s.item);
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A uniformly random order of the items 0 .. count - 1 of a list, fixed one
// place at a time from the front: a Fisher-Yates shuffle that goes only as
// far as the places asked for. A generator pass takes words only from the
// front of each list and the next pass orders them afresh, so the rest of
// the order is never needed.
//
// Only the fixed places and the items moved into later places are stored
// (in a small table that stays in the processor's nearest cache, whatever
// the list's length), so starting a new order costs nothing like the
// list's length, and the list itself is never touched (it can be shared,
// read-only). Drawing place i swaps the item there with the item of a place
// drawn uniformly from i .. count - 1, exactly as a full shuffle of the
// list would; with the same random source the places come out as that full
// shuffle's.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Random.h"

namespace qv {

class LazyShuffle {
 public:
  // A new order of `count` items (0 or more); the previous order is gone.
  void Start(int count);
  int Count() const { return count_; }
  // Places fixed so far.
  int Fixed() const { return static_cast<int>(fixed_.size()); }
  // Fixes the next place and gives its item; -1 when every place is fixed.
  // Draws from `random` only when more than one item is left to choose from.
  int Next(RandomSource& random) {
    const int i = Fixed();
    if (i >= count_) return -1;
    int chosen = ItemAt(i);
    if (i + 1 < count_) {
      const int j = i + random.Below(count_ - i);
      // Place i is fixed from now on: only place j keeps what was at i.
      if (j != i) chosen = Exchange(j, chosen);
    }
    fixed_.push_back(chosen);
    return chosen;
  }
  // The item at a fixed place, 0 <= place < Fixed().
  int At(int place) const { return fixed_[static_cast<size_t>(place)]; }

 private:
  // Open addressing, unfixed place -> the item moved there; place -1 = free.
  struct Slot {
    int place = -1;
    int item = 0;
  };

  size_t SlotOf(int place) const {
    return static_cast<size_t>((static_cast<uint32_t>(place) * 0x9E3779B1u) >> shift_);
  }
  // The item now at an unfixed place.
  int ItemAt(int place) const {
    for (size_t i = SlotOf(place);; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.place == place) return s.item;
      if (s.place < 0) return place;  // never moved: still its own item
    }
  }
  // Puts item at an unfixed place and gives the item that was there.
  int Exchange(int place, int item) {
    for (size_t i = SlotOf(place);; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.place == place) {
        const int before = s.item;
        s.item = item;
        return before;
      }
      if (s.place < 0) {
        if (2 * (used_.size() + 1) > slots_.size()) return GrowAndExchange(place, item);
        s = Slot{place, item};
        used_.push_back(i);
        return place;
      }
    }
  }
  int GrowAndExchange(int place, int item);

  int count_ = 0;
  std::vector<int> fixed_;
  std::vector<Slot> slots_;  // a power of two, at most half full
  size_t mask_ = 0;
  int shift_ = 32;
  std::vector<size_t> used_;  // the slots taken since Start, to free them again
};

}  // namespace qv

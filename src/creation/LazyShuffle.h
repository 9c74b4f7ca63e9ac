#pragma once
// A uniformly random order of the items 0 .. count - 1 of a list, fixed one
// place at a time from the front: a Fisher-Yates shuffle that goes only as
// far as the places asked for. A generator pass takes words only from the
// front of each list and the next pass orders them afresh, so the rest of
// the order is never needed.
//
// Only the fixed places and the items moved into later places are stored,
// so starting a new order costs nothing like the list's length, and the
// list itself is never touched (it can be shared, read-only). Drawing place
// i swaps the item there with the item of a place drawn uniformly from
// i .. count - 1, exactly as a full shuffle of the list would; with the same
// random source the places come out as that full shuffle's.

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
  int Next(RandomSource& random);
  // The item at a fixed place, 0 <= place < Fixed().
  int At(int place) const { return fixed_[static_cast<size_t>(place)]; }

 private:
  // The item now at an unfixed place.
  int ItemAt(int place) const;
  // Puts item at an unfixed place and gives the item that was there.
  int Exchange(int place, int item);
  void Grow();

  int count_ = 0;
  std::vector<int> fixed_;
  // Open addressing, unfixed place -> the item moved there; a slot counts
  // only when its stamp is the current one, so Start clears in no time.
  struct Slot {
    int place;
    int item;
    uint32_t stamp;
  };
  std::vector<Slot> slots_;
  uint32_t stamp_ = 0;
  size_t used_ = 0;
};

}  // namespace qv

#pragma once
// A uniformly random order of the items 0 .. count - 1 of a list, fixed one
// place at a time from the front: a Fisher-Yates shuffle that goes only as
// far as the places asked for. A generator pass takes words only from the
// front of each list and the next pass orders them afresh, so the rest of
// the order is never needed.
//
// The list itself is never touched (it can be shared, read-only): the order
// keeps, for every place, the item moved there if any (one number per item
// of the list), and which places it has changed, so that a new order undoes
// only those and costs nothing like the list's length. Drawing place i swaps
// the item there with the item of a place drawn uniformly from
// i .. count - 1, exactly as a full shuffle of the list would; with the same
// random source the places come out as that full shuffle's.

#include <cstddef>
#include <cstdint>
#include <memory>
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
      if (j != i) {
        // Place i is fixed from now on: only place j keeps what was at i.
        const int there = ItemAt(j);
        Put(j, chosen);
        chosen = there;
      }
    }
    fixed_.push_back(chosen);
    return chosen;
  }
  // The item at a fixed place, 0 <= place < Fixed().
  int At(int place) const { return fixed_[static_cast<size_t>(place)]; }

 private:
  // The item now at an unfixed place.
  int ItemAt(int place) const {
    const int moved = moved_[static_cast<size_t>(place)];
    return moved ? moved - 1 : place;
  }
  void Put(int place, int item) {
    int& moved = moved_[static_cast<size_t>(place)];
    if (!moved) changed_.push_back(place);
    moved = item + 1;
  }

  int count_ = 0;
  std::vector<int> fixed_;
  // By place: the item moved there + 1, 0 = its own item; `room` places.
  std::unique_ptr<int[]> moved_;
  size_t room_ = 0;
  std::vector<int> changed_;  // the places of moved_ set since Start
};

}  // namespace qv

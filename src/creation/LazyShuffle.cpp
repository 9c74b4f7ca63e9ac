#include "creation/LazyShuffle.h"

namespace qv {

void LazyShuffle::Start(int count) {
  count_ = count < 0 ? 0 : count;
  fixed_.clear();
  for (const int place : changed_) moved_[static_cast<size_t>(place)] = 0;
  changed_.clear();
  if (room_ < static_cast<size_t>(count_)) {
    room_ = static_cast<size_t>(count_);
    moved_ = std::make_unique<int[]>(room_);  // all zero
  }
}

}  // namespace qv

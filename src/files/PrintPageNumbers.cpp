// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PrintPageNumbers.h"

#include <algorithm>
#include <limits>

namespace qv {

namespace {

// Cuts each assigned value to 0 through 32767, then moves the other three just far enough to keep
// their order, so the latest assignment wins over earlier ones.
int16_t PageNumber(int value) {
  if (value < 1) return 0;
  return static_cast<int16_t>(std::min<int>(value, std::numeric_limits<int16_t>::max()));
}

}  // namespace

void PrintPageNumbers::SetMin(int value) {
  min_ = PageNumber(value);
  from_ = std::max(from_, min_);
  to_ = std::max(to_, min_);
  max_ = std::max(max_, min_);
}

void PrintPageNumbers::SetFromPage(int value) {
  from_ = PageNumber(value);
  to_ = std::max(to_, from_);
  max_ = std::max(max_, from_);
  min_ = std::min(min_, from_);
}

void PrintPageNumbers::SetToPage(int value) {
  to_ = PageNumber(value);
  max_ = std::max(max_, to_);
  from_ = std::min(from_, to_);
  min_ = std::min(min_, to_);
}

// With 1, 5, 10 and 20 as min, from, to and max, SetMax(3) leaves 1, 3, 3 and 3.
void PrintPageNumbers::SetMax(int value) {
  max_ = PageNumber(value);
  to_ = std::min(to_, max_);
  from_ = std::min(from_, max_);
  min_ = std::min(min_, max_);
}

}  // namespace qv

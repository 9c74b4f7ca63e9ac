// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page numbers the printer dialog is shown with and hands back: the
// lowest and highest page that may be chosen and the chosen first and last
// page. Every assignment keeps min <= FromPage <= ToPage <= max by moving
// the others along; a value below 1 is stored as 0 (no page).

#include <cstdint>

namespace qv {

class PrintPageNumbers {
 public:
  int16_t min() const { return min_; }
  int16_t max() const { return max_; }
  int16_t FromPage() const { return from_; }
  int16_t ToPage() const { return to_; }

  // Values beyond the 16-bit range are cut to it.
  void SetMin(int value);
  void SetMax(int value);
  void SetFromPage(int value);
  void SetToPage(int value);

 private:
  int16_t min_ = 0;
  int16_t max_ = 0;
  int16_t from_ = 0;
  int16_t to_ = 0;
};

}  // namespace qv

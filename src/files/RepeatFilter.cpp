// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RepeatFilter.h"

#include "creation/Latin1Case.h"

namespace qv {

// Compares lines by their upper-cased text and remembers the new ones, so the order of calls
// decides which of two lines stays.
bool RepeatFilter::Keep(const std::string& line) {
  std::string upper = UpperLatin1(line);
  auto next = kept_.lower_bound(upper);
  // The test is one-way: after "ABC" is kept, "ab" is refused, because lower_bound("AB") lands on
  // "ABC"; after "AB" is kept, "abc" is still new, because only the start of a kept line counts.
  if (next != kept_.end() && next->compare(0, upper.size(), upper) == 0) return false;
  kept_.insert(next, std::move(upper));
  return true;
}

}  // namespace qv

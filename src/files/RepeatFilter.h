// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The repeat test of the shuffle tool: a line counts as a repeat when a line
// kept earlier begins with it, letter case ignored (Latin-1). For well-formed
// puzzle records this is equality without regard to case; it also drops an
// empty line once anything has been kept.
//
// The kept lines are held upper-cased in a sorted set: every kept line that
// begins with a text sorts at or right after it, so one lower_bound answers
// the test in logarithmic time however many lines have been kept.

#include <set>
#include <string>

namespace qv {

class RepeatFilter {
 public:
  // True when the line is new (and remembers it); false for a repeat.
  bool Keep(const std::string& line);
  size_t KeptCount() const { return kept_.size(); }

 private:
  std::set<std::string> kept_;
};

}  // namespace qv

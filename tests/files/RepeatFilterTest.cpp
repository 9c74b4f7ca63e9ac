// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RepeatFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds lines in order to one filter and compares each answer with the expected one. The filter
// remembers what it kept and refuses a line when a kept line, ignoring case, begins with it; an
// exact repeat is the case where both have the same length. The order of the steps therefore
// matters, and each list of steps starts with a fresh filter.
struct Step {
  std::string line;
  bool kept;
};

void ExpectKeeps(const std::vector<Step>& steps) {
  qv::RepeatFilter filter;
  for (size_t i = 0; i < steps.size(); ++i)
    EXPECT_EQ(filter.Keep(steps[i].line), steps[i].kept) << "line " << i << ": " << steps[i].line;
}

TEST(RepeatFilter, ExactRepeatIsDropped) {
  ExpectKeeps({{"7;^AB;W,1;", true}, {"7;^AB;W,1;", false}, {"7;^AB;W,2;", true}});
}

TEST(RepeatFilter, CaseIsIgnored) {
  ExpectKeeps({{"7;^AB;WORD,1;", true}, {"7;^ab;word,1;", false}, {"7;^Ab;WoRd,1;", false}});
}

// The bytes C9 and E9 are the capital and small e acute in Latin-1, so case folding has to reach
// beyond ASCII.
TEST(RepeatFilter, Latin1CaseIsIgnored) {
  ExpectKeeps({{"\xC9T\xC9", true}, {"\xE9t\xE9", false}});
}

// The test works one way only. "abc" begins the kept "ABCDEF" and goes, but the longer "ABCDEFG"
// stays, and "ABD" stays because it differs at its third letter.
TEST(RepeatFilter, LineThatAKeptLineBeginsWithIsDropped) {
  ExpectKeeps({{"ABCDEF", true}, {"abc", false}, {"ABCDEFG", true}, {"ABCDEF", false}, {"ABD", true}});
}

// An empty line begins any line, so it survives only as the first line a filter sees.
TEST(RepeatFilter, EmptyLineDroppedOnceAnythingIsKept) {
  ExpectKeeps({{"", true}, {"", false}});
  ExpectKeeps({{"X", true}, {"", false}});
}

TEST(RepeatFilter, NeighboursInSortOrderDoNotConfuseThePrefixTest) {
  // "AC" is the kept line right after "AB" in sort order, yet does not
  // begin with it.
  ExpectKeeps({{"A", true}, {"AC", true}, {"AB", true}, {"A", false}, {"AB", false}, {"B", true}});
}

}  // namespace

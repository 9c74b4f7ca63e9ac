// SPDX-License-Identifier: GPL-3.0-or-later
// The printer dialog's page numbers keep min <= FromPage <= ToPage <= max
// whatever is assigned, moving the others along.
#include "files/PrintPageNumbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using qv::PrintPageNumbers;

// A setter with its name, so that the cases below can be written as a table and a failure can tell
// which assignments led to it.
struct Step {
  const char* name;
  std::function<void(PrintPageNumbers&, int)> set;
};

const Step kMin{"min", [](PrintPageNumbers& p, int v) { p.SetMin(v); }};
const Step kMax{"max", [](PrintPageNumbers& p, int v) { p.SetMax(v); }};
const Step kFrom{"FromPage", [](PrintPageNumbers& p, int v) { p.SetFromPage(v); }};
const Step kTo{"ToPage", [](PrintPageNumbers& p, int v) { p.SetToPage(v); }};

struct Case {
  // Carried out in this order, starting from four zeros. The order matters: {max 9, min 3} ends
  // with max 9, but the reverse would pass through 3, 3, 3, 3.
  std::vector<std::pair<Step, int>> assignments;
  int min, from, to, max;
};

TEST(PrintPageNumbers, AssignmentsMoveTheOthersAlong) {
  // The number assigned last wins and pushes the others just far enough. ToPage 8 lifts max to 8,
  // then FromPage 10 lifts ToPage and max to 10. After min 7 all four are 7; ToPage 3 then pulls
  // FromPage and min down to 3 and leaves max at 7.
  const Case cases[] = {
      {{}, 0, 0, 0, 0},
      {{{kMin, 5}}, 5, 5, 5, 5},
      {{{kMax, 9}, {kMin, 3}}, 3, 3, 3, 9},
      {{{kTo, 8}, {kFrom, 10}}, 0, 10, 10, 10},
      {{{kMax, 20}, {kFrom, 4}, {kTo, 6}, {kMax, 5}}, 0, 4, 5, 5},
      {{{kMin, 7}, {kTo, 3}}, 3, 3, 3, 7},
      {{{kMin, 7}, {kFrom, 2}}, 2, 2, 7, 7},
      {{{kMax, 10}, {kFrom, 3}, {kTo, 8}, {kMax, 2}}, 0, 2, 2, 2},
      {{{kMax, 10}, {kMin, -4}}, 0, 0, 0, 10},   // below 1 is 0
      {{{kFrom, 6}, {kTo, 0}}, 0, 0, 0, 6},
      {{{kMax, 70000}}, 0, 0, 0, 32767},         // a 16-bit number
      {{{kMin, 1}, {kMax, 32767}}, 1, 1, 1, 32767},  // the lowest and highest page kept
  };
  for (const Case& c : cases) {
    PrintPageNumbers p;
    std::string trail;
    for (const auto& [step, value] : c.assignments) {
      step.set(p, value);
      trail += std::string(step.name) + "=" + std::to_string(value) + " ";
      // Checked after each assignment, not only at the end, because a later one could hide an
      // order broken in between.
      EXPECT_LE(p.min(), p.FromPage()) << trail;
      EXPECT_LE(p.FromPage(), p.ToPage()) << trail;
      EXPECT_LE(p.ToPage(), p.max()) << trail;
    }
    EXPECT_EQ(p.min(), c.min) << trail;
    EXPECT_EQ(p.FromPage(), c.from) << trail;
    EXPECT_EQ(p.ToPage(), c.to) << trail;
    EXPECT_EQ(p.max(), c.max) << trail;
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts and rounding as every status, record and clue text uses them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/Numbers.h"
#include "platform/Random.h"

namespace {

// A half goes to the even neighbour: 202.5 falls to 202 but 337.5 rises to 338. Adding a half and
// cutting down would give 203 for the first and -1 for -1.5.
TEST(Numbers, RoundingGoesHalfToEven) {
  struct Case {
    double x;
    long expected;
  };
  const Case cases[] = {{202.5, 202}, {337.5, 338}, {0.5, 0}, {1.5, 2}, {-0.5, 0},
                        {-1.5, -2},   {10.8, 11},   {815.27, 815}, {451.64, 452}};
  for (const auto& c : cases) EXPECT_EQ(qv::RoundHalfEven(c.x), c.expected) << c.x;
}

TEST(Numbers, TextsOfNumbers) {
  EXPECT_EQ(qv::NumText(7), "7");
  EXPECT_EQ(qv::NumText(22), "22");
  // The blank stands where a minus sign would, so 5 and -3 come out equally wide.
  EXPECT_EQ(qv::BlankLed(5), " 5");
  EXPECT_EQ(qv::BlankLed(0), " 0");
  EXPECT_EQ(qv::BlankLed(-3), "-3");
  EXPECT_EQ(qv::TwoDigit(7), "07");
  EXPECT_EQ(qv::TwoDigit(12), "12");
}

TEST(Numbers, IntegerValueOfAText) {
  struct Case {
    const char* text;
    long expected;
  };
  // IntValue takes the number a text begins with, 0 if there is none, and stops at the largest
  // 32-bit value. ParseInt32 below wants the whole text to be a number, blanks around it aside,
  // and refuses one too large.
  const Case cases[] = {{"", 0},      {"22", 22},  {"  17;", 17}, {"3abc", 3},
                        {"abc", 0},   {"-4", -4},  {"1,2", 1},
                        {"99999999999", 2147483647}};
  for (const auto& c : cases) EXPECT_EQ(qv::IntValue(c.text), c.expected) << c.text;
  long v = 0;
  EXPECT_TRUE(qv::ParseInt32(" -255 ", v));
  EXPECT_EQ(v, -255);
  EXPECT_FALSE(qv::ParseInt32("12x", v));
  EXPECT_FALSE(qv::ParseInt32("", v));
  EXPECT_FALSE(qv::ParseInt32("4294967296", v));
}

TEST(RandomSource, SeededSourcesRepeatAndStayInRange) {
  qv::RandomSource a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    double x = a.Next();
    EXPECT_EQ(x, b.Next());
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
  }
  for (int i = 0; i < 1000; ++i) {
    int k = a.Below(7);
    EXPECT_GE(k, 0);
    EXPECT_LT(k, 7);
  }
}

TEST(RandomSource, ReseedingInQuickSuccessionNeverRepeats) {
  qv::RandomSource r(1);
  std::vector<double> firsts;
  for (int i = 0; i < 200; ++i) {
    // Many of these calls can see the same clock reading, so the clock alone would not keep the
    // seeds apart.
    r.ReseedFromClock();
    firsts.push_back(r.Next());
  }
  // Sorting brings equal values together, so comparing neighbours finds a repeat between any two
  // rounds.
  std::sort(firsts.begin(), firsts.end());
  EXPECT_EQ(std::adjacent_find(firsts.begin(), firsts.end()), firsts.end());
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The print range the player types: its messages, how numbers are read,
// and the ten-digit tag that hands an accepted range on.
#include "files/PrintRange.h"

#include <gtest/gtest.h>

namespace {

struct RangeCase {
  const char* text;
  int puzCount;
  const char* message;  // "" when accepted
  int first, last;
};

TEST(PrintRange, TypedRangesAndTheirMessages) {
  const RangeCase cases[] = {
      {"5-10", 7, "", 5, 10},  // a last number beyond the file is accepted
      {"8-9", 7, "Print range not correct", 0, 0},
      {"10-5", 7, "Specify print range", 0, 0},
      {"0-3", 7, "Specify print range", 0, 0},
      {"7", 7, "Specify print range", 0, 0},
      {"abc", 7, "Specify print range", 0, 0},
      {"a-b", 7, "Specify print range", 0, 0},
      {"", 7, "Specify print range", 0, 0},
      {"   ", 7, "Specify print range", 0, 0},
      {"1 0-12", 20, "", 10, 12},      // blanks between digits are ignored
      {"  5 -  10 ", 20, "", 5, 10},  // and around the numbers
      {"3-3", 3, "", 3, 3},
      {"2.5-3.5", 9, "", 2, 4},       // to the nearest, halves to the even neighbour
      {"4x-6y", 9, "", 4, 6},         // a number ends where it cannot go on
      {"-5", 9, "Specify print range", 0, 0},
      {"1-2-3", 9, "", 1, 2},         // split at the first "-"
      {"1-1e9", 9, "", 1, qv::kMaxRangeNumber},
      {"99999-100000", 200000, "", qv::kMaxRangeNumber, qv::kMaxRangeNumber},  // the last that fits
      {"100000-100001", 200000, "Print range not correct", 0, 0},
  };
  for (const RangeCase& c : cases) {
    const qv::PrintRangeCheck check = qv::CheckPrintRange(c.text, c.puzCount);
    const bool accepted = std::string(c.message).empty();
    EXPECT_EQ(check.ok, accepted) << c.text;
    EXPECT_EQ(check.message, c.message) << c.text;
    if (accepted) {
      EXPECT_EQ(check.first, c.first) << c.text;
      EXPECT_EQ(check.last, c.last) << c.text;
    }
  }
  EXPECT_STREQ(qv::kPrintRangeStyle, "vbcritical+vbok");
}

TEST(PrintRange, LeadingNumber) {
  const std::pair<const char*, double> cases[] = {
      {"12", 12}, {" 1 2 ", 12}, {"", 0}, {"x1", 0}, {"+3", 3}, {"-3", -3},
      {"1.25", 1.25}, {".5", 0.5}, {"2e3", 2000}, {"2e", 2}, {"7abc", 7}, {"1\t0", 10},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(qv::LeadingNumber(text), value) << text;
}

TEST(PrintRange, TagHoldsFirstAndLastAsFiveDigitsEach) {
  EXPECT_EQ(qv::RangeTag(5, 10), "0000500010");
  EXPECT_EQ(qv::RangeTag(1, qv::kMaxRangeNumber), "0000199999");
  int first = 0, last = 0;
  ASSERT_TRUE(qv::ParseRangeTag("0000500010", first, last));
  EXPECT_EQ(first, 5);
  EXPECT_EQ(last, 10);
  for (const char* bad : {"", "X", "000050001", "00005000100", "00005-0010"})
    EXPECT_FALSE(qv::ParseRangeTag(bad, first, last)) << bad;
}

}  // namespace

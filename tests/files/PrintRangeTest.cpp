// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzles to print as the player types them: what is accepted, each
// refusal's message (what is wrong, what the file allows), the question of
// a range past the end, how numbers are read, and the digits that hand an
// accepted range on.
#include "files/PrintRange.h"

#include <gtest/gtest.h>

namespace {

// Each refusal ends with this text, so it begins with the line break that separates it from the
// reason.
constexpr const char* kAllowed20000 =
    "\r\nThe file holds 20,000 puzzles: give a number such as 7, or a range such as 5-10.";

// The values expected for an accepted text. Here last is the puzzle printing really ends with,
// already cut to the file's size when pastEnd is true.
struct RangeCase {
  const char* text;
  int puzCount;
  const char* message;  // "" when accepted
  int first, last;
  bool pastEnd;
};

TEST(PrintRange, TypedRangesAndTheirMessages) {
  const std::string allowed = kAllowed20000;
  const std::string specify = "Specify print range: ";
  const std::string notCorrect = "Print range not correct: ";
  const struct {
    const char* text;
    std::string message;
  } refused[] = {
      {"", specify + "no puzzle number was given." + allowed},
      {"   ", specify + "no puzzle number was given." + allowed},
      {"abc", specify + "\"abc\" is not a puzzle number." + allowed},
      {"a-b", specify + "\"a\" is not a puzzle number." + allowed},
      {"5-x", specify + "\"x\" is not a puzzle number." + allowed},
      {"4x-6y", specify + "\"4x\" is not a puzzle number." + allowed},
      {"5,10", specify + "\"5,10\" is not a puzzle number." + allowed},
      {"-5", specify + "the range \"-5\" has no first number." + allowed},
      {"5-", specify + "the range \"5-\" has no last number." + allowed},
      {"1-3-5", specify + "\"1-3-5\" holds more than one \"-\"." + allowed},
      {"0", specify + "there is no puzzle 0; the puzzles are numbered from 1." + allowed},
      {"0-3", specify + "there is no puzzle 0; the puzzles are numbered from 1." + allowed},
      {"10-5", specify + "the range 10-5 runs backwards; give the lower number first." + allowed},
      {"25000", notCorrect + "there is no puzzle 25,000." + allowed},
      {"20001-20005", notCorrect + "there is no puzzle 20,001." + allowed},
  };
  for (const auto& c : refused) {
    const qv::PrintRangeCheck check = qv::CheckPrintRange(c.text, 20000);
    EXPECT_FALSE(check.ok) << c.text;
    EXPECT_EQ(check.message, c.message) << c.text;
  }
  EXPECT_STREQ(qv::kPrintRangeStyle, "vbcritical+vbok");

  // Halves go to the even neighbour, so 2.5-3.5 becomes 2 to 4. An exponent is read as well: 1-1e9
  // ends at a thousand million and is cut to the 9 puzzles of the file.
  const RangeCase accepted[] = {
      {"7", 20000, "", 7, 7, false},           // a single number is that one puzzle
      {" 12 ", 20000, "", 12, 12, false},
      {"5-10", 20000, "", 5, 10, false},
      {"1 0-12", 20, "", 10, 12, false},       // blanks between digits are ignored
      {"  5 -  10 ", 20, "", 5, 10, false},    // and around the numbers
      {"3-3", 3, "", 3, 3, false},
      {"2.5-3.5", 9, "", 2, 4, false},         // to the nearest, halves to the even neighbour
      {"5-10", 7, "", 5, 7, true},             // past the end: up to the last, after asking
      {"19999-20005", 20000, "", 19999, 20000, true},
      {"1-1e9", 9, "", 1, 9, true},
      {"150000-150010", 1000000, "", 150000, 150010, false},  // beyond five digits
      {"999999-1000000", 1000000, "", 999999, 1000000, false},
  };
  for (const RangeCase& c : accepted) {
    const qv::PrintRangeCheck check = qv::CheckPrintRange(c.text, c.puzCount);
    EXPECT_TRUE(check.ok) << c.text << ": " << check.message;
    EXPECT_EQ(check.first, c.first) << c.text;
    EXPECT_EQ(check.last, c.last) << c.text;
    // pastEnd tells the caller to ask first. The range is already cut, so after a yes it can be
    // used as it is.
    EXPECT_EQ(check.pastEnd, c.pastEnd) << c.text;
  }
}

TEST(PrintRange, ARangePastTheEndAsksToPrintUpToTheLast) {
  EXPECT_EQ(qv::CheckPrintRange("19999-20005", 20000).question,
            "The file holds 20,000 puzzles, so there is no puzzle 20,005.\r\nPrint puzzles 19,999 to 20,000?");
  // Cutting 7-9 to a file of 7 leaves one puzzle, so the question names that puzzle instead of a
  // range from 7 to 7.
  EXPECT_EQ(qv::CheckPrintRange("7-9", 7).question,
            "The file holds 7 puzzles, so there is no puzzle 9.\r\nPrint puzzle 7?");
  // A range that ends exactly at the last puzzle raises no question.
  EXPECT_EQ(qv::CheckPrintRange("5-10", 10).question, "");
  EXPECT_STREQ(qv::kPastEndStyle, "vbquestion+vbyesno");
}

TEST(PrintRange, WhatIsAllowedFollowsTheFile) {
  // The examples must themselves be valid for the file. With 7 puzzles the range 5-10 would not
  // be, so 1-7 is offered; with 3 the single number becomes 3 too; with 1 no range is offered.
  EXPECT_EQ(qv::CheckPrintRange("9", 7).message,
            "Print range not correct: there is no puzzle 9.\r\n"
            "The file holds 7 puzzles: give a number such as 7, or a range such as 1-7.");
  EXPECT_EQ(qv::CheckPrintRange("x", 3).message,
            "Specify print range: \"x\" is not a puzzle number.\r\n"
            "The file holds 3 puzzles: give a number such as 3, or a range such as 1-3.");
  EXPECT_EQ(qv::CheckPrintRange("2", 1).message,
            "Print range not correct: there is no puzzle 2.\r\nThe file holds 1 puzzle: give 1.");
  EXPECT_NE(qv::CheckPrintRange("0", 1000000).message.find("The file holds 1,000,000 puzzles"), std::string::npos);
}

TEST(PrintRange, GroupedNumbers) {
  const std::pair<long long, const char*> cases[] = {
      {0, "0"}, {7, "7"}, {999, "999"}, {1000, "1,000"}, {20000, "20,000"}, {1234567, "1,234,567"}, {-4500, "-4,500"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(qv::GroupedNumber(n), text);
}

TEST(PrintRange, LeadingNumber) {
  // Reading stops at the first character that cannot continue the number, and a text that starts
  // with none gives 0. Blanks and tabs are skipped even between digits. An exponent counts only
  // with digits after it, so "2e" is 2 while "2e3" is 2000.
  const std::pair<const char*, double> cases[] = {
      {"12", 12}, {" 1 2 ", 12}, {"", 0}, {"x1", 0}, {"+3", 3}, {"-3", -3},
      {"1.25", 1.25}, {".5", 0.5}, {"2e3", 2000}, {"2e", 2}, {"7abc", 7}, {"1\t0", 10},
  };
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(qv::LeadingNumber(text), value) << text;
  // Starts at a value none of the calls should give, so a call that leaves it unset is noticed.
  size_t used = 99;
  qv::LeadingNumber("7abc", &used);
  EXPECT_EQ(used, 1u);
  qv::LeadingNumber(" 2 e 3", &used);
  // Blanks are not counted: of " 2 e 3" the three characters 2, e and 3 are used, not the six of
  // the text. A caller comparing this with a text's length must leave out the blanks there too.
  EXPECT_EQ(used, 3u);
  qv::LeadingNumber("abc", &used);
  // With 0 used, a text without a number can be told from a real "0", as both return 0.
  EXPECT_EQ(used, 0u);
}

TEST(PrintRange, TagHoldsFirstAndLastAsDigits) {
  EXPECT_EQ(qv::RangeTag(5, 10), "0000500010");
  EXPECT_EQ(qv::RangeTag(1, 99999), "0000199999");
  // Both numbers get the same width, that of the longer one but at least five digits: 5 and 123456
  // become 000005 and 123456. Only so can the tag be split again in the middle without a
  // separator.
  EXPECT_EQ(qv::RangeTag(5, 123456), "000005123456");
  EXPECT_EQ(qv::RangeTag(1000000, 1000000), "10000001000000");
  const std::tuple<const char*, int, int> good[] = {
      {"0000500010", 5, 10}, {"000005123456", 5, 123456}, {"10000001000000", 1000000, 1000000}};
  for (const auto& [tag, f, l] : good) {
    int first = 0, last = 0;
    ASSERT_TRUE(qv::ParseRangeTag(tag, first, last)) << tag;
    EXPECT_EQ(first, f);
    EXPECT_EQ(last, l);
  }
  int first = 0, last = 0;
  // Nine and eleven digits cannot be split into two equal halves of at least five. "00005-0010"
  // has the right length but holds a character that is no digit, and the last one splits into two
  // numbers of eleven digits, too large for an int.
  for (const char* bad : {"", "X", "000050001", "00005000100", "00005-0010", "9999999999999999999999"})
    EXPECT_FALSE(qv::ParseRangeTag(bad, first, last)) << bad;
}

}  // namespace

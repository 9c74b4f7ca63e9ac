// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/ClueLayout.h"
#include "platform/RecordingSurface.h"

namespace {

using Lines = std::vector<std::string>;

// At font size 10 every character of the recording surface is 100 twips
// wide, so a width of 1000 holds ten characters.
constexpr double kTenChars = 1000;

// Wraps text on a surface with fixed character widths, so the expected breaks can be counted by
// hand. Text that fits and has no carriage return comes back untouched; otherwise it is broken at
// blanks and carriage returns, with the ends of the lines trimmed and control characters replaced
// or dropped. A word is never split, even when it is wider than the line. The font must be set
// before wrapping, because the widths are measured on the surface.
Lines Wrap(const std::string& text, double width = kTenChars) {
  qv::RecordingSurface surface;
  surface.SetFont("Arial", 10);
  return qv::WrapText(text, surface, width);
}

// The name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters and digits.
struct WrapCase {
  const char* name;
  std::string text;
  Lines expected;
};

class WrapTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, BreaksAsExpected) { EXPECT_EQ(Wrap(GetParam().text), GetParam().expected); }

// Counting characters explains the breaks: "aaa bbb ccc" has 11 and wraps, while "aaaa bbbbb" has
// exactly 10 and stays together. In the last case the literal is split after \x01, since the
// letters c to f would otherwise be read as more hex digits; the word left has 11 letters and
// still stays whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTextTest,
    ::testing::Values(
        WrapCase{"FitsUnchangedWithBlanks", "  fits  ", {"  fits  "}},
        WrapCase{"Empty", "", {""}},
        WrapCase{"ExactlyTheWidthFits", "aaaaa bbbb", {"aaaaa bbbb"}},
        WrapCase{"WrappedLinesTrimmed", "aaa bbb ccc", {"aaa bbb", "ccc"}},
        WrapCase{"LeadingBlanksTrimmedWhenWrapped", "  aaa bbbbbbbbb", {"aaa", "bbbbbbbbb"}},
        WrapCase{"WordEndingAtTheWidthStays", "aaaa bbbbb x", {"aaaa bbbbb", "x"}},
        WrapCase{"BlankRunsKept", "aaa   bbb ccccc", {"aaa   bbb", "ccccc"}},
        WrapCase{"CarriageReturnBreaks", "ab\rcd", {"ab", "cd"}},
        WrapCase{"CarriageReturnLineFeedOneBreak", "ab\r\ncd", {"ab", "cd"}},
        WrapCase{"TwoCarriageReturnsLeaveAnEmptyLine", "ab\r\rcd", {"ab", "", "cd"}},
        WrapCase{"WideWordAloneOnItsLine", "ab cccccccccccccc de", {"ab", "cccccccccccccc", "de"}},
        WrapCase{"WideFirstWordHasNoEmptyLineAbove", "cccccccccccccc de", {"cccccccccccccc", "de"}},
        WrapCase{"WideFirstWordAfterBlanks", "  cccccccccccccc", {"cccccccccccccc"}},
        WrapCase{"WideWordAfterCarriageReturn", "ab\rcccccccccccccc", {"ab", "cccccccccccccc"}},
        WrapCase{"DroppedControlCharacterNeverSplitsAWord", "ab\x01" "cdefghijk xy", {"abcdefghijk", "xy"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The second pair has 13 and 12 characters, both over ten, so both sides really are wrapped.
TEST(WrapText, LoneLineFeedDoesNotBreak) {
  EXPECT_EQ(Wrap("ab\ncd"), Lines{"ab\ncd"});  // fits: left as it is
  // When wrapping, the line feed is dropped and the words either side join.
  EXPECT_EQ(Wrap("aaa\nbbb ccccc"), Wrap("aaabbb ccccc"));
}

// In the second pair the text is short enough to fit, and the carriage return is what brings on
// the wrapping. Two tabs give two blanks, not one.
TEST(WrapText, TabPrintsAsOneBlank) {
  EXPECT_EQ(Wrap("aaa\tbbb ccccc"), Wrap("aaa bbb ccccc"));
  EXPECT_EQ(Wrap("aaa\t\tbb\rx"), Wrap("aaa  bb\rx"));
}

TEST(WrapText, OtherControlCharactersAreDropped) {
  EXPECT_EQ(Wrap("aa\x01" "bb\x1b cccccccc"), Wrap("aabb cccccccc"));
}

// Three words of three bytes with two blanks make 11 characters, one too many, so the third word
// moves down.
TEST(WrapText, Latin1LettersAreWordCharacters) {
  EXPECT_EQ(Wrap("\xE9t\xE9 \xE9t\xE9 \xE9t\xE9"), (Lines{"\xE9t\xE9 \xE9t\xE9", "\xE9t\xE9"}));
}

TEST(WrapText, EveryLineFitsUnlessItIsOneWord) {
  qv::RecordingSurface surface;
  surface.SetFont("Arial", 7);
  const std::string clue =
      "A long clue of several words, some of them rather long like extraordinarily, "
      "wrapped\rafter a break and again to see that\tevery line fits";
  const double width = 1500;
  const Lines lines = qv::WrapText(clue, surface, width);
  ASSERT_GT(lines.size(), 2u);
  for (const auto& line : lines) {
    // A line without a blank is a single word and may be wider than the limit.
    if (line.find(' ') != std::string::npos) {
      EXPECT_LE(surface.TextWidth(line), width) << line;
    }
    EXPECT_EQ(line.find_first_of("\t\r\n"), std::string::npos);
  }
}

// Over a million blanks and then a word of over a million letters: the blanks are trimmed away and
// the long word comes back whole. Work that grew with the square of the length would show here as
// a test that hardly ends.
TEST(WrapText, VeryLongInputEnds) {
  std::string text(1 << 20, ' ');
  text += "word ";
  text += std::string(1 << 20, 'x');
  const Lines lines = Wrap(text);
  EXPECT_EQ(lines, (Lines{"word", std::string(1 << 20, 'x')}));
}

}  // namespace

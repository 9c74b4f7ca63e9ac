// SPDX-License-Identifier: GPL-3.0-or-later
// Reading style strings: every token, letter case, blanks, unknown pieces.
#include <gtest/gtest.h>

#include <vector>

#include "ui/MsgStyle.h"

namespace {

using qv::MsgButtonSpec;
using qv::ParseMsgStyle;

// Buttons and Icons are compared in order, so a row also fixes the sequence the parser returns.
struct Case {
  const char* Style;
  std::vector<MsgButtonSpec> Buttons;
  QStringList Icons;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << '"' << c.Style << '"'; }

class MsgStyleTable : public ::testing::TestWithParam<Case> {};

TEST_P(MsgStyleTable, ButtonsAndIcons) {
  const Case c = GetParam();
  const qv::MsgStyle s = ParseMsgStyle(c.Style);
  // Fatal when the sizes differ, because the loop indexes both lists up to the expected size.
  ASSERT_EQ(s.Buttons.size(), c.Buttons.size());
  for (std::size_t i = 0; i < c.Buttons.size(); ++i) {
    EXPECT_EQ(s.Buttons[i].Caption, c.Buttons[i].Caption) << i;
    EXPECT_EQ(s.Buttons[i].Value, c.Buttons[i].Value) << i;
  }
  EXPECT_EQ(s.Icons, c.Icons);
}

// Neither field identifies a button by itself: Yes and Continue share the value 6, and Ok and Ok0
// share a caption. That is why the test compares both.
const MsgButtonSpec Ok{"Ok", 1}, Ok0{"Ok", 0}, Cancel{"Cancel", 2}, Abort{"Abort", 3},
    Retry{"Retry", 4}, Ignore{"Ignore", 5}, Yes{"Yes", 6}, No{"No", 7}, Continue{"Continue", 6};

// One token at a time. "vbcancelok" puts Ok first, just as "vbokcancel" does, and
// "vbcontinuecancel" is the one button token here that brings an image with it.
INSTANTIATE_TEST_SUITE_P(
    ButtonTokens, MsgStyleTable,
    ::testing::Values(Case{"vbok", {Ok}, {}}, Case{"vbokonly", {Ok}, {}},
                      Case{"vbnormal", {Ok0}, {}}, Case{"vbokcancel", {Ok, Cancel}, {}},
                      Case{"vbcancelok", {Ok, Cancel}, {}}, Case{"vbcancel", {Cancel}, {}},
                      Case{"vbabort", {Abort}, {}}, Case{"vbretry", {Retry}, {}},
                      Case{"vbignore", {Ignore}, {}}, Case{"vbyes", {Yes}, {}},
                      Case{"vbno", {No}, {}}, Case{"vbyesno", {Yes, No}, {}},
                      Case{"vbyesnocancel", {Yes, No, Cancel}, {}},
                      Case{"vbretrycancel", {Retry, Cancel}, {}},
                      Case{"vbabortretryignore", {Abort, Retry, Ignore}, {}},
                      Case{"vbcontinuecancel", {Continue, Cancel}, {"vbinformation"}}));

// An image token names no button, so the single Ok with value 1 is filled in.
INSTANTIATE_TEST_SUITE_P(
    IconTokens, MsgStyleTable,
    ::testing::Values(Case{"vbquestion", {Ok}, {"vbquestion"}},
                      Case{"vbexclamation", {Ok}, {"vbexclamation"}},
                      Case{"vbinformation", {Ok}, {"vbinformation"}},
                      Case{"vberror", {Ok}, {"vberror"}},
                      Case{"vbcritical", {Ok}, {"vbcritical"}},
                      Case{"vbhappy", {Ok}, {"vbhappy"}}, Case{"vbtrash", {Ok}, {"vbtrash"}},
                      Case{"vbprint", {Ok}, {"vbprint"}},
                      Case{"vblighton", {Ok}, {"vblighton"}},
                      Case{"vbcustom", {Ok}, {"vbcustom"}}));

// Separate tokens keep the order they were written in: "vbcancel+vbyes" starts with Cancel. Blanks
// and tabs around a piece are ignored, but one inside it spoils it, so "vbyes no" ends as the
// plain Ok. An unknown piece doesn't affect its neighbours. The last row gives six buttons: the
// parser sets no limit of three, so code that uses the list must handle the surplus itself, as the
// form does.
INSTANTIATE_TEST_SUITE_P(
    Combinations, MsgStyleTable,
    ::testing::Values(Case{"vbQuestion + vbYesNo", {Yes, No}, {"vbquestion"}},
                      Case{"vbquestion+vbyesno", {Yes, No}, {"vbquestion"}},
                      Case{"VBOK+VBCRITICAL", {Ok}, {"vbcritical"}},
                      Case{"vbcritical+vbok", {Ok}, {"vbcritical"}},
                      Case{"vbyes+vbcancel", {Yes, Cancel}, {}},
                      Case{"vbcancel+vbyes", {Cancel, Yes}, {}},
                      Case{"", {Ok}, {}}, Case{"+ + +", {Ok}, {}},
                      Case{"vbokk", {Ok}, {}}, Case{"vbquestoin+vbno", {No}, {}},
                      Case{"vbyes no", {Ok}, {}}, Case{"\tvbNo\t+  vbHappy ", {No}, {"vbhappy"}},
                      Case{"vbexclamation+vbcontinuecancel", {Continue, Cancel},
                           {"vbexclamation", "vbinformation"}},
                      Case{"vbyesnocancel+vbabortretryignore",
                           {Yes, No, Cancel, Abort, Retry, Ignore}, {}}));

TEST(MsgStyle, IconTokensAreKnownByName) {
  EXPECT_TRUE(qv::IsIconToken("vblighton"));
  EXPECT_FALSE(qv::IsIconToken("vbok"));
  // The lookup compares exactly, so callers have to lower-case first. ParseMsgStyle accepts
  // "VBCRITICAL" and returns it as "vbcritical".
  EXPECT_FALSE(qv::IsIconToken("VBQUESTION")) << "tokens are compared after lower-casing";
}

}  // namespace

// The button the focus starts on: the first, or the one "vbdefaultbuttonN"
// names; anything else after the word is no such token.
TEST(MsgStyle, DefaultButtonToken) {
  // The token counts from one and DefaultButton from zero, so "vbdefaultbutton2" gives 1. It may
  // stand before the buttons it refers to. The endings 4 and x leave the 0 that a style without
  // the token has.
  const std::pair<const char*, int> cases[] = {
      {"vbquestion+vbyesno", 0},          {"vbquestion+vbyesno+vbdefaultbutton2", 1},
      {"vbDefaultButton3 + vbyesnocancel", 2}, {"vbyesno+vbdefaultbutton1", 0},
      {"vbyesno+vbdefaultbutton4", 0},    {"vbyesno+vbdefaultbuttonx", 0},
  };
  for (const auto& [style, button] : cases) {
    const qv::MsgStyle s = ParseMsgStyle(style);
    EXPECT_EQ(s.DefaultButton, button) << style;
    // Makes sure the word isn't mistaken for an image: the list holds "vbquestion" or nothing.
    EXPECT_TRUE(s.Icons.empty() || s.Icons == QStringList{"vbquestion"}) << style;
  }
  // The token chooses among buttons but adds none, so by itself it still leads to the filled-in
  // Ok.
  EXPECT_EQ(ParseMsgStyle("vbdefaultbutton2").Buttons.size(), 1u) << "still the one Ok";
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The message box and input box layout numbers, in twips.
#include <gtest/gtest.h>

#include <algorithm>

#include "ui/MsgLayout.h"

namespace {

using qv::LayOutInputBox;
using qv::LayOutMessageBox;

// Widths are in twips. LastButton is an index from zero, so 1 means two buttons. Lefts has three
// entries even when fewer buttons are shown, 885 apart.
struct WidthCase {
  int LastButton;
  int LabelWidth;
  int WindowWidth;
  std::array<int, 3> Lefts;  // of the shown buttons; the rest follow on
};

class MessageBoxWidths : public ::testing::TestWithParam<WidthCase> {};

TEST_P(MessageBoxWidths, WidthAndCentredRow) {
  const WidthCase c = GetParam();
  const qv::MsgLayout l = LayOutMessageBox(c.LastButton, c.LabelWidth, 225);
  EXPECT_EQ(l.WindowWidth, c.WindowWidth);
  // An index outside 0 to 2 is pulled to the nearest end: 5 gives three buttons and -1 gives one.
  EXPECT_EQ(l.ButtonCount, std::clamp(c.LastButton, 0, 2) + 1);
  EXPECT_EQ(l.ButtonLeft, c.Lefts);
}

// The window is the larger of 2655 and 2 * 930 plus the label. The first button starts at half of
// what the row leaves over, and a half twip goes to the even neighbour: 1102.5 becomes 1102 but
// 1545.5 becomes 1546. Plain rounding up would fail the first of these.
INSTANTIATE_TEST_SUITE_P(
    Table, MessageBoxWidths,
    ::testing::Values(
        // A short label: three button widths are the least width.
        WidthCase{0, 300, 2655, {885, 1770, 2655}},
        WidthCase{1, 300, 2655, {442, 1327, 2212}},  // 442.5 goes to the even 442
        WidthCase{2, 300, 2655, {0, 885, 1770}},
        WidthCase{0, 795, 2655, {885, 1770, 2655}},   // 2 * 930 + 795 = 2655 exactly
        WidthCase{0, 796, 2656, {886, 1771, 2656}},   // one twip more widens it
        WidthCase{2, 3000, 4860, {1102, 1987, 2872}},  // (4860 - 2655) / 2 = 1102.5
        WidthCase{1, 3001, 4861, {1546, 2431, 3316}},  // (4861 - 1770) / 2 = 1545.5
        WidthCase{5, 300, 2655, {0, 885, 1770}},      // beyond the third button
        WidthCase{-1, 300, 2655, {885, 1770, 2655}}));

TEST(MessageBoxLayout, HeightsFollowTheText) {
  // With a text height of 225 the label is 345 high, the buttons start at 885 and the window is
  // 1830 high. A height of 0 still leaves a label of 120.
  for (int textHeight : {0, 225, 675, 1000}) {
    const qv::MsgLayout l = LayOutMessageBox(1, 500, textHeight);
    EXPECT_EQ(l.LabelLeft, 930);
    EXPECT_EQ(l.LabelTop, 420);
    EXPECT_EQ(l.LabelHeight, textHeight + 120);
    EXPECT_EQ(l.ButtonTop, 420 + textHeight + 120 + 120);
    EXPECT_EQ(l.WindowHeight, l.ButtonTop + 345 + 600);
    EXPECT_EQ(l.ButtonWidth, 885);
    EXPECT_EQ(l.ButtonHeight, 345);
    EXPECT_FALSE(l.FieldShown);
  }
}

TEST(InputBoxLayout, ShortPromptTakesTheButtonRowWidth) {
  // The row needs 700 + 3 * 885 + 350 = 3705, while the prompt needs only 700 + 600 + 350 = 1650,
  // so the row decides.
  const qv::MsgLayout l = LayOutInputBox(600, 225);
  EXPECT_EQ(l.LabelLeft, 700);
  EXPECT_EQ(l.LabelHeight, 345);
  EXPECT_EQ(l.FieldTop, 665);
  EXPECT_EQ(l.ButtonTop, 1005);
  EXPECT_EQ(l.WindowHeight, 1950);
  EXPECT_EQ(l.ButtonLeft, (std::array<int, 3>{700, 1585, 2470}));
  EXPECT_EQ(l.FieldLeft, 700);
  EXPECT_EQ(l.WindowWidth, 3705);
  EXPECT_EQ(l.ButtonCount, 3);
  EXPECT_TRUE(l.FieldShown);
}

TEST(InputBoxLayout, LongPromptSetsTheWidth) {
  const qv::MsgLayout l = LayOutInputBox(4000, 450);
  EXPECT_EQ(l.WindowWidth, 4000 + 700 + 350);
  EXPECT_EQ(l.FieldTop, 450 + 120 + 320);
  // The row stays at 700 in a wider window; unlike the message box, it isn't centred.
  EXPECT_EQ(l.ButtonLeft[0], 700);
}

}  // namespace

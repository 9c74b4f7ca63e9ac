// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MsgLayout.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace qv {

namespace {

// Divides as a double, so an odd width keeps its half until the rounding: 2085 gives 1042.5, then
// 1042.
int Half(int twips) { return static_cast<int>(RoundHalfEven(twips / 2.0)); }

}  // namespace

MsgLayout LayOutMessageBox(int lastButton, int labelWidth, int textHeight) {
  MsgLayout l;
  const int last = std::clamp(lastButton, 0, 2);
  l.LabelWidth = labelWidth;
  // Three button widths, 2655 twips, are the least width even for one button. The label widens the
  // window once it passes 2655 - 2 * 930 = 795.
  l.WindowWidth = std::max(2 * l.LabelLeft + labelWidth, 3 * l.ButtonWidth);
  l.LabelHeight = textHeight + 120;
  l.ButtonTop = l.LabelTop + l.LabelHeight + 120;
  l.WindowHeight = l.ButtonTop + l.ButtonHeight + 600;
  const int count = last + 1;
  // Centres the shown buttons: one button in a 2655 window starts at (2655 - 885) / 2 = 885.
  l.ButtonLeft[0] = Half(l.WindowWidth - count * l.ButtonWidth);
  for (int i = 1; i < 3; ++i) l.ButtonLeft[i] = l.ButtonLeft[i - 1] + l.ButtonWidth;
  l.ButtonCount = count;
  l.FieldShown = false;
  return l;
}

MsgLayout LayOutInputBox(int labelWidth, int textHeight) {
  MsgLayout l;
  l.LabelLeft = 700;
  l.LabelWidth = labelWidth;
  l.WindowWidth = labelWidth + l.LabelLeft + 350;
  l.LabelHeight = textHeight + 120;
  l.FieldTop = l.LabelHeight + 320;
  l.ButtonTop = l.FieldTop + l.FieldHeight + 10;
  l.WindowHeight = l.ButtonTop + l.ButtonHeight + 600;
  l.ButtonLeft[0] = l.LabelLeft;
  for (int i = 1; i < 3; ++i) l.ButtonLeft[i] = l.ButtonLeft[i - 1] + l.ButtonWidth;
  l.ButtonCount = 3;
  l.FieldShown = true;
  l.FieldLeft = l.ButtonLeft[0];
  // Needs ButtonLeft filled: 700 + 3 * 885 + 350 = 3705 is the least width, reached while
  // labelWidth is at most 2655.
  l.WindowWidth = std::max(l.WindowWidth, l.ButtonLeft[2] + l.ButtonWidth + 350);
  return l;
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the message box and the input box put their parts, in twips.
//
// The window size is the size of the box's drawing area; the parts stand at
// these positions inside it.

#include <array>

namespace qv {

struct MsgLayout {
  int WindowWidth = 0;
  int WindowHeight = 0;
  int LabelLeft = 930;
  int LabelTop = 420;
  int LabelWidth = 0;
  int LabelHeight = 0;
  int ButtonWidth = 885;
  int ButtonHeight = 345;
  int ButtonTop = 2250;
  std::array<int, 3> ButtonLeft{840, 1725, 2610};
  int ButtonCount = 0;  // buttons 0 .. ButtonCount - 1 are shown
  bool FieldShown = false;
  int FieldLeft = 840;
  int FieldTop = 1830;
  int FieldWidth = 2650;
  int FieldHeight = 330;
  int IconLeft = 240;
  int IconTop = 210;
  int IconSize = 480;
};

// The message box for buttons 0 .. lastButton (clamped to 0 .. 2), a label
// as wide as the widest line and a text of the given height.
MsgLayout LayOutMessageBox(int lastButton, int labelWidth, int textHeight);

// The input box with its three buttons and the text field.
MsgLayout LayOutInputBox(int labelWidth, int textHeight);

}  // namespace qv

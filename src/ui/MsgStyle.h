// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The style strings of the message box: "vbok+vbcritical",
// "vbQuestion + vbYesNo", ... naming its buttons and its image.

#include <QString>
#include <QStringList>
#include <vector>

namespace qv {

// The answer numbers the buttons return.
constexpr int kAnswerOkNormal = 0;
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerAbort = 3;
constexpr int kAnswerRetry = 4;
constexpr int kAnswerIgnore = 5;
constexpr int kAnswerYes = 6;  // also "Continue"
constexpr int kAnswerNo = 7;

struct MsgButtonSpec {
  QString Caption;
  int Value = 0;
  bool operator==(const MsgButtonSpec&) const = default;
};

struct MsgStyle {
  // Icon tokens in the order met ("vbquestion", ..., "vbcustom"); the
  // information image of "vbcontinuecancel" appears as "vbinformation".
  QStringList Icons;
  // Every button the tokens add, in order, possibly more than the box can
  // show; one "Ok" = 1 when no token adds any.
  std::vector<MsgButtonSpec> Buttons;
  // The button (0, 1, 2) that has the focus when the box opens:
  // "vbdefaultbutton1" to "vbdefaultbutton3" name it, the first otherwise.
  int DefaultButton = 0;
};

// Lower-cases the style, splits it at every "+", trims the pieces and reads
// them left to right; pieces that are no token are ignored.
MsgStyle ParseMsgStyle(const QString& style);

// True for the ten icon tokens.
bool IsIconToken(const QString& token);

}  // namespace qv

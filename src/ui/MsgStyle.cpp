// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MsgStyle.h"

#include <map>

namespace qv {

namespace {

// The tokens are in lower case and compared exactly. ParseMsgStyle lower-cases the style first; a
// direct caller of IsIconToken has to do the same, as "vbQuestion" is not found.
const QStringList& IconTokens() {
  static const QStringList tokens{"vbquestion", "vbexclamation", "vbinformation", "vberror",
                                  "vbcritical", "vbhappy",       "vbtrash",       "vbprint",
                                  "vblighton",  "vbcustom"};
  return tokens;
}

// Each list is in the order the buttons are added, so "vbcancelok" still puts Ok first. "vbnormal"
// looks like "vbok" but answers 0 instead of 1.
const std::map<QString, std::vector<MsgButtonSpec>>& ButtonTokens() {
  static const MsgButtonSpec ok{"Ok", kAnswerOk};
  static const MsgButtonSpec cancel{"Cancel", kAnswerCancel};
  static const MsgButtonSpec abort{"Abort", kAnswerAbort};
  static const MsgButtonSpec retry{"Retry", kAnswerRetry};
  static const MsgButtonSpec ignore{"Ignore", kAnswerIgnore};
  static const MsgButtonSpec yes{"Yes", kAnswerYes};
  static const MsgButtonSpec no{"No", kAnswerNo};
  static const std::map<QString, std::vector<MsgButtonSpec>> tokens{
      {"vbok", {ok}},
      {"vbokonly", {ok}},
      {"vbnormal", {{"Ok", kAnswerOkNormal}}},
      {"vbokcancel", {ok, cancel}},
      {"vbcancelok", {ok, cancel}},
      {"vbcancel", {cancel}},
      {"vbabort", {abort}},
      {"vbretry", {retry}},
      {"vbignore", {ignore}},
      {"vbyes", {yes}},
      {"vbno", {no}},
      {"vbyesno", {yes, no}},
      {"vbyesnocancel", {yes, no, cancel}},
      {"vbretrycancel", {retry, cancel}},
      {"vbabortretryignore", {abort, retry, ignore}},
      {"vbcontinuecancel", {{"Continue", kAnswerYes}, cancel}},
  };
  return tokens;
}

}  // namespace

bool IsIconToken(const QString& token) { return IconTokens().contains(token); }

MsgStyle ParseMsgStyle(const QString& style) {
  MsgStyle result;
  const QStringList pieces = style.toLower().split('+');
  for (const QString& raw : pieces) {
    const QString piece = raw.trimmed();
    if (IsIconToken(piece)) {
      result.Icons << piece;
      continue;
    }
    if (piece.startsWith("vbdefaultbutton")) {
      bool number = false;
      // The prefix is 15 characters long, so "vbdefaultbutton2" leaves "2", stored as index 1. A
      // missing number or one outside 1 to 3 changes nothing; of several valid ones the last wins.
      const int n = piece.mid(15).toInt(&number);
      if (number && n >= 1 && n <= 3) result.DefaultButton = n - 1;
      continue;
    }
    const auto it = ButtonTokens().find(piece);
    if (it == ButtonTokens().end()) continue;
    // Appends, so tokens add up: "vbyes+vbno" gives the same two buttons as "vbyesno", and a
    // repeated token repeats its button.
    result.Buttons.insert(result.Buttons.end(), it->second.begin(), it->second.end());
    if (piece == "vbcontinuecancel") result.Icons << "vbinformation";
  }
  // Waits until the whole style is read, as a later piece may still add a button.
  if (result.Buttons.empty()) result.Buttons.push_back({"Ok", kAnswerOk});
  return result;
}

}  // namespace qv

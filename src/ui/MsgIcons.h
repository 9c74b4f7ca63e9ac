// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The images of the message box, one per icon token, drawn rather than
// loaded.

#include <QPixmap>

namespace qv {

enum class MsgIcon {
  Question,     // "?" in a blue disc
  Exclamation,  // "!" in a yellow triangle
  Information,  // "i" in a blue disc
  Error,        // white cross in a red disc
  Critical,     // red stop sign
  Happy,        // smiling face
  Trash,        // waste bin
  Print,        // printer
  LightOn,      // lit lamp
};

constexpr MsgIcon kAllMsgIcons[] = {
    MsgIcon::Question, MsgIcon::Exclamation, MsgIcon::Information,
    MsgIcon::Error,    MsgIcon::Critical,    MsgIcon::Happy,
    MsgIcon::Trash,    MsgIcon::Print,       MsgIcon::LightOn,
};

// A square image sizePx device-independent pixels wide on a transparent
// ground, rendered for the device pixel ratio.
QPixmap MsgIconPixmap(MsgIcon icon, int sizePx, qreal devicePixelRatio);

}  // namespace qv

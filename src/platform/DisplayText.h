// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text for the screen from the program's 8-bit texts. File names come as
// the system encodes them (UTF-8 here); the game's own texts and data are
// Latin-1. A text that is valid UTF-8 (every plain ASCII text is) is read as
// UTF-8, any other as Latin-1, so that neither is garbled and a mix of a
// message with a file name in it reads right.

#include <QString>

#include <string>
#include <string_view>

namespace qv {

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

QString DisplayText(std::string_view text);

}  // namespace qv

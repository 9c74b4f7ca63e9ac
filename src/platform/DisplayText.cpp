// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DisplayText.h"

namespace qv {

// Picks one decoding for a whole text: a single strict pass checks lead and continuation bytes,
// and the first malformed sequence makes DisplayText read the entire text as Latin-1, where any
// byte is a character.
bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t more = 0;
    // `least` is the smallest code a sequence of this length may carry: C0 80 decodes to 0, below
    // 0x80, and is refused.
    unsigned long code = 0, least = 0;
    if ((c & 0xE0) == 0xC0) {
      more = 1, code = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      more = 2, code = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      more = 3, code = c & 0x07, least = 0x10000;
    } else {
      return false;
    }
    // The last continuation byte, at i + more, must lie inside the text; a Latin-1 text ending in
    // E9 (more = 2) fails here.
    if (i + more >= n) return false;
    for (size_t k = 1; k <= more; ++k) {
      const unsigned char d = static_cast<unsigned char>(text[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      code = (code << 6) | (d & 0x3F);
    }
    // No overlong forms, no surrogates, nothing beyond Unicode.
    if (code < least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    i += more + 1;
  }
  return true;
}

QString DisplayText(std::string_view text) {
  const auto size = static_cast<qsizetype>(text.size());
  return IsValidUtf8(text) ? QString::fromUtf8(text.data(), size) : QString::fromLatin1(text.data(), size);
}

}  // namespace qv

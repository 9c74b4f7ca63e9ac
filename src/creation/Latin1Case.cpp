// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/Latin1Case.h"

namespace qv {

// Converts a copy byte by byte, so the length stays the same.
std::string UpperLatin1(const std::string& text) {
  std::string upper(text);
  for (char& c : upper) c = UpperLatin1(c);
  return upper;
}

}  // namespace qv

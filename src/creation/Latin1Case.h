// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Upper-casing of 8-bit Latin-1 texts, for the comparisons that ignore case.

#include <string>

namespace qv {

// a-z and the Latin-1 small letters (except the division sign and y with
// diaeresis, which has no capital in Latin-1) become capitals.
constexpr char UpperLatin1(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
    return static_cast<char>(u - 0x20);
  return c;
}

std::string UpperLatin1(const std::string& text);

}  // namespace qv

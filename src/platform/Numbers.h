// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Number conversions shared by every text the program shows or stores.

#include <string>
#include <string_view>

namespace qv {

// Nearest integer, a half going to the even neighbour (202.5 -> 202).
long RoundHalfEven(double x);

// Decimal text without a leading blank: "7", "22", "-3".
std::string NumText(long n);

// Decimal text with one leading blank for a non-negative number (" 5") and
// a leading "-" for a negative one, as status and position texts show them.
std::string BlankLed(long n);

// At least two digits, a leading zero below 10 ("07"), as clue numbers show.
std::string TwoDigit(long n);

// Integer value of a text: leading blanks skipped, an optional sign, then
// digits up to the first character that is not one; "" gives 0. Values
// beyond the 32-bit range are clamped.
long IntValue(std::string_view text);

// Strict integer parse of a whole field (blanks around it allowed); false
// when the text is not a number or does not fit 32 bits.
bool ParseInt32(const std::string& text, long& value);

}  // namespace qv

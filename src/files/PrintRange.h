// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The range of puzzles to print, as the player types it ("5-10"), and the
// ten-digit form in which the print window hands it on.

#include <string>

namespace qv {

constexpr const char* kSpecifyPrintRange = "Specify print range";
constexpr const char* kPrintRangeNotCorrect = "Print range not correct";
constexpr const char* kPrintRangeStyle = "vbcritical+vbok";
// The ten-digit form holds numbers up to this.
constexpr int kMaxRangeNumber = 99999;

// The number at the start of a text: blanks anywhere in it are ignored, an
// optional sign, digits, a decimal point and an exponent are read up to the
// first character that cannot continue the number; a text without a
// leading number reads as 0.
double LeadingNumber(const std::string& text);

struct PrintRangeCheck {
  bool ok = false;
  std::string message;  // kSpecifyPrintRange or kPrintRangeNotCorrect when not ok
  int first = 0;
  int last = 0;
};

// Checks a typed range against a file of puzCount puzzles: first and last
// are the numbers before and after the first "-", rounded to the nearest
// whole number. Empty, without "-", a number below 1 or first > last:
// "Specify print range"; first beyond the file: "Print range not correct".
// A last number beyond the file is accepted (printing stops at the end of
// the file) and cut to kMaxRangeNumber.
PrintRangeCheck CheckPrintRange(const std::string& text, int puzCount);

// First and last, each as five digits: 5 to 10 gives "0000500010".
std::string RangeTag(int first, int last);
// The numbers of a range tag; false when it is not ten digits.
bool ParseRangeTag(const std::string& tag, int& first, int& last);

}  // namespace qv

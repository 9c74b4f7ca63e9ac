// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The puzzles to print, as the player types them: one number ("7") or a
// range ("5-10"), and the all-digit form in which the print window hands an
// accepted range on.

#include <string>

namespace qv {

// The first line of every refusal: the text is not a range, or it names
// puzzles the file does not hold.
constexpr const char* kSpecifyPrintRange = "Specify print range";
constexpr const char* kPrintRangeNotCorrect = "Print range not correct";
constexpr const char* kPrintRangeStyle = "vbcritical+vbok";
// The question asked of a range that runs past the end of the file.
constexpr const char* kPastEndStyle = "vbquestion+vbyesno";

// The number at the start of a text: blanks anywhere in it are ignored, an
// optional sign, digits, a decimal point and an exponent are read up to the
// first character that cannot continue the number; a text without a
// leading number reads as 0. `used`, when given, is set to the number of
// characters (blanks not counted) the number took; 0 when there was none.
double LeadingNumber(const std::string& text, size_t* used = nullptr);

struct PrintRangeCheck {
  bool ok = false;
  // Why the text is refused and what the file allows, when not ok: the
  // first line is kSpecifyPrintRange or kPrintRangeNotCorrect.
  std::string message;
  int first = 0;
  int last = 0;  // never beyond the file
  // The typed range runs past the end of the file: `question` asks whether
  // to print from `first` up to the last puzzle (`last`) instead.
  bool pastEnd = false;
  std::string question;
};

// Checks a typed range against a file of puzCount puzzles. A single number
// is the range of that one puzzle. Each number, blanks ignored, is read as
// LeadingNumber reads it and rounded to the nearest whole number; it must
// be nothing but that number. Refused, with the reason and what is allowed:
// an empty text, a part that is not a number, more than one "-", a number
// below 1, a range whose first number is larger than its last, and a first
// number beyond the file. A last number beyond the file is accepted, cut to
// the file's last puzzle, with pastEnd set.
PrintRangeCheck CheckPrintRange(const std::string& text, int puzCount);

// "20,000": a number with its thousands set apart by commas.
std::string GroupedNumber(long long n);

// First and last as digits: each formatted with at least five digits, both
// as wide as the wider, so 5 to 10 gives "0000500010" and 5 to 123456
// "000005123456".
std::string RangeTag(int first, int last);
// The numbers of a range tag; false when it is not an even number (ten or
// more) of digits, or a number does not fit.
bool ParseRangeTag(const std::string& tag, int& first, int& last);

}  // namespace qv

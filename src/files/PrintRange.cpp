// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PrintRange.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace qv {

namespace {

// Turns a typed range into checked first and last puzzle numbers or a worded refusal, and packs
// two numbers into one even-length string of digits and back. CheckPrintRange splits the trimmed
// text at its one "-", passes each part through WholeNumber and LeadingNumber, then tests the
// results in an order its later steps rely on. No state is kept between calls; what a message
// offers depends on the puzzle count passed in.
constexpr size_t kTagDigits = 5;
// Readings beyond this are kept at it: no file holds that many puzzles.
constexpr double kLargestReading = 1e15;
// The example range a message gives when the file holds this many.
constexpr int kExampleFirst = 5;
constexpr int kExampleLast = 10;
constexpr int kExampleSingle = 7;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string WithoutBlanks(const std::string& text) {
  std::string s;
  for (char c : text)
    if (!IsBlank(c)) s += c;
  return s;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // Blank text has to leave here, since substr throws when its start is npos.
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Puzzles(long long n) { return GroupedNumber(n) + (n == 1 ? " puzzle" : " puzzles"); }

// What the file allows: "The file holds 20,000 puzzles: give a number such
// as 7, or a range such as 5-10."
std::string Allowed(int puzCount) {
  if (puzCount <= 1) return "The file holds " + Puzzles(puzCount) + ": give 1.";
  // The examples shrink with the file so that they can be typed as shown: 6 puzzles give "6" and
  // "1-6", while 10 or more give "7" and "5-10".
  const int single = std::min(kExampleSingle, puzCount);
  const std::string range = puzCount >= kExampleLast
                                ? std::to_string(kExampleFirst) + "-" + std::to_string(kExampleLast)
                                : "1-" + std::to_string(puzCount);
  return "The file holds " + Puzzles(puzCount) + ": give a number such as " + std::to_string(single) +
         ", or a range such as " + range + ".";
}

PrintRangeCheck Refused(const char* heading, const std::string& why, int puzCount) {
  PrintRangeCheck check;
  check.message = std::string(heading) + ": " + why + "\r\n" + Allowed(puzCount);
  return check;
}

// A part of the text that must be one whole number; false when it holds
// anything else.
bool WholeNumber(const std::string& part, long long& value) {
  size_t used = 0;
  double v = LeadingNumber(part, &used);
  // `used` leaves blanks out, so it is compared with the blank-free length: "1 0" takes 2 of 2 and
  // reads as 10, "7x" takes 1 of 2 and is refused.
  if (used == 0 || used != WithoutBlanks(part).size()) return false;
  // The clamp comes before the cast because converting a double outside the range of long long is
  // undefined. In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 7.5
  // gives 8.
  v = std::nearbyint(std::clamp(v, -kLargestReading, kLargestReading));
  value = static_cast<long long>(v);
  return true;
}

}  // namespace

double LeadingNumber(const std::string& text, size_t* used) {
  const std::string s = WithoutBlanks(text);
  if (used) *used = 0;
  size_t i = 0;
  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) number += s[i++], ++digits;
  if (i < s.size() && s[i] == '.') {
    number += s[i++];
    while (i < s.size() && IsDigit(s[i])) number += s[i++], ++digits;
  }
  // Digits on both sides of the point count together, so ".5" and "5." are numbers, while a lone
  // sign or point returns 0 with `used` still 0.
  if (digits == 0) return 0;
  // An exponent counts only when digits follow it.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    // Looks ahead with j and moves i only once a digit is found, so "5e" reads as 5 with `used` at
    // 1. A "d" exponent is rewritten with "e", the form strtod understands.
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) exponent += s[j++];
      number += exponent;
      i = j;
    }
  }
  if (used) *used = i;
  const double v = std::strtod(number.c_str(), nullptr);
  // strtod returns infinity on overflow; "1e999" becomes 1e308 here, so callers get a finite
  // value.
  return std::isfinite(v) ? v : (v > 0 ? 1e308 : -1e308);
}

std::string GroupedNumber(long long n) {
  std::string digits = std::to_string(n < 0 ? -n : n);
  // Works from the right so that an insertion does not shift the places still to come: 1234567
  // becomes 1234,567, then 1,234,567.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<size_t>(i), ",");
  return n < 0 ? "-" + digits : digits;
}

PrintRangeCheck CheckPrintRange(const std::string& text, int puzCount) {
  const std::string typed = Trimmed(text);
  if (typed.empty()) return Refused(kSpecifyPrintRange, "no puzzle number was given.", puzCount);
  // A "-" is taken as the separator even where it could be a sign: "-5" is a range without a first
  // number, and "1e-3" splits into "1e" and "3".
  const size_t minus = typed.find('-');
  if (minus != std::string::npos && typed.find('-', minus + 1) != std::string::npos)
    return Refused(kSpecifyPrintRange, Quoted(typed) + " holds more than one \"-\".", puzCount);

  long long first = 0, last = 0;
  if (minus == std::string::npos) {
    if (!WholeNumber(typed, first)) return Refused(kSpecifyPrintRange, Quoted(typed) + " is not a puzzle number.", puzCount);
    last = first;
  } else {
    const std::string before = Trimmed(typed.substr(0, minus));
    const std::string after = Trimmed(typed.substr(minus + 1));
    if (before.empty()) return Refused(kSpecifyPrintRange, "the range " + Quoted(typed) + " has no first number.", puzCount);
    if (after.empty()) return Refused(kSpecifyPrintRange, "the range " + Quoted(typed) + " has no last number.", puzCount);
    if (!WholeNumber(before, first)) return Refused(kSpecifyPrintRange, Quoted(before) + " is not a puzzle number.", puzCount);
    if (!WholeNumber(after, last)) return Refused(kSpecifyPrintRange, Quoted(after) + " is not a puzzle number.", puzCount);
  }
  // Tested after rounding, so "0.4" is refused as puzzle 0.
  if (first < 1 || last < 1)
    return Refused(kSpecifyPrintRange,
                   "there is no puzzle " + GroupedNumber(first < 1 ? first : last) + "; the puzzles are numbered from 1.",
                   puzCount);
  if (first > last)
    return Refused(kSpecifyPrintRange,
                   "the range " + GroupedNumber(first) + "-" + GroupedNumber(last) +
                       " runs backwards; give the lower number first.",
                   puzCount);
  // Only the first number is tested here. As first <= last is already settled, cutting last to
  // puzCount below cannot put it under first, and both then fit an int.
  if (first > puzCount)
    return Refused(kPrintRangeNotCorrect, "there is no puzzle " + GroupedNumber(first) + ".", puzCount);

  PrintRangeCheck check;
  check.ok = true;
  check.first = static_cast<int>(first);
  check.last = static_cast<int>(std::min<long long>(last, puzCount));
  // Compares the uncut number, which the question also names. With 20 puzzles, "15-30" offers
  // puzzles 15 to 20 and "20-30" offers just puzzle 20.
  if (last > puzCount) {
    check.pastEnd = true;
    const std::string what = check.first == check.last ? "puzzle " + GroupedNumber(check.last)
                                                       : "puzzles " + GroupedNumber(check.first) + " to " +
                                                             GroupedNumber(check.last);
    check.question = "The file holds " + Puzzles(puzCount) + ", so there is no puzzle " + GroupedNumber(last) +
                     ".\r\nPrint " + what + "?";
  }
  return check;
}

std::string RangeTag(int first, int last) {
  std::string a = std::to_string(first), b = std::to_string(last);
  // The shared width lets ParseRangeTag find the boundary by halving the length, with no
  // separator.
  const size_t width = std::max({kTagDigits, a.size(), b.size()});
  a.insert(0, width - a.size(), '0');
  b.insert(0, width - b.size(), '0');
  return a + b;
}

bool ParseRangeTag(const std::string& tag, int& first, int& last) {
  if (tag.size() < 2 * kTagDigits || tag.size() % 2 != 0) return false;
  for (char c : tag)
    if (!IsDigit(c)) return false;
  const size_t half = tag.size() / 2;
  const std::string a = tag.substr(0, half), b = tag.substr(half);
  const size_t digits = std::to_string(INT_MAX).size();
  // Leading zeros are skipped before counting, as padding may make a small number long. Fewer
  // significant digits than INT_MAX always fit; an equal count is settled by value, and a half of
  // nothing but zeros passes as 0.
  auto fits = [&](const std::string& s) {
    const size_t lead = s.find_first_not_of('0');
    return lead == std::string::npos || s.size() - lead < digits ||
           (s.size() - lead == digits && std::strtoll(s.c_str(), nullptr, 10) <= INT_MAX);
  };
  // Both halves are tested before either output is assigned, so a refused tag leaves first and
  // last as they were.
  if (!fits(a) || !fits(b)) return false;
  first = static_cast<int>(std::strtoll(a.c_str(), nullptr, 10));
  last = static_cast<int>(std::strtoll(b.c_str(), nullptr, 10));
  return true;
}

}  // namespace qv

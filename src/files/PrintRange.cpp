// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PrintRange.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>


namespace qv {

namespace {

constexpr int kTagDigits = 5;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The range's numbers are whole numbers of at most kMaxRangeNumber; larger
// or smaller readings are clamped before they are turned into integers.
int RangeNumber(const std::string& text) {
  double v = std::nearbyint(LeadingNumber(text));
  if (v > kMaxRangeNumber) v = kMaxRangeNumber + 1;
  if (v < -1) v = -1;
  return static_cast<int>(v);
}

}  // namespace

double LeadingNumber(const std::string& text) {
  std::string s;
  for (char c : text)
    if (!IsBlank(c)) s += c;
  size_t i = 0;
  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) number += s[i++], ++digits;
  if (i < s.size() && s[i] == '.') {
    number += s[i++];
    while (i < s.size() && IsDigit(s[i])) number += s[i++], ++digits;
  }
  if (digits == 0) return 0;
  // An exponent counts only when digits follow it.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) exponent += s[j++];
      number += exponent;
    }
  }
  const double v = std::strtod(number.c_str(), nullptr);
  return std::isfinite(v) ? v : (v > 0 ? 1e308 : -1e308);
}

PrintRangeCheck CheckPrintRange(const std::string& text, int puzCount) {
  PrintRangeCheck check;
  const size_t minus = text.find('-');
  if (Trimmed(text).empty() || minus == std::string::npos) {
    check.message = kSpecifyPrintRange;
    return check;
  }
  const int first = RangeNumber(text.substr(0, minus));
  const int last = RangeNumber(text.substr(minus + 1));
  if (first < 1 || last < 1 || first > last) {
    check.message = kSpecifyPrintRange;
  } else if (first > puzCount || first > kMaxRangeNumber) {
    check.message = kPrintRangeNotCorrect;
  } else {
    check.ok = true;
    check.first = first;
    check.last = last > kMaxRangeNumber ? kMaxRangeNumber : last;
  }
  return check;
}

std::string RangeTag(int first, int last) {
  char tag[2 * kTagDigits + 16];
  std::snprintf(tag, sizeof tag, "%05d%05d", first, last);
  return tag;
}

bool ParseRangeTag(const std::string& tag, int& first, int& last) {
  if (tag.size() != 2 * kTagDigits) return false;
  for (char c : tag)
    if (!IsDigit(c)) return false;
  first = std::atoi(tag.substr(0, kTagDigits).c_str());
  last = std::atoi(tag.substr(kTagDigits).c_str());
  return true;
}

}  // namespace qv

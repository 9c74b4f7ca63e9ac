// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Numbers.h"

#include <climits>
#include <cmath>

namespace qv {

// nearbyint obeys the current rounding mode, so a half goes to the even neighbour only while that
// mode is the default, to nearest: 203.5 gives 204.
long RoundHalfEven(double x) { return static_cast<long>(std::nearbyint(x)); }

std::string NumText(long n) { return std::to_string(n); }

std::string BlankLed(long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

std::string TwoDigit(long n) {
  // The sign is set aside until the zero is in, so -5 becomes "-05".
  std::string digits = std::to_string(n < 0 ? -n : n);
  if (digits.size() < 2) digits.insert(digits.begin(), '0');
  return n < 0 ? "-" + digits : digits;
}

long IntValue(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  long long value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10 + (text[i] - '0');
    // Held at one past INT_MAX after each digit, so that no run of digits can overflow value. The
    // extra one lets "-2147483648" still reach INT_MIN once negated.
    if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;
    ++i;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  if (value < INT_MIN) value = INT_MIN;
  return static_cast<long>(value);
}

bool ParseInt32(const std::string& text, long& value) {
  size_t b = text.find_first_not_of(" \t");
  if (b == std::string::npos) return false;
  size_t e = text.find_last_not_of(" \t");
  std::string t = text.substr(b, e - b + 1);
  size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  // Refuses a lone sign, and more than ten digits, leading zeros included, which keeps stoll
  // within its range.
  if (i == t.size() || t.size() - i > 10) return false;
  for (size_t k = i; k < t.size(); ++k)
    if (t[k] < '0' || t[k] > '9') return false;
  long long v = std::stoll(t);
  if (v < INT_MIN || v > INT_MAX) return false;
  // The caller's value is left untouched on every false return.
  value = static_cast<long>(v);
  return true;
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small text helpers of the word data derivation: ASCII letters, trimming,
// blank-separated fields.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace qv::wordtext {

inline bool IsSmallLetter(char c) { return c >= 'a' && c <= 'z'; }

inline bool AllSmallLetters(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), IsSmallLetter);
}

inline bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

inline char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
}

inline char UpperAscii(char c) { return IsSmallLetter(c) ? static_cast<char>(c - ('a' - 'A')) : c; }

// The text without blanks, tabs and line ends at either end.
inline std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// The words of a text: its runs of letters a-z, lower-cased, split at every
// other character.
inline std::vector<std::string> LetterRuns(std::string_view text) {
  std::vector<std::string> runs;
  std::string run;
  for (const char c : text) {
    const char lower = LowerAscii(c);
    if (IsSmallLetter(lower)) {
      run += lower;
    } else if (!run.empty()) {
      runs.push_back(std::move(run));
      run.clear();
    }
  }
  if (!run.empty()) runs.push_back(std::move(run));
  return runs;
}

// The fields of a text separated by runs of blanks.
inline std::vector<std::string_view> SplitBlanks(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = text.find_first_not_of(' ', pos);
    if (start == std::string_view::npos) break;
    size_t stop = text.find(' ', start);
    if (stop == std::string_view::npos) stop = text.size();
    fields.push_back(text.substr(start, stop - start));
    pos = stop;
  }
  return fields;
}

}  // namespace qv::wordtext

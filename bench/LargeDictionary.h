// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 100,000-word dictionary of the large-dictionary speed and memory
// figures, made from the system word lists: their words of 3 to 6 letters
// A-Z (upper-cased; words with apostrophes or accents left out), topped up
// with the 3- to 6-letter beginnings of their longer words, taken in a fixed
// scattered order so that every initial letter is represented. The same
// lists always give the same dictionary.

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "platform/TextFile.h"

namespace qvbench {

inline const char* const kSystemWordLists[] = {"/usr/share/dict/american-english-huge",
                                               "/usr/share/dict/american-english"};
constexpr size_t kLargeDictionaryWords = 100000;

inline bool AllAsciiLetters(const std::string& s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
}

inline std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// FNV-1a, for an order that scatters the beginnings over the alphabet.
inline uint64_t ScatterKey(const std::string& s) {
  uint64_t h = 1469598103934665603ULL;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return h;
}

// `count` distinct upper-case words, sorted; fewer only when the system
// has too few word lists.
inline std::vector<std::string> LargeDictionaryWords(size_t count = kLargeDictionaryWords) {
  std::set<std::string> words, beginnings;
  for (const char* path : kSystemWordLists) {
    std::vector<std::string> lines;
    if (!qv::ReadAllLines(path, lines)) continue;
    for (const auto& line : lines) {
      if (!AllAsciiLetters(line)) continue;
      const std::string w = Upper(line);
      if (w.size() >= 3 && w.size() <= 6) words.insert(w);
      for (size_t n = 3; n <= 6 && n < w.size(); ++n) beginnings.insert(w.substr(0, n));
    }
  }
  std::vector<std::string> extra;
  for (const auto& b : beginnings)
    if (!words.count(b)) extra.push_back(b);
  std::sort(extra.begin(), extra.end(), [](const std::string& a, const std::string& b) {
    const uint64_t ka = ScatterKey(a), kb = ScatterKey(b);
    return ka != kb ? ka < kb : a < b;
  });
  std::vector<std::string> result(words.begin(), words.end());
  if (result.size() > count) result.resize(count);
  for (size_t i = 0; i < extra.size() && result.size() < count; ++i) result.push_back(extra[i]);
  std::sort(result.begin(), result.end());
  return result;
}

// A made-up meaning line for every word, sorted as a meanings file must be.
inline std::vector<std::string> MadeUpMeanings(const std::vector<std::string>& words) {
  std::vector<std::string> lines;
  lines.reserve(words.size());
  for (const auto& w : words) lines.push_back(w + ":a made-up clue for this word");
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace qvbench

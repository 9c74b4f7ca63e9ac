// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The benchmark dictionary of real words: every word of 3 to 6 small
// letters a-z of Debian's largest English word lists (wamerican-insane,
// wbritish-insane and wcanadian-insane, which tools/setup-deps.sh installs),
// upper-cased, each once, sorted. Proper nouns (capitalised), words with
// apostrophes or accents are left out. On Debian 12 that is 60,513 words;
// the benchmarks print the size they read.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/TextFile.h"

namespace qvbench {

inline const char* const kBenchmarkWordLists[] = {"/usr/share/dict/american-english-insane",
                                                  "/usr/share/dict/british-english-insane",
                                                  "/usr/share/dict/canadian-english-insane"};
// Fewer words than this mean the lists are missing.
constexpr size_t kBenchmarkDictionaryMinimum = 50000;

inline bool SmallLetters(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The words, sorted; empty when none of the lists can be read.
inline std::vector<std::string> BenchmarkDictionaryWords() {
  std::set<std::string> words;
  for (const char* path : kBenchmarkWordLists) {
    std::vector<std::string> lines;
    if (!qv::ReadAllLines(path, lines)) continue;
    for (const auto& line : lines) {
      if (line.size() < 3 || line.size() > 6 || !SmallLetters(line)) continue;
      std::string w = line;
      for (char& c : w) c = static_cast<char>(c - 'a' + 'A');
      words.insert(std::move(w));
    }
  }
  return std::vector<std::string>(words.begin(), words.end());
}

// "60,513 real words" for labels.
inline std::string BenchmarkDictionaryLabel(size_t count) {
  std::string digits = std::to_string(count), text;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text + " real words";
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

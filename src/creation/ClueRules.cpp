// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/ClueRules.h"

#include <algorithm>
#include <string_view>

#include "creation/WordDataText.h"

namespace qv {

namespace {

constexpr char kBackquote = '`';
constexpr char kClosingQuote = '\'';
constexpr char kPlainQuote = '"';
constexpr const char* kPartSeparator = "; ";
constexpr size_t kMinStemLength = 3;
constexpr std::string_view kStemEndings[] = {"e", "y", "s", "es", "ed", "ing", "er"};

// Where a definition part too long for a clue may be cut, the text before
// the break staying: breaks of an earlier tier first (punctuation, then a
// clause, then "and" or "or", then a preposition), within a tier the last
// that fits. A cut keeps at least kMinCutLength characters.
constexpr std::string_view kBreakTiers[][12] = {
    {", ", " ("},
    {" that ", " which ", " who ", " whose ", " where ", " when ", " especially ", " usually ",
     " often ", " such as "},
    {" or ", " and ", " but "},
    {" as ", " with ", " without ", " for ", " in ", " on ", " by ", " from ", " at ", " along ",
     " to ", " of "},
};
constexpr size_t kMinCutLength = 40;

bool IsLetter(char c) { return wordtext::IsSmallLetter(wordtext::LowerAscii(c)); }

// The text without its last parenthesised aside (and the blank before it);
// the text itself when it has none.
std::string WithoutLastAside(const std::string& text) {
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return text;
  int depth = 0;
  for (size_t i = close + 1; i-- > 0;) {
    if (text[i] == ')') ++depth;
    if (text[i] == '(' && --depth == 0) {
      size_t from = i, to = close + 1;
      if (from > 0 && text[from - 1] == ' ') --from;
      else if (to < text.size() && text[to] == ' ') ++to;
      return wordtext::Trim(text.substr(0, from) + text.substr(to));
    }
  }
  return text;
}

// The text cut before its last break that leaves at most `room`
// characters and no unclosed "("; "" when there is no such break.
std::string CutAtBreak(const std::string& text, size_t room) {
  for (const auto& tier : kBreakTiers) {
    size_t best = std::string::npos;
    for (const std::string_view brk : tier) {
      if (brk.empty()) break;
      for (size_t at = text.rfind(brk, room); at != std::string::npos && at >= kMinCutLength;
           at = at == 0 ? std::string::npos : text.rfind(brk, at - 1)) {
        const std::string_view kept(text.data(), at);
        if (std::count(kept.begin(), kept.end(), '(') != std::count(kept.begin(), kept.end(), ')'))
          continue;
        if (best == std::string::npos || at > best) best = at;
        break;
      }
    }
    if (best != std::string::npos) return text.substr(0, best);
  }
  return std::string();
}

// A definition part within `room` characters: whole when it fits, else
// without its parenthesised asides (the last first) while they are too
// many, else cut at a break; "" when nothing sensible fits.
std::string ShortenPart(const std::string& part, size_t room) {
  std::string text = part;
  while (text.size() > room) {
    const std::string shorter = WithoutLastAside(text);
    if (shorter == text) break;
    text = shorter;
  }
  return text.size() <= room ? text : CutAtBreak(text, room);
}

}  // namespace

std::string PlainQuotes(const std::string& text) {
  std::string plain = text;
  for (size_t open = plain.find(kBackquote); open != std::string::npos;
       open = plain.find(kBackquote, open + 1)) {
    plain[open] = kPlainQuote;
    // The closing quote is the first apostrophe not inside a word ("`o'clock'").
    for (size_t close = plain.find(kClosingQuote, open + 1); close != std::string::npos;
         close = plain.find(kClosingQuote, close + 1)) {
      const bool inWord = close + 1 < plain.size() && IsLetter(plain[close + 1]) && close > open + 1 &&
                          IsLetter(plain[close - 1]);
      if (inWord) continue;
      plain[close] = kPlainQuote;
      break;
    }
  }
  return plain;
}

std::string FitClue(const std::string& tag, const std::vector<std::string>& parts) {
  if (parts.empty() || tag.size() >= kMaxClueLength) return std::string();
  // The first part, shortened when it alone is too long.
  std::string clue = ShortenPart(parts.front(), kMaxClueLength - tag.size());
  if (clue.empty()) return clue;
  clue = tag + clue;
  const size_t separator = std::char_traits<char>::length(kPartSeparator);
  for (size_t i = 1; i < parts.size(); ++i) {
    if (clue.size() + separator + parts[i].size() > kMaxClueLength) break;
    clue += kPartSeparator;
    clue += parts[i];
  }
  return clue;
}

std::vector<std::string> AnswerStems(const std::string& answer) {
  std::string lower;
  for (char c : answer) lower += wordtext::LowerAscii(c);
  std::vector<std::string> stems{lower};
  for (const auto ending : kStemEndings) {
    if (!wordtext::EndsWith(lower, ending) || lower.size() < ending.size() + kMinStemLength) continue;
    std::string stem = lower.substr(0, lower.size() - ending.size());
    if (std::find(stems.begin(), stems.end(), stem) == stems.end()) stems.push_back(std::move(stem));
  }
  return stems;
}

bool ClueGivesAway(const std::string& clue, const std::string& answer) {
  if (answer.empty()) return false;
  const std::vector<std::string> stems = AnswerStems(answer);
  std::string run;
  auto check = [&] {
    for (const auto& stem : stems)
      if (run.compare(0, stem.size(), stem) == 0 && run.size() >= stem.size()) return true;
    return false;
  };
  for (size_t i = 0; i <= clue.size(); ++i) {
    if (i < clue.size() && IsLetter(clue[i])) {
      run += wordtext::LowerAscii(clue[i]);
      continue;
    }
    if (!run.empty() && check()) return true;
    run.clear();
  }
  return false;
}

}  // namespace qv

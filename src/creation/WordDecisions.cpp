// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/WordDecisions.h"

#include <set>
#include <string_view>

#include "creation/WordDataText.h"

namespace qv {

namespace {

// Reads lines of word, decision and reason into records, and finds the name a word list gives
// itself in its comment header. The parser is all or nothing: the first bad line empties the
// result and is reported by its number. Comment lines are skipped by the parser, while the name is
// sought in nothing else.
constexpr char kCommentMark = '#';
constexpr char kPhraseJoin = '_';
constexpr std::string_view kKeep = "keep";
constexpr std::string_view kDrop = "drop";
constexpr std::string_view kPackageField = "Package:";
constexpr std::string_view kVersionField = "Version:";

// The text after "# FIELD" in a comment line, trimmed; "" when the line is
// not that field.
std::string HeaderField(const std::string& line, std::string_view field) {
  if (line.empty() || line.front() != kCommentMark) return {};
  const std::string text = wordtext::Trim(std::string_view(line).substr(1));
  // The match is case-sensitive and anchored at the start, so a field name further along the
  // comment does not count.
  if (text.compare(0, field.size(), field) != 0) return {};
  return wordtext::Trim(std::string_view(text).substr(field.size()));
}

}  // namespace

bool ParseWordDecisions(const std::vector<std::string>& fileLines,
                        std::vector<WordDecision>& decisions, std::string* error) {
  decisions.clear();
  std::set<std::string> decided;
  auto fail = [&](size_t index, const std::string& what) {
    if (error) *error = "line " + std::to_string(index + 1) + ": " + what;
    decisions.clear();
    return false;
  };
  for (size_t i = 0; i < fileLines.size(); ++i) {
    std::string line = wordtext::Trim(fileLines[i]);
    // SplitBlanks splits at blanks only, so tabs must be turned into blanks before it runs.
    for (char& c : line)
      if (c == '\t') c = ' ';
    if (line.empty() || line.front() == kCommentMark) continue;
    // The fields are views into line, which must stay unchanged while they are used. A trimmed
    // line that is not empty has at least one field.
    const auto fields = wordtext::SplitBlanks(line);
    WordDecision d;
    d.line = static_cast<int>(i) + 1;
    d.word = std::string(fields[0]);
    if (!wordtext::AllSmallLetters(d.word) && !IsPhrase(d.word))
      return fail(i, "\"" + d.word + "\" is not a word of small letters");
    if (fields.size() < 2 || (fields[1] != kKeep && fields[1] != kDrop))
      return fail(i, "the decision after \"" + d.word + "\" must be keep or drop");
    d.decision = fields[1] == kKeep ? Decision::Keep : Decision::Drop;
    if (IsPhrase(d.word) && d.decision == Decision::Drop)
      return fail(i, "the phrase \"" + d.word + "\" can only be kept");
    if (fields.size() < 3) return fail(i, "no reason given for \"" + d.word + "\"");
    // The reason is cut from the line itself, not joined from fields, so the blanks inside it
    // survive. In "taco  keep  the food" it starts at offset 12.
    const size_t reasonStart = static_cast<size_t>(fields[2].data() - line.data());
    d.reason = wordtext::Trim(std::string_view(line).substr(reasonStart));
    // A second entry fails even when it repeats the same decision.
    if (!decided.insert(d.word).second) return fail(i, "\"" + d.word + "\" is decided twice");
    decisions.push_back(std::move(d));
  }
  return true;
}

bool IsPhrase(const std::string& entry) {
  if (entry.find(kPhraseJoin) == std::string::npos) return false;
  size_t start = 0;
  while (true) {
    const size_t end = entry.find(kPhraseJoin, start);
    // An empty part is not a word, so "_sex", "either_" and "a__b" all fail. For the last part end
    // is npos, and substr cuts the huge length down to what is left.
    if (!wordtext::AllSmallLetters(std::string_view(entry).substr(start, end - start))) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

std::string WordListName(const std::vector<std::string>& fileLines, const std::string& fallback) {
  std::string package, version;
  for (const auto& line : fileLines) {
    // The first value that is not empty wins, and the two fields may come in either order. A
    // version without a package is not used.
    if (package.empty()) package = HeaderField(line, kPackageField);
    if (version.empty()) version = HeaderField(line, kVersionField);
  }
  if (package.empty()) return fallback;
  return version.empty() ? package : package + " " + version;
}

}  // namespace qv

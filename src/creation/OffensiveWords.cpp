// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/OffensiveWords.h"

#include "creation/DataBuilder.h"
#include "creation/WordDataText.h"

namespace qv {

namespace {

constexpr char kCommentMark = '#';

void AddWithForms(std::set<std::string>& set, const std::string& word) {
  for (auto& form : WordForms(word)) set.insert(std::move(form));
}

// The singulars a plural (or -s form) may come from, whether or not WordNet
// defines them: the word without s, without es after s, x, z, ch or sh, and
// with y for ies.
std::vector<std::string> Singulars(const std::string& word) {
  std::vector<std::string> singulars;
  if (!wordtext::EndsWith(word, "s") || word.size() < 4) return singulars;
  singulars.push_back(word.substr(0, word.size() - 1));
  if (wordtext::EndsWith(word, "ies")) singulars.push_back(word.substr(0, word.size() - 3) + "y");
  if (wordtext::EndsWith(word, "es")) {
    const std::string stem = word.substr(0, word.size() - 2);
    for (const char* end : {"s", "x", "z", "ch", "sh"})
      if (wordtext::EndsWith(stem, end)) singulars.push_back(stem);
  }
  return singulars;
}

}  // namespace

std::vector<std::string> OwnWordList(const std::vector<std::string>& fileLines) {
  std::vector<std::string> words;
  for (const auto& line : fileLines) {
    std::string word = wordtext::Trim(line);
    if (word.empty() || word.front() == kCommentMark) continue;
    for (char& c : word) c = wordtext::LowerAscii(c);
    words.push_back(std::move(word));
  }
  return words;
}

OffensiveWords::OffensiveWords(const WordNetLexicon& lexicon, const std::vector<std::string>& ownList)
    : lexicon_(lexicon) {
  words_.insert(lexicon.offensiveLemmas.begin(), lexicon.offensiveLemmas.end());
  for (const auto& word : ownList) {
    AddWithForms(words_, word);
    AddWithForms(clueWords_, word);
  }
}

bool OffensiveWords::IsOffensive(const std::string& word) const {
  if (words_.count(word) != 0) return true;
  for (const auto& form : BaseForms(lexicon_, word))
    if (words_.count(form.base) != 0) return true;
  for (const auto& singular : Singulars(word))
    if (words_.count(singular) != 0) return true;
  return false;
}

bool OffensiveWords::ClueIsOffensive(const std::string& clue) const {
  std::string run;
  for (size_t i = 0; i <= clue.size(); ++i) {
    const char lower = i < clue.size() ? wordtext::LowerAscii(clue[i]) : ' ';
    if (wordtext::IsSmallLetter(lower)) {
      run += lower;
      continue;
    }
    if (!run.empty() && clueWords_.count(run) != 0) return true;
    run.clear();
  }
  return false;
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/OffensiveWords.h"

#include <algorithm>

#include "creation/DataBuilder.h"
#include "creation/WordDataText.h"
#include "creation/WordFrequency.h"

namespace qv {

namespace {

constexpr char kCommentMark = '#';

unsigned Bit(ExclusionSource source) { return 1u << static_cast<int>(source); }

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

bool HasSibilantEnd(const std::string& word) {
  for (const char* end : {"s", "x", "z", "ch", "sh"})
    if (wordtext::EndsWith(word, end)) return true;
  return false;
}

bool EndsInConsonantY(const std::string& word) {
  const size_t n = word.size();
  return n >= 2 && word[n - 1] == 'y' && !IsVowel(word[n - 2]);
}

// The plural of a noun, or the -s form of a verb (both, for a word ending
// in o: "homos", "potatoes").
void AddSForms(std::vector<std::string>& forms, const std::string& word) {
  if (EndsInConsonantY(word)) {
    forms.push_back(word.substr(0, word.size() - 1) + "ies");
    return;
  }
  if (HasSibilantEnd(word) || word.back() == 'o') forms.push_back(word + "es");
  if (!HasSibilantEnd(word)) forms.push_back(word + "s");
}

// The past and -ing forms of a verb, with a doubled final consonant
// (stop: stopped) and without it (visit: visited).
void AddVerbForms(std::vector<std::string>& forms, const std::string& word) {
  const size_t n = word.size();
  const char last = word[n - 1];
  if (last == 'e') {
    forms.push_back(word + "d");
    forms.push_back(word.substr(0, n - 1) + "ing");
    return;
  }
  if (EndsInConsonantY(word)) {
    forms.push_back(word.substr(0, n - 1) + "ied");
    forms.push_back(word + "ing");
    return;
  }
  forms.push_back(word + "ed");
  forms.push_back(word + "ing");
  if (n >= 3 && !IsVowel(last) && last != 'w' && last != 'x' && last != 'y' && IsVowel(word[n - 2]) &&
      !IsVowel(word[n - 3])) {
    forms.push_back(word + last + "ed");
    forms.push_back(word + last + "ing");
  }
}

// The comparative and superlative of an adjective.
void AddComparisons(std::vector<std::string>& forms, const std::string& word) {
  std::string stem = word;
  if (stem.back() == 'e')
    stem.pop_back();
  else if (EndsInConsonantY(stem))
    stem.back() = 'i';
  forms.push_back(stem + "er");
  forms.push_back(stem + "est");
}

bool ListsInClass(const WordNetLexicon& lexicon, WordClass wordClass, const std::string& word) {
  const int slot = static_cast<int>(wordClass);
  return lexicon.definitions[slot].count(word) != 0 || lexicon.markedSenses[slot].count(word) != 0;
}

// The inflections that go with a word: for a word WordNet lists, those of
// its classes (a noun's plural; a verb's -s, past and -ing forms; an
// adjective's comparative and superlative) and its irregular forms; for
// one it does not, the regular noun and verb forms. Never a form of a class
// the word does not have: the noun "spic" takes "spics", not "spices" or
// "spiced".
std::vector<std::string> Inflections(const WordNetLexicon& lexicon, const std::string& word) {
  std::vector<std::string> forms{word};
  if (word.empty()) return forms;
  const bool listed = IsWordNetLemma(lexicon, word);
  const bool noun = !listed || ListsInClass(lexicon, WordClass::Noun, word);
  const bool verb = !listed || ListsInClass(lexicon, WordClass::Verb, word);
  if (noun || verb) AddSForms(forms, word);
  if (verb) AddVerbForms(forms, word);
  if (listed && ListsInClass(lexicon, WordClass::Adjective, word)) AddComparisons(forms, word);
  if (const auto it = lexicon.irregularForms.find(word); it != lexicon.irregularForms.end())
    forms.insert(forms.end(), it->second.begin(), it->second.end());
  return forms;
}

// The singulars a plural (or -s form) may come from, whether or not WordNet
// defines them: the word without s, without es after s, x, z, ch, sh or o,
// and with y for ies.
std::vector<std::string> Singulars(const std::string& word) {
  std::vector<std::string> singulars;
  // No plural ends in ss ("assess").
  if (!wordtext::EndsWith(word, "s") || wordtext::EndsWith(word, "ss") || word.size() < 4)
    return singulars;
  singulars.push_back(word.substr(0, word.size() - 1));
  if (wordtext::EndsWith(word, "ies")) singulars.push_back(word.substr(0, word.size() - 3) + "y");
  if (wordtext::EndsWith(word, "es")) {
    const std::string stem = word.substr(0, word.size() - 2);
    if (HasSibilantEnd(stem) || stem.back() == 'o') singulars.push_back(stem);
  }
  return singulars;
}

// The words a word's decision may come from: its base forms and the
// singulars it may be a plural of.
std::vector<std::string> Origins(const WordNetLexicon& lexicon, const std::string& word) {
  std::vector<std::string> origins;
  for (auto& form : BaseForms(lexicon, word, true)) origins.push_back(std::move(form.base));
  for (auto& singular : Singulars(word)) origins.push_back(std::move(singular));
  return origins;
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

const char* ExclusionSourceName(ExclusionSource source) {
  switch (source) {
    case ExclusionSource::WordNetMarks:
      return "WordNet's usage marks";
    case ExclusionSource::CrudeDefinition:
      return "main sense defined crudely";
    case ExclusionSource::PublicList:
      return "public list";
    case ExclusionSource::OwnList:
      return "own list";
    case ExclusionSource::DecisionTable:
      break;
  }
  return "decision table";
}

OffensiveWords::OffensiveWords(const WordNetLexicon& lexicon, const std::vector<std::string>& ownList)
    : OffensiveWords(lexicon, ExclusionLists{ownList, {}, {}}) {}

OffensiveWords::OffensiveWords(const WordNetLexicon& lexicon, const ExclusionLists& lists)
    : lexicon_(lexicon) {
  auto addWithInflections = [&](std::set<std::string>& set, const std::string& word) {
    for (auto& form : Inflections(lexicon, word)) set.insert(std::move(form));
  };
  for (const auto& word : lists.ownList) addWithInflections(ownWords_, word);
  for (const auto& word : lists.publicList) addWithInflections(publicWords_, word);
  for (const auto& d : lists.decisions) {
    if (IsPhrase(d.word)) {
      keptPhrases_.push_back(wordtext::LetterRuns(d.word));
      continue;
    }
    table_[d.word] = d.decision;
    for (const auto& form : Inflections(lexicon, d.word)) {
      // A form of a dropped word and a kept one goes.
      auto [it, added] = tableForms_.emplace(form, d.decision);
      if (!added && d.decision == Decision::Drop) it->second = Decision::Drop;
    }
  }

  std::set<std::string> clueWords = ownWords_;
  clueWords.insert(publicWords_.begin(), publicWords_.end());
  for (const auto& d : lists.decisions)
    if (d.decision == Decision::Drop) addWithInflections(clueWords, d.word);
  for (const auto& lemma : lexicon.offensiveLemmas)
    if (MainSenseOf(lexicon, lemma).marked) addWithInflections(clueWords, lemma);
  for (const auto& word : clueWords) {
    const Decision* decision = TableDecision(word);
    if (!decision || *decision == Decision::Drop) clueWords_.insert(word);
  }
}

const Decision* OffensiveWords::TableDecision(const std::string& word) const {
  if (const auto it = table_.find(word); it != table_.end()) return &it->second;
  if (const auto it = tableForms_.find(word); it != tableForms_.end()) return &it->second;
  const Decision* found = nullptr;
  for (const auto& origin : Origins(lexicon_, word)) {
    const auto it = table_.find(origin);
    if (it == table_.end()) continue;
    if (it->second == Decision::Drop) return &it->second;
    found = &it->second;
  }
  return found;
}

unsigned OffensiveWords::Sources(const std::string& word) const {
  unsigned sources = 0;
  std::vector<std::string> words = Origins(lexicon_, word);
  words.push_back(word);
  for (const auto& w : words) {
    if (ownWords_.count(w) != 0) sources |= Bit(ExclusionSource::OwnList);
    if (publicWords_.count(w) != 0) sources |= Bit(ExclusionSource::PublicList);
  }
  // WordNet's word itself when it lists it, else the base forms it derives.
  std::vector<std::string> lemmas;
  if (IsWordNetLemma(lexicon_, word))
    lemmas.push_back(word);
  else
    for (auto& form : BaseForms(lexicon_, word, true)) lemmas.push_back(std::move(form.base));
  for (const auto& lemma : lemmas) {
    const MainSense main = MainSenseOf(lexicon_, lemma);
    if (!main.sense) continue;
    if (main.marked)
      sources |= Bit(ExclusionSource::WordNetMarks);
    else if (SenseIsCrude(*main.sense))
      sources |= Bit(ExclusionSource::CrudeDefinition);
  }
  return sources;
}

Verdict OffensiveWords::Judge(const std::string& word) const {
  Verdict verdict;
  verdict.sources = Sources(word);
  const Decision* decision = TableDecision(word);
  if (decision && *decision == Decision::Drop) verdict.sources |= Bit(ExclusionSource::DecisionTable);
  if (decision && *decision == Decision::Keep) {
    verdict.keptByTable = verdict.sources != 0;
    return verdict;
  }
  verdict.excluded = verdict.sources != 0;
  return verdict;
}

bool OffensiveWords::ClueIsOffensive(const std::string& text) const {
  const std::vector<std::string> runs = wordtext::LetterRuns(text);
  for (size_t i = 0; i < runs.size(); ++i)
    if (clueWords_.count(runs[i]) != 0 && !InKeptPhrase(runs, i)) return true;
  return false;
}

bool OffensiveWords::InKeptPhrase(const std::vector<std::string>& runs, size_t at) const {
  for (const auto& phrase : keptPhrases_)
    for (size_t j = 0; j < phrase.size(); ++j) {
      if (phrase[j] != runs[at] || at < j || at - j + phrase.size() > runs.size()) continue;
      if (std::equal(phrase.begin(), phrase.end(), runs.begin() + static_cast<long>(at - j)))
        return true;
    }
  return false;
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words a family game never ships, neither as an answer nor inside a
// clue: sexual terms and slang, slurs, crude body words, violent sexual
// words and the clinical names of the private parts. The sources:
//
// - WordNet's usage marks: a lemma whose main sense (WordFrequency.h) is
//   marked as an obscenity or vulgarism, as disparaging or as an ethnic
//   slur. A lemma whose main sense is clean stays, clued by its clean senses
//   only (BOY, QUEEN, TOOL);
// - WordNet's definitions: a lemma whose main sense is defined with a clue
//   word (below), such as "slang for sexual intercourse";
// - a maintained public list (data/naughty-words-en.txt) and the project's
//   own list (data/offensive-words.txt), with the inflections of their words;
// - the reviewed decision table (WordDecisions.h), whose word keeps or
//   drops what the other sources say, with its inflections.
//
// A word WordNet does not list itself (a plural, a verb form) takes the
// decision of its base forms (BaseForms); a plural of a listed word goes
// with it whether WordNet knows the singular or not.
//
// The clue words: a sense whose definition holds, as a whole word, a word
// of the lists that the table does not keep, a word the table drops, or a
// lemma whose main sense is marked, or an inflection of one of these, gives
// no clue, unless the word stands in a phrase the table keeps ("either sex").

#include <map>
#include <set>
#include <string>
#include <vector>

#include "creation/WordDecisions.h"
#include "creation/WordNetLexicon.h"

namespace qv {

// The words of a word-list file: one word a line in small letters; blank
// lines and lines starting with "#" are comments.
std::vector<std::string> OwnWordList(const std::vector<std::string>& fileLines);

enum class ExclusionSource { WordNetMarks = 0, CrudeDefinition, PublicList, OwnList, DecisionTable };
inline constexpr int kExclusionSourceCount = 5;

// How the content report names a source.
const char* ExclusionSourceName(ExclusionSource source);

// The lists a word may be left out by, besides WordNet.
struct ExclusionLists {
  std::vector<std::string> ownList;
  std::vector<std::string> publicList;
  std::vector<WordDecision> decisions;
};

// What the sources say about a word.
struct Verdict {
  bool excluded = false;
  unsigned sources = 0;      // a bit (1 << source) for every source that leaves it out
  bool keptByTable = false;  // left out by a source, kept by the decision table

  bool Has(ExclusionSource source) const { return (sources & (1u << static_cast<int>(source))) != 0; }
};

class OffensiveWords {
 public:
  OffensiveWords(const WordNetLexicon& lexicon, const std::vector<std::string>& ownList);
  OffensiveWords(const WordNetLexicon& lexicon, const ExclusionLists& lists);

  // The verdict on a word in small letters.
  Verdict Judge(const std::string& word) const;
  bool IsOffensive(const std::string& word) const { return Judge(word).excluded; }
  // True when a word of the text (a run of letters, case ignored) is a clue word.
  bool ClueIsOffensive(const std::string& text) const;
  // True when the sense's definition holds a clue word.
  bool SenseIsCrude(const Sense& sense) const { return ClueIsOffensive(sense.Definition()); }
  // The table's decision on the word, on a word it is an inflection of or
  // on one of its base forms (a drop before a keep); null when it has none.
  const Decision* TableDecision(const std::string& word) const;

 private:
  // The sources among the lists and WordNet that leave the word out.
  unsigned Sources(const std::string& word) const;
  // True when the word runs[at] stands in one of the kept phrases.
  bool InKeptPhrase(const std::vector<std::string>& runs, size_t at) const;

  const WordNetLexicon& lexicon_;
  std::set<std::string> ownWords_;     // the own list's words with their inflections
  std::set<std::string> publicWords_;  // the public list's words with their inflections
  std::map<std::string, Decision> table_;       // the table's words
  std::map<std::string, Decision> tableForms_;  // their inflections
  std::set<std::string> clueWords_;
  std::vector<std::vector<std::string>> keptPhrases_;  // their words
};

}  // namespace qv

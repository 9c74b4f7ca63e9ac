// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Derivation of the game's word list and meanings file from a plain English
// word list (one word a line, proper nouns capitalised) and the WordNet
// database files.
//
// A word of the word list is kept when it has 3 to 6 small letters a-z, at
// least one vowel or y (which leaves out abbreviations such as "mph"), and
// WordNet defines it. Only lower-case WordNet lemmas count, so proper nouns
// and acronyms ("ESP") supply no definitions.
//
// A word WordNet lists directly gets exactly its own definitions. A word it
// does not list (a plural, a verb form, a comparative) is defined through
// its base forms, found the way WordNet's own morphology finds them: the
// exception lists first, then the regular suffix rules. Each such clue is
// the base's definition after a short tag naming the form, "(plural) ",
// "(past) " and so on, so it reads as a definition of the answer itself and
// never names the base.
//
// Clues are fair (see ClueRules.h): at most kMaxClueLength characters,
// keeping the first definition parts that fit; WordNet's quotes made plain;
// none gives its answer away: a clue that holds the answer, or for a derived
// clue its base, as a word, as a common inflection of it (see WordForms) or
// as one of its irregular forms, or a word beginning with the answer or a
// stem of it (ClueGivesAway), is dropped. A word keeps at most
// kMaxCluesPerWord clues, those of its most frequent senses; senses WordNet
// has never tagged count only when no tagged sense gives a clue. A word
// left without clues is not part of the data.
//
// Offensive words (OffensiveWords.h) are left out, and so are the senses
// whose definition holds one of its clue words.

#include <array>
#include <string>
#include <vector>

#include "creation/OffensiveWords.h"
#include "creation/WordNetLexicon.h"

namespace qv {

// True for a word-list line of 3 to 6 letters a-z with a vowel or y.
bool IsCandidateWord(const std::string& line);

// The candidate lines of a word list, sorted, each once.
std::vector<std::string> CandidateWords(const std::vector<std::string>& wordListLines);

// The forms of stem (lower case) that a clue must not contain: the stem,
// the stem with s, es, ed, ing or er, and the spelling changes of those
// endings (bake: baked, baker, baking; stop: stopped; carry: carries).
std::vector<std::string> WordForms(const std::string& stem);

// True when the clue contains, as a whole word (a run of letters, case
// ignored), one of the WordForms of stem.
bool ClueRevealsWord(const std::string& clue, const std::string& stem);

// The same test against the WordForms of stem and its irregular forms in the
// exception lists (a clue of HOLD must not say "held").
bool ClueRevealsWord(const std::string& clue, const std::string& stem,
                     const WordNetLexicon& lexicon);

// A base form of an inflected word, with the tag its derived clues start with.
struct BaseForm {
  WordClass wordClass;
  std::string base;
  std::string tag;
};

// The base forms of word (lower case) that the lexicon defines, for every
// class: exception-list bases first, then those of the suffix rules, each
// base once per class. A suffix rule's base needs 3 letters (2 for a verb);
// the word itself is never its own base. With withMarked, a lemma that has
// only marked senses counts as defined too.
std::vector<BaseForm> BaseForms(const WordNetLexicon& lexicon, const std::string& word,
                                bool withMarked = false);

// Clues left out, by reason.
struct ClueCounts {
  long givingAway = 0;  // the answer, a stem or an inflection of it
  long tooLong = 0;     // not even the first definition part fits
  long offensive = 0;   // its sense's definition holds a clue word of OffensiveWords
};


// The clues of word (lower case), sorted, each once: from its own senses
// when the lexicon lists the word, otherwise from the senses of its base
// forms behind the form's tag; unfair clues left out (and counted), at most
// kMaxCluesPerWord of the most frequent senses kept.
std::vector<std::string> CluesForWord(const WordNetLexicon& lexicon, const std::string& word);
std::vector<std::string> CluesForWord(const WordNetLexicon& lexicon, const std::string& word,
                                      const OffensiveWords* offensive, ClueCounts& counts);

// A word left out, with the tag counts of its senses added up (TagCountOf).
struct DroppedWord {
  std::string word;
  long tagCount = 0;

  bool operator==(const DroppedWord&) const = default;
};

// How many of the most common words left out the counts keep.
inline constexpr size_t kMostCommonDropped = 10;

// What the derivation left out.
struct WordDataCounts {
  long offensiveWords = 0;  // candidate words left out as offensive
  // Per ExclusionSource: the candidate words it leaves out (a word may be
  // left out by several).
  std::array<long, kExclusionSourceCount> bySource{};
  long keptByTable = 0;     // candidate words a source leaves out and the table keeps
  // The most common words left out (highest tag count first, then by the
  // word): those WordNet lists, not the inflections that go with them.
  std::vector<DroppedWord> mostCommonDropped;
  long withoutFairClue = 0;  // candidate words WordNet defines, left without a fair clue
  ClueCounts clues;          // clues left out of the other words
};

// The word list and meanings file lines, upper-case words.
struct WordData {
  std::vector<std::string> words;     // sorted, each with at least one meaning
  std::vector<std::string> meanings;  // "WORD:clue", sorted by byte value
  WordDataCounts counts;
};

WordData DeriveWordData(const std::vector<std::string>& wordListLines,
                        const WordNetLexicon& lexicon);
// The same, leaving out offensive words: WordNet's and those of the own
// list (OwnWordList).
WordData DeriveWordData(const std::vector<std::string>& wordListLines, const WordNetLexicon& lexicon,
                        const std::vector<std::string>& ownOffensiveList);
// The same with every source of OffensiveWords.
WordData DeriveWordData(const std::vector<std::string>& wordListLines, const WordNetLexicon& lexicon,
                        const ExclusionLists& lists);

}  // namespace qv

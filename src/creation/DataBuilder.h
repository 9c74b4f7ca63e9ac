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
// No clue may give its answer away: a definition that contains the answer,
// or for a derived clue its base, as a word, as a common inflection of it
// (see WordForms) or as one of its irregular forms, is dropped, and a word left without definitions is not
// part of the data.

#include <string>
#include <vector>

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
// the word itself is never its own base.
std::vector<BaseForm> BaseForms(const WordNetLexicon& lexicon, const std::string& word);

// The clues of word (lower case), sorted, each once: its own definitions when
// the lexicon lists the word, otherwise the tagged definitions of its base
// forms; revealing clues left out.
std::vector<std::string> CluesForWord(const WordNetLexicon& lexicon, const std::string& word);

// The word list and meanings file lines, upper-case words.
struct WordData {
  std::vector<std::string> words;     // sorted, each with at least one meaning
  std::vector<std::string> meanings;  // "WORD:clue", sorted by byte value
};

WordData DeriveWordData(const std::vector<std::string>& wordListLines,
                        const WordNetLexicon& lexicon);

}  // namespace qv

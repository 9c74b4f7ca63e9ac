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
// or for a derived clue its base, as a word or as a common inflection of it
// (see WordForms), is dropped, and a word left without definitions is not
// part of the data.

#include <array>
#include <map>
#include <string>
#include <vector>

namespace qv {

enum class WordClass { Noun = 0, Verb = 1, Adjective = 2, Adverb = 3 };
inline constexpr int kWordClassCount = 4;

// File name stems of the WordNet files of each class ("data.noun", "noun.exc").
const char* WordClassFileStem(WordClass wordClass);

// The WordNet material, lemmas in lower case.
struct WordNetLexicon {
  // Per class: lemma -> its definitions (examples removed), in file order.
  std::array<std::map<std::string, std::vector<std::string>>, kWordClassCount> definitions;
  // Per class: inflected form -> its base forms, from the exception lists.
  std::array<std::map<std::string, std::vector<std::string>>, kWordClassCount> exceptions;
};

// The definition part of a WordNet gloss: the ";"-separated parts that are
// not quoted examples, trimmed and joined by "; ". A ";" inside quotes does
// not separate. "" when nothing but examples remains.
std::string DefinitionFromGloss(const std::string& gloss);

// Adds the synsets of the lines of one data file. Licence lines (starting
// with a blank) and malformed lines are skipped. A lemma counts only when it
// is written in small letters a-z (adjective markers such as "(a)" removed);
// a Roman numeral in a synset of numbers ("eighteen, 18, xviii") does not.
void AddSynsetLines(WordNetLexicon& lexicon, WordClass wordClass,
                    const std::vector<std::string>& lines);

// Adds the lines of one exception list: an inflected form, then its bases.
void AddExceptionLines(WordNetLexicon& lexicon, WordClass wordClass,
                       const std::vector<std::string>& lines);

// Reads data.* and *.exc of the four classes from dir. False, with the name
// of the first file that cannot be read, when one is missing.
bool ReadWordNet(const std::string& dir, WordNetLexicon& lexicon, std::string* error);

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

// A base form of an inflected word, with the tag its derived clues start with.
struct BaseForm {
  WordClass wordClass;
  std::string base;
  std::string tag;
};

// The base forms of word (lower case) that the lexicon defines, for every
// class: exception-list bases first, then those of the suffix rules, each
// base once per class. A base shorter than 3 letters or equal to the word
// does not count.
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

// The WordNet licence from a Debian copyright file: the Copyright line and
// the licence text of the stanza whose License field names WordNet, with
// the field indentation removed. Empty when there is no such stanza.
std::vector<std::string> LicenceFromCopyright(const std::vector<std::string>& copyrightLines);

// The licence notice at the head of a WordNet data file (its numbered lines
// starting with blanks), without the line numbers.
std::vector<std::string> LicenceFromDataHeader(const std::vector<std::string>& dataLines);

}  // namespace qv

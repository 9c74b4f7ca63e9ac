#pragma once
// The WordNet database as the word data derivation needs it: the
// definitions of every lower-case lemma by word class, and the exception
// lists of irregular forms.

#include <array>
#include <map>
#include <set>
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
  // Base form -> its irregular forms from all exception lists (hold: held).
  std::map<std::string, std::vector<std::string>> irregularForms;
  // Offsets of the noun synsets naming usages that make no clue: obscenity,
  // disparagement, ethnic slur. A synset marked with one of them is skipped.
  std::set<std::string> offensiveUsages;
};

// The definition part of a WordNet gloss: the ";"-separated parts that are
// not quoted examples, trimmed and joined by "; ". A ";" inside quotes does
// not separate. "" when nothing but examples remains.
std::string DefinitionFromGloss(const std::string& gloss);

// Notes the offensive usage synsets among the lines of the noun data file;
// must come before the synsets are added.
void NoteOffensiveUsages(WordNetLexicon& lexicon, const std::vector<std::string>& nounLines);

// Adds the synsets of the lines of one data file. Licence lines (starting
// with a blank) and malformed lines are skipped. A lemma counts only when it
// is written in small letters a-z (adjective markers such as "(a)" removed);
// a Roman numeral in a synset of numbers ("eighteen, 18, xviii") does not,
// and a synset whose usage is offensive (see NoteOffensiveUsages) adds nothing.
void AddSynsetLines(WordNetLexicon& lexicon, WordClass wordClass,
                    const std::vector<std::string>& lines);

// Adds the lines of one exception list: an inflected form, then its bases.
// Also notes each form among the irregular forms of its bases.
void AddExceptionLines(WordNetLexicon& lexicon, WordClass wordClass,
                       const std::vector<std::string>& lines);

// Reads data.* and *.exc of the four classes from dir, the nouns first. False, with the name
// of the first file that cannot be read, when one is missing.
bool ReadWordNet(const std::string& dir, WordNetLexicon& lexicon, std::string* error);

}  // namespace qv

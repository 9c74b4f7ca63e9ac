// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The WordNet database as the word data derivation needs it: the senses of
// every lower-case lemma by word class, most frequent first, the lemmas
// WordNet marks as offensive, and the exception lists of irregular forms.

#include <array>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace qv {

enum class WordClass { Noun = 0, Verb = 1, Adjective = 2, Adverb = 3 };
inline constexpr int kWordClassCount = 4;

// File name stems of the WordNet files of each class ("data.noun", "noun.exc").
const char* WordClassFileStem(WordClass wordClass);

// One sense of a lemma: its definition and how often it was tagged in the
// corpus WordNet counted (cntlist.rev; the index files tell which senses
// have been tagged at all).
struct Sense {
  std::vector<std::string> parts;  // the definition's ";"-separated parts
  int tagCount = 0;                // 0: never tagged
  int number = 0;                  // place among the lemma's senses of the class, 1 = first
  std::string offset;              // the synset's offset in its data file

  std::string Definition() const;  // the parts joined by "; "
};

// The WordNet material, lemmas in lower case.
struct WordNetLexicon {
  // Per class: lemma -> its senses (examples removed), in the order of the
  // class's index file (most frequent first), else of the data file.
  std::array<std::map<std::string, std::vector<Sense>>, kWordClassCount> definitions;
  // Per class: inflected form -> its base forms, from the exception lists.
  std::array<std::map<std::string, std::vector<std::string>>, kWordClassCount> exceptions;
  // Base form -> its irregular forms from all exception lists (hold: held).
  std::map<std::string, std::vector<std::string>> irregularForms;
  // Offsets of the noun synsets naming usages that make no clue: obscenity
  // (vulgarism), disparagement, ethnic slur. A synset marked with one of them
  // by a usage pointer (";u") is skipped.
  std::set<std::string> offensiveUsages;
  // Lemmas in small letters that such a pointer marks: every lemma of the
  // synset, or the one lemma a lexical pointer names.
  std::set<std::string> offensiveLemmas;
  // Per class: lemma -> its marked senses, which give no clue but are
  // numbered and counted like the others, so that the lemma's main sense
  // can be told (see WordFrequency.h).
  std::array<std::map<std::string, std::vector<Sense>>, kWordClassCount> markedSenses;
};

// The definition parts of a WordNet gloss: the ";"-separated parts that are
// not quoted examples, trimmed. A ";" inside quotes does not separate.
// Empty when nothing but examples remains.
std::vector<std::string> DefinitionParts(const std::string& gloss);
// The same parts joined by "; "; "" when nothing but examples remains.
std::string DefinitionFromGloss(const std::string& gloss);

// Notes the offensive usage synsets among the lines of the noun data file;
// must come before the synsets are added.
void NoteOffensiveUsages(WordNetLexicon& lexicon, const std::vector<std::string>& nounLines);

// Adds the synsets of the lines of one data file, each sense numbered in
// file order and untagged until AddIndexLines orders them. Licence lines
// (starting with a blank) and malformed lines are skipped. A lemma counts
// only when it is written in small letters a-z (adjective markers such as
// "(a)" removed); a Roman numeral in a synset of numbers ("eighteen, 18,
// xviii") does not. A synset whose usage is offensive (see
// NoteOffensiveUsages) gives no definition to any of its lemmas; it marks
// the lemmas its pointer names offensive and becomes one of their marked
// senses.
void AddSynsetLines(WordNetLexicon& lexicon, WordClass wordClass,
                    const std::vector<std::string>& lines);

// Tag counts by sense key: "lemma%class:number" (class 0 noun .. 3 adverb,
// adjective satellites counted as adjectives) -> count, from the lines of
// cntlist.rev ("sense_key sense_number tag_count").
using TagCounts = std::unordered_map<std::string, int>;
TagCounts ReadTagCounts(const std::vector<std::string>& cntlistLines);

// Orders each lemma's senses of the class, the marked ones among them, as
// the lines of its index file list the synsets (most frequent first) and
// gives each its number and tag count: from `counts` when it has the sense,
// else 1 for the senses the index counts as tagged and 0 for the rest.
// Senses the index does not list keep their order after the listed ones,
// untagged.
void AddIndexLines(WordNetLexicon& lexicon, WordClass wordClass,
                   const std::vector<std::string>& lines, const TagCounts& counts);

// Adds the lines of one exception list: an inflected form, then its bases.
// Also notes each form among the irregular forms of its bases.
void AddExceptionLines(WordNetLexicon& lexicon, WordClass wordClass,
                       const std::vector<std::string>& lines);

// Reads data.* and *.exc of the four classes from dir, the nouns first, then
// the index files and cntlist.rev where they are there. False, with the
// name of the first file that cannot be read, when a data or exception
// file is missing.
bool ReadWordNet(const std::string& dir, WordNetLexicon& lexicon, std::string* error);

}  // namespace qv

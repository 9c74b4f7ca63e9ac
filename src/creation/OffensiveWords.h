// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words the game never ships: every lemma WordNet marks as offensive
// (obscenity or vulgarism, disparagement, ethnic slur) and the words of the
// project's own list (data/offensive-words.txt), which holds the vulgar
// words and slurs WordNet does not mark. Inflected forms go with them.
//
// A clue may not hold a word of the own list: those are crude in every use,
// while many WordNet-marked words are harmless in their other senses ("a
// tool for cutting").

#include <set>
#include <string>
#include <vector>

#include "creation/WordNetLexicon.h"

namespace qv {

// The words of an own-list file: one word a line in small letters; blank
// lines and lines starting with "#" are comments.
std::vector<std::string> OwnWordList(const std::vector<std::string>& fileLines);

class OffensiveWords {
 public:
  OffensiveWords(const WordNetLexicon& lexicon, const std::vector<std::string>& ownList);

  // True for a word (small letters) that is offensive: a marked lemma, a
  // word of the own list or one of its common inflections (WordForms), a
  // form whose base form (BaseForms) is one of these, or a plural of one.
  bool IsOffensive(const std::string& word) const;
  // True when a word of the clue (a run of letters, case ignored) is a word
  // of the own list or one of its inflections.
  bool ClueIsOffensive(const std::string& clue) const;

 private:
  const WordNetLexicon& lexicon_;
  std::set<std::string> words_;     // marked words, listed words with their forms
  std::set<std::string> clueWords_; // listed words with their forms
};

}  // namespace qv

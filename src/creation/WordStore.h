// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The word stores: the dictionary's words by length, the six-letter words
// keyed by their sorted letters, and the lines of the meanings file.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "creation/MeaningIndex.h"
#include "creation/PrefixIndex.h"
#include "creation/WordKeys.h"
#include "creation/clsSimpleArray.h"

namespace qv {

// How the generator tests a hexagon's inside letters against the keyed
// six-letter words: through the prefix index, or by scanning List6 entry by
// entry (the plain way, kept for comparison).
enum class InsideCheck { Indexed, Literal };

struct WordStore {
  clsSimpleArray Words3, Words4, Words5, Words6;
  clsSimpleArray Meanings;
  // Where each word's lines of Meanings begin; ReadMeanings builds it.
  MeaningIndex MeaningStarts;
  // One entry per six-letter word: SortedLetters(6, word) followed by the word.
  std::vector<std::string> List6;
  // Every upper-cased prefix of the List6 keys; ReadDictionary builds it,
  // and after changing List6 by hand IndexSixLetterWords rebuilds it.
  PrefixIndex List6Prefixes;
  // The words' sorted letters, for naming the words of a finished board;
  // built and rebuilt together with the prefix index.
  WordKeys Keys;
  // Every part of the List6 keys (PrefixIndex::BuildSubsets), the check of
  // a themed board: made by the first themed puzzle that needs it (see
  // SearchTables) and shared by the store's copies; out of date once its
  // SourceCount differs from List6's size.
  mutable std::shared_ptr<const PrefixIndex> List6Subsets;
  std::string DictFile;
  // Lines of the last dictionary read that are no words (see IsWordLine).
  int SkippedLines = 0;
  InsideCheck Check = InsideCheck::Indexed;

  // Words3 .. Words6 for n = 3..6; nullptr for any other n.
  clsSimpleArray* WordsOfLength(int n);
  const clsSimpleArray* WordsOfLength(int n) const;
  // Words3 .. Words6 at places 3 .. 6.
  std::array<const clsSimpleArray*, 7> Lists() const;
};

// True for a dictionary line that can be a word: 3 to 6 of the letters A
// to Z, the only letters a puzzle record holds. A line with anything else
// (a record character such as ";" or ".", a control character, a blank, a
// small or accented letter) would give puzzles that cannot be stored.
bool IsWordLine(const std::string& line);

// Adds one dictionary line that IsWordLine accepts to the list of its
// length, a six-letter line to List6 as well, and gives true; any other
// line is left out (false). The indexes are not updated (see
// IndexSixLetterWords).
bool AddDictionaryLine(WordStore& store, const std::string& line);

// Rebuilds the prefix index from List6 and the word keys from the lists.
void IndexSixLetterWords(WordStore& store);

}  // namespace qv

#pragma once
// The word stores: the dictionary's words by length, the six-letter words
// keyed by their sorted letters, and the lines of the meanings file.

#include <string>
#include <vector>

#include "creation/PrefixIndex.h"
#include "creation/clsSimpleArray.h"

namespace qv {

// How the generator tests a hexagon's inside letters against the keyed
// six-letter words: through the prefix index, or by scanning List6 entry by
// entry (the plain way, kept for comparison).
enum class InsideCheck { Indexed, Literal };

struct WordStore {
  clsSimpleArray Words3, Words4, Words5, Words6;
  clsSimpleArray Meanings;
  // One entry per six-letter word: SortedLetters(6, word) followed by the word.
  std::vector<std::string> List6;
  // Every upper-cased prefix of the List6 keys; ReadDictionary builds it,
  // and after changing List6 by hand IndexSixLetterWords rebuilds it.
  PrefixIndex List6Prefixes;
  std::string DictFile;
  InsideCheck Check = InsideCheck::Indexed;

  // Words3 .. Words6 for n = 3..6; nullptr for any other n.
  clsSimpleArray* WordsOfLength(int n);
  const clsSimpleArray* WordsOfLength(int n) const;
};

// Adds one dictionary line: lines of 3 to 6 characters go to the list of
// their length, six-letter lines to List6 as well. Other lines are skipped.
// The prefix index is not updated (see IndexSixLetterWords).
void AddDictionaryLine(WordStore& store, const std::string& line);

// Rebuilds the prefix index from List6.
void IndexSixLetterWords(WordStore& store);

}  // namespace qv

#pragma once
// Reading the dictionary into the word stores and reordering the word lists.

#include <string>

#include "creation/WordStore.h"
#include "platform/Feedback.h"
#include "platform/Random.h"

namespace qv {

// Reads the dictionary at path into Words3..Words6, List6 and the prefix
// index, replacing what they held; lines are taken whole (no trimming, case
// kept) and only lines of 3 to 6 characters are words. Reports "Reading
// Dictionary ..." and "Dictionary read" and yields once per line. A file that
// cannot be opened leaves the lists empty, reports "Dictionary not found: "
// and the path, and gives false. A cancel requested through the feedback
// stops the reading, leaves the lists empty, reports "Dictionary reading
// cancelled" and gives false.
bool ReadDictionary(WordStore& store, const std::string& path, Feedback& feedback);

// The first n characters of word sorted ascending by character code
// (SortedLetters(6, "PLANET") is "AELNPT").
std::string SortedLetters(int n, const std::string& word);

// Puts each of Words3..Words6 into a new uniformly random order, yielding
// after each list.
void ShuffleWordLists(WordStore& store, RandomSource& random, Feedback& feedback);

}  // namespace qv

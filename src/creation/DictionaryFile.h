// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the dictionary into the word stores and reordering the word lists.

#include <string>

#include "creation/WordStore.h"
#include "platform/Feedback.h"
#include "platform/Random.h"

namespace qv {

// Reads the dictionary at path into Words3..Words6, List6 and the indexes,
// replacing what they held; lines are taken whole (no trimming, case kept).
// Lines that cannot be words (IsWordLine: not 3 to 6 of the letters A to Z,
// all a puzzle record can hold) are left out and counted in SkippedLines.
// Reports "Reading Dictionary ..." and then DictionaryReadText, and yields
// once per line. A file that cannot be opened leaves the lists empty,
// reports "Dictionary not found: " and the path (for a FIFO, a device or a
// folder "Dictionary not read: ", the path and why: the reading never waits
// on a FIFO), and gives false. A cancel requested through the feedback
// stops the reading, leaves the lists empty, reports "Dictionary reading
// cancelled" and gives false.
bool ReadDictionary(WordStore& store, const std::string& path, Feedback& feedback);

// "Dictionary read", followed by ", 3 lines skipped" when lines were left out.
std::string DictionaryReadText(int skippedLines);

// The first n characters of word sorted ascending by character code
// (SortedLetters(6, "PLANET") is "AELNPT").
std::string SortedLetters(int n, const std::string& word);

// Puts each of Words3..Words6 into a new uniformly random order, yielding
// after each list.
void ShuffleWordLists(WordStore& store, RandomSource& random, Feedback& feedback);

}  // namespace qv

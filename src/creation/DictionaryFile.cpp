// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/DictionaryFile.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace qv {

// Loads a word file line by line into the per-length lists of a WordStore, indexes the six-letter
// words after the last line, and can later shuffle those lists in place. The store is emptied
// before the file is opened, so a failed open leaves no words behind. A read error part-way keeps
// and indexes the words read so far but still returns false.
bool ReadDictionary(WordStore& store, const std::string& path, Feedback& feedback) {
  feedback.Status("Reading Dictionary ...");
  for (int n = 3; n <= 6; ++n) store.WordsOfLength(n)->Clear();
  // Swapping with an empty temporary gives the vector's storage back, which clear() would keep.
  std::vector<std::string>().swap(store.List6);
  store.List6Prefixes.Clear();
  store.Keys.Clear();
  store.SkippedLines = 0;

  LineReader reader(path);
  if (!reader.IsOpen()) {
    const std::string reason = NotRegularFileReason(path);
    feedback.Status(reason.empty() ? "Dictionary not found: " + path : "Dictionary not read: " + path + " " + reason);
    return false;
  }
  std::string line;
  while (reader.ReadLine(line)) {
    feedback.Yield();
    if (feedback.CancelRequested()) {
      // Half a dictionary would pass for the whole one: leave none.
      for (int n = 3; n <= 6; ++n) store.WordsOfLength(n)->Clear();
      feedback.Status("Dictionary reading cancelled");
      return false;
    }
    if (!AddDictionaryLine(store, line)) ++store.SkippedLines;
  }
  IndexSixLetterWords(store);
  store.DictFile = path;
  if (reader.Failed()) {
    feedback.Status("Dictionary not read to the end: " + path);
    return false;
  }
  feedback.Status(DictionaryReadText(store.SkippedLines));
  return true;
}

std::string DictionaryReadText(int skippedLines) {
  if (skippedLines <= 0) return "Dictionary read";
  return "Dictionary read," + BlankLed(skippedLines) + (skippedLines == 1 ? " line" : " lines") +
         " skipped";
}

std::string SortedLetters(int n, const std::string& word) {
  if (n <= 0) return std::string();
  std::string letters = word.substr(0, static_cast<size_t>(n));
  // Comparing as unsigned char puts codes from 0x80 up after the ASCII letters, even where char is
  // signed.
  std::sort(letters.begin(), letters.end(),
            [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
  return letters;
}

void ShuffleWordLists(WordStore& store, RandomSource& random, Feedback& feedback) {
  for (int n = 3; n <= 6; ++n) {
    clsSimpleArray& words = *store.WordsOfLength(n);
    const int32_t count = words.ListCount();
    // Place i swaps with a place drawn from i to count - 1: with 4 words the draws are Below(4),
    // Below(3), Below(2), and the last place needs none.
    for (int32_t i = 0; i + 1 < count; ++i) words.SwapItems(i, i + random.Below(count - i));
    feedback.Yield();
  }
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/WordStore.h"

#include "creation/DictionaryFile.h"

namespace qv {

// Sorts dictionary words into lists by length and keeps lookup tables over them. AddDictionaryLine
// fills the lists, and IndexSixLetterWords must run afterwards for the tables to match.
clsSimpleArray* WordStore::WordsOfLength(int n) {
  switch (n) {
    case 3: return &Words3;
    case 4: return &Words4;
    case 5: return &Words5;
    case 6: return &Words6;
    default: return nullptr;
  }
}

const clsSimpleArray* WordStore::WordsOfLength(int n) const {
  return const_cast<WordStore*>(this)->WordsOfLength(n);
}

std::array<const clsSimpleArray*, 7> WordStore::Lists() const {
  // The place equals the word length, so places 0 to 2 are null and must not be followed.
  return {nullptr, nullptr, nullptr, &Words3, &Words4, &Words5, &Words6};
}

bool IsWordLine(const std::string& line) {
  if (line.size() < 3 || line.size() > 6) return false;
  for (const char c : line)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

bool AddDictionaryLine(WordStore& store, const std::string& line) {
  if (!IsWordLine(line)) return false;
  const int length = static_cast<int>(line.size());
  // IsWordLine has limited the length to 3 to 6, so this pointer is never null.
  store.WordsOfLength(length)->AddItem(line);
  if (length == 6) store.List6.push_back(SortedLetters(6, line) + line);
  return true;
}

void IndexSixLetterWords(WordStore& store) {
  store.List6Prefixes.Build(store.List6);
  store.Keys.Build(store.Lists());
}

}  // namespace qv

#include "creation/WordStore.h"

#include "creation/DictionaryFile.h"

namespace qv {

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

void AddDictionaryLine(WordStore& store, const std::string& line) {
  const int length = static_cast<int>(line.size() <= 6 ? line.size() : 0);
  clsSimpleArray* words = store.WordsOfLength(length);
  if (!words) return;
  // A zero byte can never stand in a letter cell (it means "no letter").
  if (line.find('\0') != std::string::npos) return;
  words->AddItem(line);
  if (length == 6) store.List6.push_back(SortedLetters(6, line) + line);
}

void IndexSixLetterWords(WordStore& store) { store.List6Prefixes.Build(store.List6); }

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
// The meanings file: every line read is a line of the file, and a look-up
// finds only the first of a word's lines, and only lines of that word.
#include <cstdint>
#include <string>

#include "creation/Latin1Case.h"
#include "creation/MeaningLookup.h"
#include "fuzz/FuzzSupport.h"
#include "platform/TextFile.h"

namespace {

bool BeginsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = qvfuzz::WriteScratch("mean3456.txt", data, size);
  qv::WordStore store;
  qv::Feedback quiet;
  qv::ReadMeanings(store, path, quiet);
  std::vector<std::string> lines;
  qv::ReadAllLines(path, lines);
  const qv::clsSimpleArray& meanings = store.Meanings;
  FUZZ_CHECK(static_cast<size_t>(meanings.ListCount()) <= lines.size());
  for (int32_t i = 0; i < meanings.ListCount(); ++i) FUZZ_CHECK(meanings.list(i) == lines[static_cast<size_t>(i)]);

  // The words of the file's first lines, and made-up ones, looked up.
  qv::RandomSource random(static_cast<uint64_t>(size));
  qv::BoardModel board;
  board.BoardSize = 7;
  qv::LayoutBoard(board);
  int j = 0;
  for (size_t i = 0; i < lines.size() && j < board.WordCount; ++i) {
    const std::string word = lines[i].substr(0, lines[i].find(':'));
    const std::string key = word + ":";
    const int first = qv::FirstMeaningLine(store, key, static_cast<int>(key.size()));
    if (first >= 0) {
      FUZZ_CHECK(BeginsWith(meanings.list(first), key));
      FUZZ_CHECK(first == 0 || !BeginsWith(meanings.list(first - 1), key));
    }
    const auto [number, clue] = qv::ChooseMeaning(store, word, random);
    FUZZ_CHECK(number >= 0);
    if (number == 0) {
      FUZZ_CHECK(clue.empty());
    } else {
      // The clue is the text after the word's own key on one of its lines.
      const int at = qv::FirstMeaningLine(store, qv::UpperLatin1(word) + ":",
                                          static_cast<int>(word.size()) + 1);
      FUZZ_CHECK(at >= 0);
      FUZZ_CHECK(meanings.list(at + number - 1) == qv::UpperLatin1(word) + ":" + clue);
    }
    ++j;
    board.Word[j] = word;
    board.MeaningNo[j] = static_cast<int>(i % 4);
  }
  qv::LookUpClueTexts(board, store, path, quiet);
  for (int w = 1; w <= j; ++w) {
    if (board.ClueText[w].empty()) continue;
    const std::string key = board.Word[w] + ":";
    bool found = false;
    for (int32_t i = 0; i < meanings.ListCount() && !found; ++i)
      found = meanings.list(i) == key + board.ClueText[w];
    FUZZ_CHECK(found);
  }
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary reader: every word it keeps is a line of the file of the
// length of its list, and the keyed six-letter list matches the words.
#include <cstdint>
#include <set>
#include <string>

#include "creation/DictionaryFile.h"
#include "fuzz/FuzzSupport.h"
#include "platform/TextFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = qvfuzz::WriteScratch("dict.txt", data, size);
  qv::WordStore store;
  qv::Feedback quiet;
  FUZZ_CHECK(qv::ReadDictionary(store, path, quiet));

  std::vector<std::string> lines;
  FUZZ_CHECK(qv::ReadAllLines(path, lines));
  const std::multiset<std::string> fileLines(lines.begin(), lines.end());
  size_t words = 0;
  for (int n = 3; n <= 6; ++n) {
    const qv::clsSimpleArray& list = *store.WordsOfLength(n);
    for (int32_t i = 0; i < list.ListCount(); ++i) {
      const std::string& w = list.list(i);
      FUZZ_CHECK(static_cast<int>(w.size()) == n);
      FUZZ_CHECK(fileLines.count(w) > 0);
    }
    words += static_cast<size_t>(list.ListCount());
  }
  FUZZ_CHECK(words <= lines.size());
  FUZZ_CHECK(store.List6.size() == static_cast<size_t>(store.Words6.ListCount()));
  for (int32_t i = 0; i < store.Words6.ListCount(); ++i) {
    const std::string& w = store.Words6.list(i);
    FUZZ_CHECK(store.List6[static_cast<size_t>(i)] == qv::SortedLetters(6, w) + w);
  }
  return 0;
}

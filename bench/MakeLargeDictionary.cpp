// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the large benchmark dictionary and its made-up meanings file:
//   bench_make_large_dictionary DICT MEANINGS
// (used by bench/memory.sh, so that the memory figure and the speed figures
// use the same words).
#include <cstdio>

#include "LargeDictionary.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_make_large_dictionary DICT MEANINGS\n");
    return 2;
  }
  const auto words = qvbench::LargeDictionaryWords();
  std::string error;
  if (!qv::WriteAllLinesAtomic(argv[1], words, &error) ||
      !qv::WriteAllLinesAtomic(argv[2], qvbench::MadeUpMeanings(words), &error)) {
    std::fprintf(stderr, "bench_make_large_dictionary: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu words\n", words.size());
  return words.size() == qvbench::kLargeDictionaryWords ? 0 : 1;
}

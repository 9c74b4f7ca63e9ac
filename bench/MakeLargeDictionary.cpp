// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the benchmark dictionary of real words and its made-up meanings:
//   bench_make_large_dictionary DICT MEANINGS
// and prints how many words it holds (used by bench/memory.sh, so that the
// memory figure and the speed figures use the same words).
#include <cstdio>

#include "LargeDictionary.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_make_large_dictionary DICT MEANINGS\n");
    return 2;
  }
  const auto words = qvbench::BenchmarkDictionaryWords();
  std::string error;
  if (!qv::WriteAllLinesAtomic(argv[1], words, &error) ||
      !qv::WriteAllLinesAtomic(argv[2], qvbench::MadeUpMeanings(words), &error)) {
    std::fprintf(stderr, "bench_make_large_dictionary: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu\n", words.size());
  if (words.size() < qvbench::kBenchmarkDictionaryMinimum) {
    std::fprintf(stderr, "bench_make_large_dictionary: only %zu words: are wamerican-insane, "
                 "wbritish-insane and wcanadian-insane installed?\n", words.size());
    return 1;
  }
  return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each word's meaning lines begin: "WORD:" -> the index of its first
// line in the meanings list, so that choosing the clues of a new puzzle is
// a hash look-up per word rather than a search of the whole list.

#include <cstdint>
#include <string>
#include <vector>

#include "creation/clsSimpleArray.h"

namespace qv {

class MeaningIndex {
 public:
  // A key's lines: the first, and how many follow one another from it
  // (at most `limit` + 1, as the meaning look-up counts them).
  struct Lines {
    int first = -1;
    int count = 0;
  };

  // Notes the lines of every key: the text up to and including the first
  // ":" of a line.
  void Build(const clsSimpleArray& meanings, int limit);
  void Clear();
  // The lines of `key` ("WORD:") in `meanings`; first -1 when the index does
  // not know the key or no longer fits the list (the caller then searches).
  // The first line found has been checked against the list.
  Lines Find(const clsSimpleArray& meanings, const std::string& key) const;

  // For reading the lines of many keys at once, so that their reads from
  // memory overlap instead of waiting one for another: Prefetch starts
  // reading the key's place in the index; once that is there, FirstUnchecked
  // gives the first line as the index holds it (-1 when it knows none),
  // unchecked against the list, whose line the caller can then start
  // reading. Find stays the look-up that decides.
  void Prefetch(const std::string& key) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[Hash(key.data(), key.size()) & mask_]);
  }
  int FirstUnchecked(const std::string& key) const;

 private:
  static uint64_t Hash(const char* text, size_t n);

  // Open addressing by the key's hash; first -1 = free.
  struct Slot {
    uint64_t hash = 0;
    Lines lines;
  };
  std::vector<Slot> slots_;
  size_t mask_ = 0;
  int lines_ = -1;  // lines of the list it was built from
};

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The words of the four lists by their letters, for naming the words of a
// finished board: every word's sorted letters as one number, and the
// six-letter words found by letters they hold.
//
// Letters are compared by character code, case-sensitively, as the naming
// does. The keys are built from the lists once (ReadDictionary does it) and
// then only read, so any number of generator threads can share them.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "creation/clsSimpleArray.h"

namespace qv {

class WordKeys {
 public:
  // Keys the words of lists[3] .. lists[6] (Words3 .. Words6).
  void Build(const std::array<const clsSimpleArray*, 7>& lists);
  void Clear();
  // True when the keys were built from lists of these lengths.
  bool BuiltFor(const std::array<const clsSimpleArray*, 7>& lists) const;

  // True when list n holds some word more than once (a pass, drawing each
  // item at most once, can then draw the same word twice).
  bool HasRepeats(int n) const { return repeats_[n]; }

  // The sorted letters of item i of list n as one number (0 for a word of
  // more than six characters, which never matches a board's letters).
  uint64_t Key(int n, int i) const { return keys_[n][static_cast<size_t>(i)]; }

  // Calls visit(i) for items i of the six-letter list that may hold every
  // letter of `sortedLetters` (sorted by character code, each occurrence
  // counted): all of them for six letters, a superset for three to five
  // (the words holding three of them), every item for fewer than three.
  // The caller checks the word itself.
  template <typename Visit>
  void ForEachCandidate(const std::string& sortedLetters, Visit visit) const {
    const Candidates c = CandidateRange(sortedLetters);
    if (c.all) {
      for (int i = 0; i < count6_; ++i) visit(i);
      return;
    }
    for (const int* item = c.first; item != c.last; ++item) visit(*item);
  }

  // The sorted letters of a text of up to six characters as a key.
  static uint64_t Pack(const char* sorted, int n);

  // A quick necessary test for holding letters: bit (c & 31) for every
  // character c. A word holds the letters only if its mask has every bit
  // of theirs.
  static uint32_t LetterMask(const char* letters, size_t n) {
    uint32_t mask = 0;
    for (size_t i = 0; i < n; ++i) mask |= uint32_t{1} << (static_cast<unsigned char>(letters[i]) & 31);
    return mask;
  }
  // LetterMask of item i of the six-letter list.
  uint32_t Mask6(int i) const { return masks6_[static_cast<size_t>(i)]; }

  // Sorts n letters (at most six) by character code, in place, with a fixed
  // network of compare-exchanges: the generator sorts the letters of every
  // inside it checks, and a network has no branches to mispredict.
  static void SortLetters(char* letters, int n) {
    unsigned v[6];
    for (int i = 0; i < 6; ++i) v[i] = i < n ? static_cast<unsigned char>(letters[i]) : 0xFFu;
    Exchange(v[0], v[5]), Exchange(v[1], v[3]), Exchange(v[2], v[4]);
    Exchange(v[1], v[2]), Exchange(v[3], v[4]);
    Exchange(v[0], v[3]), Exchange(v[2], v[5]);
    Exchange(v[0], v[1]), Exchange(v[2], v[3]), Exchange(v[4], v[5]);
    Exchange(v[1], v[2]), Exchange(v[3], v[4]);
    for (int i = 0; i < n; ++i) letters[i] = static_cast<char>(v[i]);
  }

 private:
  static void Exchange(unsigned& a, unsigned& b) {
    const unsigned low = a < b ? a : b;
    b = a < b ? b : a;
    a = low;
  }

  struct Candidates {
    const int* first = nullptr;
    const int* last = nullptr;
    bool all = false;  // every item of the six-letter list
  };
  // Items grouped by a key: the distinct keys ascending, and for the i-th
  // its items at items[start[i]] .. items[start[i + 1]] (compact, so that a
  // search touches little memory).
  struct Groups {
    std::vector<uint64_t> keys;
    std::vector<int> start;
    std::vector<int> items;
    // From (key, item) pairs in any order.
    void Build(std::vector<std::pair<uint64_t, int>> pairs);
    Candidates Find(uint64_t key) const;
  };
  Candidates CandidateRange(const std::string& sortedLetters) const;

  std::array<std::vector<uint64_t>, 7> keys_;
  std::vector<uint32_t> masks6_;
  std::array<bool, 7> repeats_{};
  Groups whole_;    // six-letter words by their six sorted letters
  Groups triples_;  // ... by every three of them
  int count6_ = 0;
};

}  // namespace qv

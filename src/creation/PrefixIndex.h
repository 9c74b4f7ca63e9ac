// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The set of every prefix (upper-cased) of the sorted-letter keys of the
// six-letter words, so that "does some six-letter word's sorted letters
// begin with these letters, ignoring case" is one hash look-up.
//
// Each prefix length has a table of its own, at most half full: the short
// prefixes, which the generator asks about most, sit in a small table that
// stays in the processor's cache.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "creation/Latin1Case.h"

namespace qv {

class PrefixIndex {
 public:
  static constexpr int kMaxKey = 6;

  // Indexes the first six characters of every entry (the sorted letters).
  void Build(const std::vector<std::string>& list6);
  // Indexes every part of the first six characters of every entry, each
  // taken in its order: "does some six-letter word hold these letters"
  // (sorted) is then one look-up.
  void BuildSubsets(const std::vector<std::string>& list6);
  void Clear();
  // Number of entries the index was built from.
  size_t SourceCount() const { return sourceCount_; }
  // True when some entry begins with the n characters at `key` (n 1..6),
  // ignoring case. An empty key is found in any non-empty index.
  bool Contains(const char* key, int n) const {
    if (n <= 0) return sourceCount_ > 0;
    if (n > kMaxKey) return false;
    return ContainsPacked(Pack(key, n), n);
  }
  bool Contains(const std::string& key) const {
    return Contains(key.data(), static_cast<int>(key.size()));
  }
  // Contains for a key packed ahead (n 1..6): n, then the n letters
  // upper-cased (Upper), a byte each, the first letter highest.
  bool ContainsPacked(uint64_t packed, int n) const {
    const Table& table = tables_[static_cast<size_t>(n)];
    if (table.cells.empty()) return false;
    for (size_t slot = table.SlotOf(packed);; slot = (slot + 1) & table.mask) {
      const uint64_t s = table.cells[slot];
      if (s == packed) return true;
      if (s == 0) return false;
    }
  }
  // A letter as a packed key holds it.
  static uint64_t Upper(char c) { return kUpper[static_cast<unsigned char>(c)]; }

 private:
  // Open addressing, 0 = free.
  struct Table {
    std::vector<uint64_t> cells;
    uint64_t mask = 0;
    int shift = 64;
    size_t SlotOf(uint64_t packed) const {
      return static_cast<size_t>((packed * 0x9E3779B97F4A7C15ULL) >> shift);
    }
    // An empty table of at least `room` cells (a power of two).
    void Allocate(size_t room);
    // False when the key was there already.
    bool Insert(uint64_t packed);
  };

  // The key upper-cased, its length leading (never 0).
  static uint64_t Pack(const char* key, int n) {
    uint64_t packed = static_cast<uint64_t>(n);
    for (int i = 0; i < n; ++i) packed = (packed << 8) | kUpper[static_cast<unsigned char>(key[i])];
    return packed;
  }

  // UpperLatin1 of every code.
  static constexpr std::array<unsigned char, 256> kUpper = [] {
    std::array<unsigned char, 256> upper{};
    for (int c = 0; c < 256; ++c) upper[c] = static_cast<unsigned char>(UpperLatin1(static_cast<char>(c)));
    return upper;
  }();

  std::array<Table, kMaxKey + 1> tables_;  // by prefix length, 1 .. kMaxKey
  size_t sourceCount_ = 0;
};

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/PrefixIndex.h"

#include <algorithm>

namespace qv {

// Doubles from 64 cells until room fits, with bits as the exponent. Room 100 gives 128 cells, 7
// bits and shift 57, so SlotOf keeps the top 7 bits of its product, 0 to 127.
void PrefixIndex::Table::Allocate(size_t room) {
  size_t capacity = 64;
  int bits = 6;
  while (capacity < room) {
    capacity *= 2;
    ++bits;
  }
  cells.assign(capacity, 0);
  mask = capacity - 1;
  shift = 64 - bits;
}

// Probing ends only at the key or a free cell, so the table must never fill up; callers allocate
// twice as many cells as keys.
bool PrefixIndex::Table::Insert(uint64_t packed) {
  size_t slot = SlotOf(packed);
  while (cells[slot] != 0) {
    if (cells[slot] == packed) return false;
    slot = (slot + 1) & mask;
  }
  cells[slot] = packed;
  return true;
}

void PrefixIndex::Build(const std::vector<std::string>& list6) {
  // The distinct prefixes of each length, gathered in a table with room
  // for them all, then each length's own table sized to them.
  Table all;
  // An entry yields at most kMaxKey prefixes, so this table stays at most half full. One table
  // serves all lengths, because the leading length keeps their keys apart.
  all.Allocate(2 * kMaxKey * list6.size());
  std::array<std::vector<uint64_t>, kMaxKey + 1> distinct;
  for (const std::string& entry : list6) {
    const int length = static_cast<int>(entry.size() < kMaxKey ? entry.size() : kMaxKey);
    for (int n = 1; n <= length; ++n) {
      const uint64_t packed = Pack(entry.data(), n);
      if (all.Insert(packed)) distinct[static_cast<size_t>(n)].push_back(packed);
    }
  }
  for (int n = 1; n <= kMaxKey; ++n) {
    Table& table = tables_[static_cast<size_t>(n)];
    const auto& keys = distinct[static_cast<size_t>(n)];
    table.Allocate(2 * keys.size());
    for (const uint64_t k : keys) table.Insert(k);
  }
  sourceCount_ = list6.size();
}

void PrefixIndex::BuildSubsets(const std::vector<std::string>& list6) {
  std::array<std::vector<uint64_t>, kMaxKey + 1> keys;
  for (const std::string& entry : list6) {
    const int length = static_cast<int>(entry.size() < kMaxKey ? entry.size() : kMaxKey);
    // Each mask picks a non-empty set of positions: for "ABC", mask 5 gives "AC" with n 2. Six
    // letters give 63 keys, packed in the same form as Pack.
    for (unsigned mask = 1; mask < (1u << length); ++mask) {
      const int n = __builtin_popcount(mask);
      uint64_t packed = static_cast<uint64_t>(n);
      for (int i = 0; i < length; ++i)
        if (mask & (1u << i)) packed = (packed << 8) | kUpper[static_cast<unsigned char>(entry[static_cast<size_t>(i)])];
      keys[static_cast<size_t>(n)].push_back(packed);
    }
  }
  for (int n = 1; n <= kMaxKey; ++n) {
    std::vector<uint64_t>& k = keys[static_cast<size_t>(n)];
    // Sorting brings equal keys together for unique, so the table is sized to the distinct ones.
    std::sort(k.begin(), k.end());
    k.erase(std::unique(k.begin(), k.end()), k.end());
    Table& table = tables_[static_cast<size_t>(n)];
    table.Allocate(2 * k.size());
    for (const uint64_t key : k) table.Insert(key);
  }
  sourceCount_ = list6.size();
}

void PrefixIndex::Clear() {
  // A fresh table has no cells, which ContainsPacked tests before hashing, as a shift by 64 is
  // undefined.
  for (Table& table : tables_) table = Table();
  sourceCount_ = 0;
}

}  // namespace qv

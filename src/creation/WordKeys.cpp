// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/WordKeys.h"

#include <algorithm>
#include <utility>

namespace qv {

namespace {

// Gives words with the same letters the same number, so that they can be found by letters instead
// of by comparing texts. Build derives everything from the lists in one go: a key for each word,
// letter masks, and two groupings of the six-letter words, by all their letters and by three of
// them. Lookups then only read these tables. What they return are list indices, so a list that
// changes needs a new Build.
constexpr int kLetters = 6;
constexpr int kTriple = 3;


// True when two items of the list are the same text; only items of the
// same key can be.
bool HoldsRepeats(const clsSimpleArray& words, const std::vector<uint64_t>& keys) {
  // Sorting brings equal keys together, so texts are compared only within a group. The comparison
  // is still needed: "cat" and "act" share a key without being a repeat.
  std::vector<std::pair<uint64_t, int>> byKey;
  byKey.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) byKey.emplace_back(keys[i], static_cast<int>(i));
  std::sort(byKey.begin(), byKey.end());
  for (size_t i = 0; i < byKey.size(); ++i)
    for (size_t j = i + 1; j < byKey.size() && byKey[j].first == byKey[i].first; ++j)
      if (words.list(byKey[i].second) == words.list(byKey[j].second)) return true;
  return false;
}

}  // namespace

// The letters must be sorted already, or words of the same letters would get different keys. "act"
// gives the bytes 3, 'a', 'c', 't'; six letters take seven bytes, which fit in the 64 bits.
uint64_t WordKeys::Pack(const char* sorted, int n) {
  // The length leads, so keys of different lengths never meet.
  uint64_t key = static_cast<uint64_t>(n);
  for (int i = 0; i < n; ++i) key = (key << 8) | static_cast<unsigned char>(sorted[i]);
  return key;
}

void WordKeys::Groups::Build(std::vector<std::pair<uint64_t, int>> pairs) {
  std::sort(pairs.begin(), pairs.end());
  keys.clear();
  start.clear();
  items.clear();
  items.reserve(pairs.size());
  for (const auto& [key, item] : pairs) {
    if (keys.empty() || keys.back() != key) {
      keys.push_back(key);
      start.push_back(static_cast<int>(items.size()));
    }
    items.push_back(item);
  }
  // The closing entry lets Find read start[i + 1] for the last key too. The pairs (5,2), (5,7),
  // (9,1) give keys 5, 9, start 0, 2, 3 and items 2, 7, 1.
  start.push_back(static_cast<int>(items.size()));
}

WordKeys::Candidates WordKeys::Groups::Find(uint64_t key) const {
  Candidates c;
  const auto at = std::lower_bound(keys.begin(), keys.end(), key);
  if (at == keys.end() || *at != key) return c;  // empty: first == last
  const size_t i = static_cast<size_t>(at - keys.begin());
  // These pointers lead into items and are good only until the groups are built again or cleared.
  c.first = items.data() + start[i];
  c.last = items.data() + start[i + 1];
  return c;
}

void WordKeys::Build(const std::array<const clsSimpleArray*, 7>& lists) {
  Clear();
  std::vector<std::pair<uint64_t, int>> whole, triples;
  for (int n = 3; n <= kLetters; ++n) {
    const clsSimpleArray& words = *lists[n];
    std::vector<uint64_t>& keys = keys_[n];
    keys.resize(static_cast<size_t>(words.ListCount()));
    for (int i = 0; i < words.ListCount(); ++i) {
      const std::string& w = words.list(i);
      // Also keeps the copy below within sorted. The key stays at the 0 that resize gave it, as
      // Clear had emptied the vector.
      if (w.size() > static_cast<size_t>(kLetters)) continue;  // key 0
      char sorted[kLetters];
      const int length = static_cast<int>(w.size());
      std::copy(w.begin(), w.end(), sorted);
      SortLetters(sorted, length);
      keys[static_cast<size_t>(i)] = Pack(sorted, length);
      if (n != kLetters || length != kLetters) continue;
      whole.emplace_back(keys[static_cast<size_t>(i)], i);
      // Every distinct choice of three of the six sorted letters.
      uint64_t seen[20];
      int distinct = 0;
      for (int a = 0; a < kLetters; ++a)
        for (int b = a + 1; b < kLetters; ++b)
          for (int c = b + 1; c < kLetters; ++c) {
            const char three[kTriple] = {sorted[a], sorted[b], sorted[c]};
            const uint64_t t = Pack(three, kTriple);
            // Repeated letters yield the same three more than once: "banana" has 20 choices but 6
            // distinct ones. Without this test the word would be listed, and later visited,
            // several times under one key.
            if (std::find(seen, seen + distinct, t) != seen + distinct) continue;
            seen[distinct++] = t;
            triples.emplace_back(t, i);
          }
    }
  }
  for (int n = 3; n <= kLetters; ++n) repeats_[n] = HoldsRepeats(*lists[n], keys_[n]);
  count6_ = lists[kLetters]->ListCount();
  masks6_.resize(static_cast<size_t>(count6_));
  for (int i = 0; i < count6_; ++i) {
    const std::string& w = lists[kLetters]->list(i);
    masks6_[static_cast<size_t>(i)] = LetterMask(w.data(), w.size());
  }
  whole_.Build(std::move(whole));
  triples_.Build(std::move(triples));
}

void WordKeys::Clear() {
  // Swapping with an empty vector lets go of the memory, which clear() need not do.
  for (auto& k : keys_) std::vector<uint64_t>().swap(k);
  std::vector<uint32_t>().swap(masks6_);
  repeats_.fill(false);
  whole_ = Groups();
  triples_ = Groups();
  count6_ = 0;
}

bool WordKeys::BuiltFor(const std::array<const clsSimpleArray*, 7>& lists) const {
  // Before any Build every size is 0, which fits only empty lists.
  for (int n = 3; n <= kLetters; ++n)
    if (keys_[n].size() != static_cast<size_t>(lists[n]->ListCount())) return false;
  return true;
}

WordKeys::Candidates WordKeys::CandidateRange(const std::string& sortedLetters) const {
  const int n = static_cast<int>(sortedLetters.size());
  if (n == kLetters) return whole_.Find(Pack(sortedLetters.data(), n));
  Candidates best;
  // Fewer than three letters have no triple to look up, so the caller has to go through the whole
  // list.
  if (n < kTriple || n > kLetters) {
    best.all = true;
    return best;
  }
  // The narrowest of the lists of words holding three of the letters.
  bool found = false;
  for (int a = 0; a < n; ++a)
    for (int b = a + 1; b < n; ++b)
      for (int c = b + 1; c < n; ++c) {
        const char three[kTriple] = {sortedLetters[a], sortedLetters[b], sortedLetters[c]};
        const Candidates range = triples_.Find(Pack(three, kTriple));
        // A word holding all the letters is in the list of each triple, so any one list would do
        // and the shortest costs least. An empty range means that no word can match. found is
        // needed because best starts out empty, and no range is narrower than that.
        if (!found || range.last - range.first < best.last - best.first) best = range;
        found = true;
      }
  return best;
}

}  // namespace qv

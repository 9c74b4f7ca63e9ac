// SPDX-License-Identifier: GPL-3.0-or-later
// Naming the words of a finished pass: the inside and outside word of
// every hexagon, the given cells' letters, and no word twice.
#include "creation/PuzzleSearch.h"

#include <algorithm>

namespace qv::search {

namespace {

// True when `word` holds every letter of `letters`, each occurrence
// counted, case-sensitively (FindStringAll's test for six letters).
bool Holds(const std::string& word, const std::string& letters) {
  char rest[8];
  const size_t n = word.size();
  if (n > sizeof rest || letters.size() > n) return false;
  std::copy(word.begin(), word.end(), rest);
  size_t left = n;
  for (const char c : letters) {
    size_t i = 0;
    while (i < left && rest[i] != c) ++i;
    if (i == left) return false;
    rest[i] = rest[--left];
  }
  return true;
}

// True when the key of a six-letter word (WordKeys::Pack) holds every
// letter of `sorted` (sorted by character code), each occurrence counted.
bool SixKeyHolds(uint64_t key, const std::string& sorted) {
  constexpr int kSix = 6;
  if ((key >> (8 * kSix)) != kSix) return false;
  auto letter = [key](int i) { return static_cast<unsigned char>(key >> (8 * (kSix - 1 - i))); };
  int i = 0;  // the key's letters, smallest first
  for (const char c : sorted) {
    const unsigned char want = static_cast<unsigned char>(c);
    while (i < kSix && letter(i) < want) ++i;
    if (i == kSix || letter(i) != want) return false;
    ++i;
  }
  return true;
}

// The order of the six-letter words a pass has not drawn: a random order of
// its own, fixed by one draw per finished pass. A word's place in it is a
// hash of that draw and the word's index.
uint64_t LaterPlace(uint64_t passKey, int item) {
  return MixBits(passKey + kGoldenStep * (static_cast<uint64_t>(item) + 1));
}

}  // namespace

bool PuzzleSearch::OnBoard(const std::string& word) const {
  return std::any_of(used_.begin(), used_.end(), [&](const std::string* u) { return *u == word; });
}

// The inside word for the letters s: the first six-letter word, in this
// pass's order of the list, that holds them and is not on the board yet;
// -1 when there is none. The pass fixed the order only as far as it drew,
// so the words it drew come first, in their places; after them come the
// rest, in the order of their LaterPlace, of which only the words the key
// index offers can hold the letters. A word is checked only when it would
// come before the best one found so far. (A drawn word that holds the
// letters and is passed over in the first search is on the board, so the
// second passes it over too.)
int PuzzleSearch::NameInside(const std::string& s, uint64_t passKey) const {
  std::string sorted = s;
  WordKeys::SortLetters(sorted.data(), static_cast<int>(sorted.size()));
  const clsSimpleArray& words = *lists_[6];
  const WordKeys& keys = tables_.Keys();
  const uint32_t mask = WordKeys::LetterMask(s.data(), s.size());
  auto fits = [&](int item) {
    if (!SixKeyHolds(keys.Key(6, item), sorted)) return false;
    const std::string& w = words.list(item);
    return w.size() == 6 && Holds(w, s) && !OnBoard(w);
  };
  const LazyShuffle& order = order_[6];
  // The letter masks pass over most words in a step or two.
  const int drawn = order.Fixed();
  for (int p = 0; p < drawn; ++p) {
    const int item = order.At(p);
    if ((mask & ~keys.Mask6(item)) == 0 && fits(item)) return item;
  }
  int best = -1;
  uint64_t bestPlace = 0;
  keys.ForEachCandidate(sorted, [&](int item) {
    if (mask & ~keys.Mask6(item)) return;
    const uint64_t place = LaterPlace(passKey, item);
    if (best >= 0 && (place > bestPlace || (place == bestPlace && item > best))) return;
    if (!fits(item)) return;
    best = item;
    bestPlace = place;
  });
  return best;
}

// The outside word for hexagon h: the first word of its length, in this
// pass's order, made of exactly its letters and not on the board; the
// word placed there always is such a word, and nothing after it is
// looked at. Another word found replaces the placed one in used_.
const std::string* PuzzleSearch::NameOutside(int h) {
  const std::string s = OutsideLetters(work_, h);
  const int n = static_cast<int>(s.size());
  const clsSimpleArray* words = store_.WordsOfLength(n);
  const std::string* placed = placed_[h];
  if (!words || placed->size() != s.size()) return placed;
  std::string sorted = s;
  WordKeys::SortLetters(sorted.data(), n);
  const uint64_t key = WordKeys::Pack(sorted.data(), n);
  const LazyShuffle& order = order_[n];
  for (int p = 0; p < order.Fixed(); ++p) {
    const int item = order.At(p);
    const std::string& w = words->list(item);
    if (&w == placed) return placed;
    if (tables_.Keys().Key(n, item) != key || w.size() != s.size() || !Holds(w, s) ||
        OnBoard(w))
      continue;
    std::replace(used_.begin(), used_.end(), placed, &w);
    return &w;
  }
  return placed;
}

// Names the inside and outside words, fills the given cells and stores
// the words. False when a hexagon cannot be named (no six-letter word
// off the board holds its letters in their own case), which would leave
// cells empty or repeat a word.
bool PuzzleSearch::NameWords() {
  used_.assign(placed_.begin() + 1, placed_.begin() + 1 + work_.HexCount);
  // A given inside word is on the board before any other is named.
  for (int h = 1; h <= work_.HexCount; ++h)
    if (givenInside_[h]) used_.push_back(&(*given_)[static_cast<size_t>(givenInside_[h] - 1)]);
  const uint64_t passKey = random_->NextBits();

  std::array<const std::string*, kMaxHex + 1> inside{}, outside{};
  for (int h = 1; h <= work_.HexCount; ++h) {
    const std::string s = InsideLetters(work_, h);
    if (givenInside_[h]) {
      inside[h] = &(*given_)[static_cast<size_t>(givenInside_[h] - 1)];
    } else {
      const int i = NameInside(s, passKey);
      if (i < 0) return false;
      inside[h] = &lists_[6]->list(i);
      used_.push_back(inside[h]);
    }
    if (s.size() < 6) {
      const std::string m = RemoveLetters(*inside[h], s);
      size_t c = 0;
      for (const CellPos& pos : hex_[h].inside)
        if (!work_.SolLetter[pos.row][pos.col]) missing_[pos.row][pos.col] = c < m.size() ? m[c++] : 0;
    }
  }
  for (int h = 1; h <= work_.HexCount; ++h) outside[h] = givenOutside_[h] ? placed_[h] : NameOutside(h);
  for (int h = 1; h <= work_.HexCount; ++h)
    for (const CellPos& pos : hex_[h].inside) {
      char& letter = work_.SolLetter[pos.row][pos.col];
      if (!letter) letter = missing_[pos.row][pos.col];
      if (!letter) return false;
    }
  for (int h = 1; h <= work_.HexCount; ++h) {
    work_.Word[2 * h - 1] = *outside[h];
    work_.Word[2 * h] = *inside[h];
  }
  return true;
}

}  // namespace qv::search

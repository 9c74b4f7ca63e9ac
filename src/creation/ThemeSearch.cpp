// SPDX-License-Identifier: GPL-3.0-or-later
// The given words of a themed board: where a pass puts them, and the checks
// that keep a given inside word possible.
#include <algorithm>

#include "creation/PuzzleSearch.h"

namespace qv::search {

namespace {

// Scrambles of the given outside words tried before a pass gives up on
// the places it chose.
constexpr int kGivenScrambles = 8;

}  // namespace

bool PuzzleSearch::PlaceGivenWords() {
  givenOutside_.fill(0);
  givenInside_.fill(0);
  const std::vector<std::string>& words = *given_;
  const int count = static_cast<int>(words.size());
  // The words in a random order, each to a random free place that fits it.
  std::vector<int> order(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
  for (int i = count - 1; i > 0; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(random_->Below(i + 1))]);
  std::vector<int> places;  // +h: outside of h, -h: inside of h
  for (const int w : order) {
    const int length = static_cast<int>(words[static_cast<size_t>(w)].size());
    places.clear();
    for (int h = 1; h <= work_.HexCount; ++h) {
      if (!givenOutside_[h] && hex_[h].outsideCount == length) places.push_back(h);
      if (!givenInside_[h] && length == 6) places.push_back(-h);
    }
    if (places.empty()) return false;
    const int place = places[static_cast<size_t>(random_->Below(static_cast<int>(places.size())))];
    if (place > 0) {
      givenOutside_[place] = w + 1;
      placed_[place] = &words[static_cast<size_t>(w)];
      placedKey_[place] = givenKeys_[static_cast<size_t>(w)];
    } else {
      givenInside_[-place] = w + 1;
    }
  }
  for (int attempt = 0; attempt < kGivenScrambles; ++attempt) {
    for (int h = 1; h <= work_.HexCount; ++h)
      if (givenOutside_[h]) Place(hex_[h], words[static_cast<size_t>(givenOutside_[h] - 1)]);
    bool fits = true;
    for (int g = 1; g <= work_.HexCount && fits; ++g) fits = InsideFitsNow(g);
    if (fits) return true;
  }
  return false;
}

bool PuzzleSearch::IsGiven(const std::string& word, uint64_t key) const {
  for (size_t i = 0; i < givenKeys_.size(); ++i)
    if (givenKeys_[i] == key && (*given_)[i] == word) return true;
  return false;
}

bool PuzzleSearch::GivenInsideFits(int g) const {
  const std::string& word = (*given_)[static_cast<size_t>(givenInside_[g] - 1)];
  char rest[6];
  size_t left = std::min(word.size(), sizeof rest);
  std::copy(word.begin(), word.begin() + static_cast<long>(left), rest);
  for (const char* letter : hex_[g].insideLetter) {
    if (!*letter) continue;
    size_t i = 0;
    while (i < left && rest[i] != *letter) ++i;
    if (i == left) return false;
    rest[i] = rest[--left];
  }
  return true;
}

bool PuzzleSearch::InsideFitsNow(int g) const {
  if (Themed() && givenInside_[g]) return GivenInsideFits(g);
  if (store_.Check == InsideCheck::Literal) return ScannedInsideFits(g);
  char key[6];
  int n = 0;
  for (const char* letter : hex_[g].insideLetter)
    if (*letter) key[n++] = *letter;
  WordKeys::SortLetters(key, n);
  return n == 0 || fits_->Contains(key, n);
}

}  // namespace qv::search

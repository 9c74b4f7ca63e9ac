// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How hard a puzzle is: a grade (easy, medium or hard) and a score from 0 to
// 100, from what makes an anagram crossword hard:
//
// - how common its words are: the smallest of Debian's English word lists
//   that holds the word (wamerican-small, wamerican, wamerican-huge,
//   wamerican-insane; a word none holds counts as rarest) and how often
//   WordNet's tagged corpus used it (its senses' tag counts added up);
// - how many other words of the dictionary the same letters make (an
//   answer with anagrams is harder to pin down);
// - how many of the board's letters are given.
//
// A word's difficulty d = 0.8 x rarity + 0.2 x anagrams, where rarity is the
// mean of the list tier (0, 0.3, 0.65, 0.85, 1 from the small list to none)
// and 1 - ln(1 + tags) / ln(1 + 100) (0 from 100 tags on), and anagrams is
// the number of other dictionary words with the same letters over 3 (at
// most 1). The score is 100 x (0.85 x the mean d of the puzzle's words +
// 0.15 x the share of its letter cells that are not given). Scores below
// kEasyBelow are easy, from kHardFrom on hard, medium between.
//
// The commonness of the words comes from a data file the build derives
// (commonness.txt: lines "WORD TIER TAGS"); the anagrams from the
// dictionary in use.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/BoardModel.h"
#include "creation/WordStore.h"

namespace qv {

enum class Level { Easy, Medium, Hard };

constexpr const char* kCommonnessFile = "commonness.txt";
constexpr int kEasyBelow = 36;
constexpr int kHardFrom = 40;
// The tier of a word no list holds.
constexpr int kNoListTier = 5;

// "easy", "medium", "hard".
const char* LevelName(Level level);
// Reads "easy", "medium" or "hard" (any case); false for anything else.
bool ParseLevel(const std::string& text, Level& level);

struct Grade {
  Level level = Level::Medium;
  int score = 0;  // 0 (easiest) .. 100
};
// "easy 31".
std::string GradeText(const Grade& grade);
Level LevelOfScore(int score);

// One word's commonness: the list tier (1 = wamerican-small .. 4 =
// wamerican-insane, kNoListTier = none) and the WordNet tag count.
struct Commonness {
  int tier = kNoListTier;
  int tags = 0;
};

// Lines of the commonness file for the words, from the word lists (small
// to large) and each word's tag count.
std::vector<std::string> CommonnessLines(const std::vector<std::string>& words,
                                         const std::vector<std::vector<std::string>>& lists,
                                         const std::vector<int>& tags);

class PuzzleGrader {
 public:
  // The anagrams are counted in this dictionary's word lists.
  explicit PuzzleGrader(const WordStore& dictionary);
  // Reads the commonness file; false with a message when it cannot be read.
  bool ReadCommonness(const std::string& path, std::string& message);
  void SetCommonness(const std::string& word, Commonness commonness);
  Commonness CommonnessOf(std::string_view word) const;
  // 0 (easiest) .. 1 (hardest).
  double WordDifficulty(std::string_view word) const;
  // The grade of a puzzle of `size` hexagons with these words.
  Grade GradeWords(const std::string* words, int count, int size) const;
  Grade GradeBoard(const BoardModel& board) const;
  // The grade of a record line; false when it is no sound record.
  bool GradeRecord(const std::string& line, Grade& grade) const;

 private:
  std::unordered_map<std::string, Commonness> commonness_;
  std::unordered_map<uint64_t, int> anagrams_;  // words per sorted-letter key
  std::array<double, kMaxHex + 1> openShare_{};  // per size: letter cells not given
};

}  // namespace qv

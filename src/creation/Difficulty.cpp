// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/Difficulty.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "board/PuzzleRecord.h"
#include "creation/Latin1Case.h"
#include "creation/WordKeys.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

namespace qv {

namespace {

// Turns word rarity, anagram counts and the share of open cells into a score and a level. The
// constructor counts the anagrams and measures the open share of each board size; commonness comes
// in afterwards through ReadCommonness or SetCommonness, and a word without an entry counts as
// rarest. GradeBoard and GradeRecord both end in GradeWords, which averages WordDifficulty over
// the words. CommonnessLines produces the line format that ReadCommonness parses.
constexpr std::array<double, kNoListTier + 1> kTierRarity = {1, 0, 0.3, 0.65, 0.85, 1};
constexpr double kCommonTags = 100;
constexpr double kAnagramsHard = 3;
constexpr double kRarityWeight = 0.8;
constexpr double kWordsWeight = 0.85;

// Words made of the same letters get the same key whatever their order or case. Only the first six
// characters count, which also keeps the writes inside the buffer.
uint64_t LetterKey(std::string_view word) {
  char letters[8];
  const int n = static_cast<int>(std::min<size_t>(word.size(), 6));
  for (int i = 0; i < n; ++i) letters[i] = UpperLatin1(word[static_cast<size_t>(i)]);
  WordKeys::SortLetters(letters, n);
  return WordKeys::Pack(letters, n);
}

}  // namespace

const char* LevelName(Level level) {
  switch (level) {
    case Level::Easy: return "easy";
    case Level::Medium: return "medium";
    case Level::Hard: return "hard";
  }
  return "medium";
}

bool ParseLevel(const std::string& text, Level& level) {
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Level is written only on a match, so the caller's value survives a failed parse.
  for (const Level l : {Level::Easy, Level::Medium, Level::Hard})
    if (lower == LevelName(l)) {
      level = l;
      return true;
    }
  return false;
}

Level LevelOfScore(int score) {
  // With the limits 36 and 40, a score of 35 is easy, 36 to 39 medium and 40 hard.
  return score < kEasyBelow ? Level::Easy : score >= kHardFrom ? Level::Hard : Level::Medium;
}

std::string GradeText(const Grade& grade) { return std::string(LevelName(grade.level)) + " " + NumText(grade.score); }

std::vector<std::string> CommonnessLines(const std::vector<std::string>& words,
                                         const std::vector<std::vector<std::string>>& lists,
                                         const std::vector<int>& tags) {
  // Each list's lower-case words, upper-cased: proper nouns do not count.
  std::vector<std::set<std::string>> tiers;
  for (const auto& list : lists) {
    std::set<std::string> upper;
    for (const std::string& line : list) {
      if (line.empty() || !std::all_of(line.begin(), line.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        continue;
      std::string w = line;
      for (char& c : w) c = static_cast<char>(c - 'a' + 'A');
      upper.insert(std::move(w));
    }
    tiers.push_back(std::move(upper));
  }
  std::vector<std::string> lines;
  lines.reserve(words.size());
  for (size_t i = 0; i < words.size(); ++i) {
    int tier = kNoListTier;
    // The first list holding the word decides, so the lists must run from small to large. At most
    // four are consulted, which leaves tier 5 to mean none. The look-up is exact, so words must be
    // upper-case to match.
    for (size_t t = 0; t < tiers.size() && t + 1 < kNoListTier; ++t)
      if (tiers[t].count(words[i])) {
        tier = static_cast<int>(t) + 1;
        break;
      }
    lines.push_back(words[i] + " " + NumText(tier) + " " + NumText(i < tags.size() ? tags[i] : 0));
  }
  return lines;
}

PuzzleGrader::PuzzleGrader(const WordStore& dictionary) {
  for (int n = 3; n <= 6; ++n) {
    const clsSimpleArray& list = *dictionary.WordsOfLength(n);
    // Each word counts itself here, which WordDifficulty takes off again.
    for (int i = 0; i < list.ListCount(); ++i) ++anagrams_[LetterKey(list.list(i))];
  }
  // A board size has to be listed here to get its share; the others keep the array's initial 0.
  for (const int size : {7, 10, 17, 22}) {
    BoardModel board;
    board.BoardSize = size;
    LayoutBoard(board);
    int cells = 0, given = 0;
    for (int r = 1; r <= board.GridRows; ++r)
      for (int c = 1; c <= board.GridCols; ++c) {
        if (board.HexAt[r][c] == 0) continue;
        ++cells;
        given += board.GivenCell[r][c] != 0;
      }
    openShare_[static_cast<size_t>(size)] = cells ? 1.0 - static_cast<double>(given) / cells : 1.0;
  }
}

bool PuzzleGrader::ReadCommonness(const std::string& path, std::string& message) {
  LineReader reader(path);
  if (!reader.IsOpen()) {
    message = "cannot read " + path + ": " + reader.Error();
    return false;
  }
  std::string line;
  while (reader.ReadLine(line)) {
    const size_t a = line.find(' ');
    const size_t b = a == std::string::npos ? a : line.find(' ', a + 1);
    // A line needs two spaces to be used: "PLANET 1 12" splits at 6 and 8 into tier 1 and 12 tags.
    if (b == std::string::npos) continue;
    Commonness c;
    c.tier = static_cast<int>(IntValue(line.substr(a + 1, b - a - 1)));
    c.tags = static_cast<int>(IntValue(line.substr(b + 1)));
    if (c.tier < 1 || c.tier > kNoListTier) c.tier = kNoListTier;
    // A later line for the same word replaces the earlier one, and entries stored before a read
    // error stay.
    commonness_[line.substr(0, a)] = c;
  }
  if (reader.Failed()) {
    message = "error reading " + path;
    return false;
  }
  return true;
}

void PuzzleGrader::SetCommonness(const std::string& word, Commonness commonness) {
  commonness_[word] = commonness;
}

Commonness PuzzleGrader::CommonnessOf(std::string_view word) const {
  const auto it = commonness_.find(std::string(word));
  return it == commonness_.end() ? Commonness{} : it->second;
}

double PuzzleGrader::WordDifficulty(std::string_view word) const {
  const Commonness c = CommonnessOf(word);
  // The clamp keeps the index at 1 to 5, so entry 0 of the table is only padding.
  const double tier = kTierRarity[static_cast<size_t>(std::clamp(c.tier, 1, kNoListTier))];
  // The logarithm makes the first uses weigh most: 0 tags give 1, 9 tags about 0.5, and 100 or
  // more give 0.
  const double tags = 1.0 - std::min(1.0, std::log1p(std::max(0, c.tags)) / std::log1p(kCommonTags));
  const auto it = anagrams_.find(LetterKey(word));
  const int others = it == anagrams_.end() ? 0 : std::max(0, it->second - 1);
  const double anagrams = std::min(1.0, others / kAnagramsHard);
  // A tier 2 word with 9 tags and one other anagram gets 0.8 x (0.3 + 0.5) / 2 + 0.2 x 1/3, about
  // 0.39.
  return kRarityWeight * (tier + tags) / 2 + (1 - kRarityWeight) * anagrams;
}

Grade PuzzleGrader::GradeWords(const std::string* words, int count, int size) const {
  double sum = 0;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    // Empty slots are left out of the mean instead of counting as easy words; with no words at all
    // the mean is taken as 1.
    if (words[i].empty()) continue;
    sum += WordDifficulty(words[i]);
    ++n;
  }
  const double open = size >= 0 && size <= kMaxHex ? openShare_[static_cast<size_t>(size)] : 1.0;
  // A mean of 0.4 with 60 percent of the cells open gives 0.34 + 0.09 = 0.43, a score of 43.
  const double raw = kWordsWeight * (n ? sum / n : 1.0) + (1 - kWordsWeight) * open;
  Grade grade;
  grade.score = static_cast<int>(std::lround(100 * std::clamp(raw, 0.0, 1.0)));
  grade.level = LevelOfScore(grade.score);
  return grade;
}

Grade PuzzleGrader::GradeBoard(const BoardModel& board) const {
  // Words are numbered from 1, so the pointer passed on starts at element 1.
  return GradeWords(&board.Word[1], std::min(board.WordCount, kMaxWord), board.BoardSize);
}

bool PuzzleGrader::GradeRecord(const std::string& line, Grade& grade) const {
  PuzzleRecord record;
  if (!ParsePuzzleRecord(line, record)) return false;
  // A record has two words per hexagon, so size 7 means 14 words, capped at the array's last
  // index.
  grade = GradeWords(&record.words[1], std::min(2 * record.size, kMaxWord), record.size);
  return true;
}

}  // namespace qv

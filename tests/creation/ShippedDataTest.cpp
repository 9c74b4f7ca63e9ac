// SPDX-License-Identifier: GPL-3.0-or-later
// The word data and readymade puzzles the build made: fair, family-safe
// and without a word twice in a puzzle.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/PuzzleRecord.h"
#include "creation/ClueRules.h"
#include "creation/OffensiveWords.h"
#include "creation/WordNetLexicon.h"
#include "platform/TextFile.h"

namespace {

const std::string kBin = QV_BIN_DIR "/";
const char* const kWordNet = "/usr/share/wordnet";

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

TEST(ShippedData, PuzzlesRepeatNoWordAndCluesAreFairAndClean) {
  std::vector<std::string> words, meanings, puzzles, ownList;
  if (!qv::ReadAllLines(kBin + "english3.txt", words) ||
      !qv::ReadAllLines(kBin + "mean3456.txt", meanings) ||
      !qv::ReadAllLines(kBin + "puzzles.txt", puzzles))
    GTEST_SKIP() << "the word data has not been built";
  ASSERT_TRUE(qv::ReadAllLines(QV_SOURCE_DIR "/data/offensive-words.txt", ownList));
  qv::WordNetLexicon lexicon;
  std::string error;
  ASSERT_TRUE(qv::ReadWordNet(kWordNet, lexicon, &error)) << error;
  const qv::OffensiveWords offensive(lexicon, qv::OwnWordList(ownList));

  const std::set<std::string> dictionary(words.begin(), words.end());
  for (const auto& w : words) EXPECT_FALSE(offensive.IsOffensive(Lower(w))) << w;

  std::set<std::string> clued;
  for (const auto& line : meanings) {
    const size_t colon = line.find(':');
    ASSERT_NE(colon, std::string::npos) << line;
    const std::string word = line.substr(0, colon);
    const std::string clue = line.substr(colon + 1);
    clued.insert(word);
    EXPECT_LE(clue.size(), qv::kMaxClueLength) << line;
    EXPECT_FALSE(qv::ClueGivesAway(clue, word)) << line;
    EXPECT_EQ(clue.find('`'), std::string::npos) << line;
    EXPECT_FALSE(offensive.ClueIsOffensive(clue)) << line;
  }
  EXPECT_EQ(clued, dictionary) << "every word has a clue, every clue a word";

  ASSERT_EQ(puzzles.size(), 20000u);
  int repeating = 0;
  for (size_t i = 0; i < puzzles.size(); ++i) {
    qv::PuzzleRecord record;
    ASSERT_TRUE(qv::ParsePuzzleRecord(puzzles[i], record)) << "puzzle " << i + 1;
    std::set<std::string> seen;
    bool repeats = false;
    for (int j = 1; j <= 2 * record.size; ++j) {
      EXPECT_TRUE(dictionary.count(record.words[j])) << "puzzle " << i + 1 << ": " << record.words[j];
      repeats |= !seen.insert(record.words[j]).second;
    }
    if (repeats && ++repeating <= 5) ADD_FAILURE() << "puzzle " << i + 1 << " repeats a word: " << puzzles[i];
  }
  EXPECT_EQ(repeating, 0);
}

}  // namespace

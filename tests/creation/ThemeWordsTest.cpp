// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/ThemeWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "creation/BatchGenerator.h"
#include "creation/Generator.h"
#include "creation/MeaningLookup.h"
#include "creation/TestWordData.h"
#include "platform/Random.h"

namespace {

using Words = std::vector<std::string>;

// Takes its argument by value, so the board's own string keeps its order. Two strings sort to the
// same result exactly when they hold the same letters equally often: "CAT" and "TAC" both give
// "ACT".
std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end());
  return s;
}

// Picks the store's list for the word's length, then compares entry by entry. A length without a
// list counts as not found.
bool InDictionary(const qv::WordStore& store, const std::string& w) {
  const qv::clsSimpleArray* list = store.WordsOfLength(static_cast<int>(w.size()));
  if (!list) return false;
  for (int i = 0; i < list->ListCount(); ++i)
    if (list->list(i) == w) return true;
  return false;
}

// A themed board is as sound as any: every word's letters are its cells'
// letters, every word is the dictionary's or given, none stands twice,
// every word has a clue, and each given word stands on it once.
void ExpectSoundThemedBoard(const qv::BoardModel& b, const qv::WordStore& store, const Words& given) {
  Words all;
  for (int h = 1; h <= b.HexCount; ++h) {
    // Hexagon h owns two neighbouring entries of Word: 2h - 1 is the outside word and 2h the
    // inside one, so hexagon 3 has words 5 and 6. Both sides are sorted because a word's letters
    // may stand in its cells in another order.
    EXPECT_EQ(Sorted(qv::InsideLetters(b, h)), Sorted(b.Word[2 * h])) << "inside of " << h;
    EXPECT_EQ(Sorted(qv::OutsideLetters(b, h)), Sorted(b.Word[2 * h - 1])) << "outside of " << h;
  }
  for (int j = 1; j <= b.WordCount; ++j) {
    const std::string& w = b.Word[j];
    // A given word need not be in the dictionary, which is how GLORPS passes below.
    EXPECT_TRUE(InDictionary(store, w) || std::count(given.begin(), given.end(), w) == 1) << w;
    EXPECT_FALSE(b.ClueText[j].empty()) << w << " has no clue";
    all.push_back(w);
  }
  // adjacent_find sees only neighbours, so a repeated word shows up only once the list is sorted.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "a word twice";
  for (const std::string& w : given) EXPECT_EQ(std::count(all.begin(), all.end(), w), 1) << w;
}

// Store() hands out the suite's one store by reference, so a test that adds words or meanings must
// work on a copy.
class ThemeWordsTest : public qvtest::SystemStoreTest {};

TEST_F(ThemeWordsTest, GivenWordsStandOnTheBoardWhereverTheyFit) {
  const struct {
    int size;
    Words words;
  } cases[] = {
      {22, {"PLANET", "MOON", "STARS"}},
      {7, {"CAT", "GARDEN"}},
      {10, {"BIRD", "NEST", "OWL", "FLIGHT"}},
      {17, {"OTTER", "RIVER", "STREAM", "FISH", "BANK"}},
  };
  for (const auto& c : cases) {
    // Fixed seeds make a failing board repeatable; the failure message names its size and seed.
    for (uint64_t seed = 1; seed <= 3; ++seed) {
      qv::BoardModel board;
      // The size is set before LayoutBoard, which gets nothing but the board to work from.
      board.BoardSize = c.size;
      qv::LayoutBoard(board);
      qv::RandomSource random(seed);
      qv::Feedback quiet;
      const qv::GenerateResult result = qv::GenerateThemedPuzzle(board, Store(), c.words, random, quiet);
      // A failed run ends the test here, before the checks could read an unfinished board.
      ASSERT_TRUE(result.ok) << c.size << " seed " << seed << ": " << result.message;
      ExpectSoundThemedBoard(board, Store(), c.words);
    }
  }
}

TEST_F(ThemeWordsTest, AWordOutsideTheDictionaryWithItsAddedClue) {
  // A copy, so that the meaning merged below does not reach the other tests of the suite.
  qv::WordStore store = Store();
  ASSERT_EQ(qv::WordsWithoutMeaning(store, {"CAT", "GLORPS"}), Words{"GLORPS"});
  qv::MergeMeaningLines(store, {"GLORPS:made-up creatures of the test"});
  EXPECT_TRUE(qv::WordsWithoutMeaning(store, {"GLORPS"}).empty());
  qv::BoardModel board;
  board.BoardSize = 17;
  qv::LayoutBoard(board);
  qv::RandomSource random(9);
  qv::Feedback quiet;
  const qv::GenerateResult result = qv::GenerateThemedPuzzle(board, store, {"GLORPS"}, random, quiet);
  ASSERT_TRUE(result.ok) << result.message;
  ExpectSoundThemedBoard(board, store, {"GLORPS"});
  // Word and ClueText share their index, so the position of GLORPS in one finds its clue in the
  // other.
  const auto it = std::find(board.Word.begin(), board.Word.end(), "GLORPS");
  EXPECT_EQ(board.ClueText[static_cast<size_t>(it - board.Word.begin())], "made-up creatures of the test");
}

TEST_F(ThemeWordsTest, EveryRecordOfABatchHoldsTheGivenWords) {
  qv::BatchOptions options;
  options.jobs = 3;
  options.given = {"HOUSE", "GARDEN"};
  const std::vector<std::string> records = qvtest::StreamedRecords(Store(), 17, 20, 4, options);
  ASSERT_EQ(records.size(), 20u);
  for (const std::string& r : records) {
    // The separators on both sides make this a match of the whole word: HOUSES would not pass for
    // HOUSE.
    EXPECT_NE(r.find(";HOUSE,"), std::string::npos) << r;
    EXPECT_NE(r.find(";GARDEN,"), std::string::npos) << r;
  }
}

TEST(ThemeWordsCheck, MalformedOrMisfitWordsAreNamed) {
  // No store is needed, as the check uses only the words and the board size. CAT-S has five
  // characters, so its hyphen alone is what fails it. An empty message means that the words are
  // accepted.
  const struct {
    int size;
    Words words;
    const char* message;
  } cases[] = {
      {7, {"AB"}, "\"AB\" is not a word of 3 to 6 letters A to Z"},
      {7, {"SEVENTY"}, "\"SEVENTY\" is not a word of 3 to 6 letters A to Z"},
      {7, {"CAT-S"}, "\"CAT-S\" is not a word of 3 to 6 letters A to Z"},
      {7, {"CAT", "DOG", "CAT"}, "\"CAT\" is given twice"},
      {7, {"FOURS"},
       "\"FOURS\" cannot be placed on a board of 7 hexagons: its outside words have 3 or 6 letters "
       "and its inside words 6"},
      {10, {"FIVER"},
       "\"FIVER\" cannot be placed on a board of 10 hexagons: its outside words have 3, 4 or 6 letters "
       "and its inside words 6"},
      {7, {"ANT", "BEE", "CAT", "DOG", "EEL", "FOX", "GNU"},
       "Too many words of 3 letters for a board of 7 hexagons: it has places for 6"},
      {22, {"HOUSE", "MOUSE"}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::CheckGivenWords(c.words, c.size), c.message);
  // Commas and semicolons separate, spaces around a word go, the empty entry between two commas is
  // dropped, and small letters become capitals.
  EXPECT_EQ(qv::SplitWordList(" cat, Dog ,,owl;emu "), (Words{"CAT", "DOG", "OWL", "EMU"}));
}

// A dictionary where no word holds a J: a given word of six J's cannot stand
// outside (no inside word takes a J) nor inside (no outside word brings a J,
// and a hexagon has at most three given cells).
TEST(ThemeWordsImpossible, AWordThatCannotBePlacedIsNamed) {
  const std::vector<std::string> system = qvtest::SystemWords();
  if (system.empty()) GTEST_SKIP() << "no system word list";
  qv::WordStore store;
  std::vector<std::string> meanings;
  // The meaning is added only after the store has taken the word, so no clue is made for a word it
  // refused.
  for (const std::string& w : system)
    if (w.find('J') == std::string::npos && qv::AddDictionaryLine(store, w)) meanings.push_back(w + ":clue");
  // The index is built once all words are in.
  qv::IndexSixLetterWords(store);
  std::sort(meanings.begin(), meanings.end());
  qv::MergeMeaningLines(store, meanings);
  qv::BoardModel board;
  board.BoardSize = 7;
  qv::LayoutBoard(board);
  qv::RandomSource random(3);
  qv::Feedback quiet;
  const qv::GenerateResult result = qv::GenerateThemedPuzzle(board, store, {"CAT", "JJJJJJ"}, random, quiet);
  EXPECT_FALSE(result.ok);
  // rfind from position 0 tests for a prefix, so the message may go on after these words. CAT is
  // given too, and the message must still name the other word.
  EXPECT_EQ(result.message.rfind("\"JJJJJJ\" cannot be placed: no puzzle of 7 hexagons with it", 0), 0u)
      << result.message;
}

}  // namespace

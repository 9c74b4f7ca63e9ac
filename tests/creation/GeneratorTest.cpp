// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "board/PuzzleRecord.h"
#include "common/TestFiles.h"
#include "creation/DictionaryFile.h"
#include "creation/MeaningLookup.h"
#include "creation/TestWordData.h"
#include "platform/Random.h"

namespace {

using Strings = std::vector<std::string>;

// The size has to be set before the layout, because LayoutBoard receives nothing but the board and
// must take it from there.
qv::BoardModel LaidOut(int size) {
  qv::BoardModel board;
  board.BoardSize = size;
  qv::LayoutBoard(board);
  return board;
}

// Brings letters into one order, so two strings compare equal when they hold the same letters
// equally often.
std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end());
  return s;
}

// The system dictionary with made-up meanings, read once for all tests.
class GeneratorTest : public qvtest::SystemStoreTest {
 protected:

  // Checks the rules a finished puzzle must obey.
  static void ExpectValidPuzzle(const qv::BoardModel& b, const qv::WordStore& store) {
    std::set<std::string> dictionary;
    for (int n = 3; n <= 6; ++n) {
      const qv::clsSimpleArray& words = *store.WordsOfLength(n);
      for (int i = 0; i < words.ListCount(); ++i) dictionary.insert(words.list(i));
    }
    // A letter must stand in every cell that belongs to a hexagon and in no other cell.
    for (int r = 1; r <= b.GridRows; ++r)
      for (int c = 1; c <= b.GridCols; ++c)
        EXPECT_EQ(b.SolLetter[r][c] != 0, b.HexAt[r][c] != 0) << "cell " << r << "," << c;
    for (int h = 1; h <= b.HexCount; ++h) {
      const std::string in = qv::InsideLetters(b, h);
      const std::string out = qv::OutsideLetters(b, h);
      EXPECT_EQ(in.size(), 6u) << "hexagon " << h;
      // The number of cells around a hexagon differs from one to the next, so the outside word's
      // length is checked against the layout and not against a fixed number.
      EXPECT_EQ(out.size(), static_cast<size_t>(qv::OutsideCount(b, h))) << "hexagon " << h;
      // Hexagon h owns two words, the outside one at 2h - 1 and the inside one at 2h; hexagon 4
      // has words 7 and 8.
      const std::string& inside = b.Word[2 * h];
      const std::string& outside = b.Word[2 * h - 1];
      EXPECT_EQ(inside.size(), 6u);
      EXPECT_TRUE(dictionary.count(inside)) << inside;
      EXPECT_TRUE(dictionary.count(outside)) << outside;
      // The cells hold the letters in scrambled order, so only the sorted letters can be compared
      // with the word.
      EXPECT_EQ(Sorted(inside), Sorted(in)) << "hexagon " << h;
      EXPECT_EQ(Sorted(outside), Sorted(out)) << "hexagon " << h;
    }
    for (int j = 1; j <= b.WordCount; ++j) {
      // The colon closes the key, so that CAT does not match the lines of a longer word such as
      // CATTLE.
      const std::string key = b.Word[j] + ":";
      const int first = qv::FirstMeaningLine(store, key, static_cast<int>(key.size()));
      // A negative result means the word has no meaning line. The check has to stop here, as the
      // result is used as an index below.
      ASSERT_GE(first, 0) << b.Word[j];
      const int m = b.MeaningNo[j];
      ASSERT_GE(m, 1) << b.Word[j];
      const std::string& line = store.Meanings.list(first + m - 1);
      // Guards against a number larger than the word's count of meanings, which would land on the
      // lines of the next word.
      ASSERT_EQ(line.compare(0, key.size(), key), 0) << "meaning " << m << " of " << b.Word[j];
      EXPECT_EQ(b.ClueText[j], line.substr(key.size()));
    }
  }

};


// Counts the passes and can ask for a stop after some polls.
struct CountingFeedback : qv::Feedback {
  int resets = 0;
  long polls = 0;
  // A negative value means never cancel.
  long cancelAfter = -1;
  std::string last;
  void Status(const std::string& text) override {
    // Each pass announces itself with exactly this text, so the tests take resets as the number of
    // passes.
    if (text == "Reset ...") ++resets;
    last = text;
  }
  // Polls are counted only when a limit is set. With cancelAfter 3 the first three polls answer no
  // and the fourth yes.
  bool CancelRequested() override { return cancelAfter >= 0 && ++polls > cancelAfter; }
};

TEST(GeneratorPieces, InsideAndOutsideLettersSkipEmptyCells) {
  qv::BoardModel b = LaidOut(7);
  // Hexagon 4 at (3, 5) is the only one with six outside cells.
  auto put = [&](int cell, char c) { b.SolLetter[b.CellRow[cell]][b.CellCol[cell]] = c; };
  put(b.InsideCell[4][1], 'A');
  put(b.InsideCell[4][3], 'C');
  put(b.InsideCell[4][6], 'F');
  // Positions 2, 4 and 5 are empty and leave no gap; the letters come in the order of the
  // positions.
  EXPECT_EQ(qv::InsideLetters(b, 4), "ACF");
  put(b.OutsideCell[4][2], 'X');
  put(b.OutsideCell[4][6], 'Z');
  EXPECT_EQ(qv::OutsideLetters(b, 4), "XZ");
  // Direction 2 faces the bottom-middle cell of hexagon 1.
  EXPECT_EQ(qv::InsideLetters(b, 1), "X");
  // Hexagon 7 got none of the letters, so the result is empty.
  EXPECT_EQ(qv::InsideLetters(b, 7), "");
  // Numbers that name no hexagon on the board, 0 and 26, give an empty string.
  EXPECT_EQ(qv::InsideLetters(b, 0), "");
  EXPECT_EQ(qv::OutsideLetters(b, 26), "");
}

TEST(GeneratorPieces, RemoveLetters) {
  // Each letter of the second word takes away one occurrence, the first it finds: BANANA less A is
  // BNANA, less A is BNNA, less N is BNA. Letters that are not there are passed over, and case
  // counts.
  const std::pair<Strings, std::string> cases[] = {
      {{"PLANET", "TAN"}, "PLE"},   {{"PLANET", "XYZ"}, "PLANET"}, {{"BANANA", "AAN"}, "BNA"},
      {{"PLANET", "tan"}, "PLANET"}, {{"ABC", "ABCD"}, ""},         {{"", "A"}, ""}};
  for (const auto& [args, expected] : cases)
    EXPECT_EQ(qv::RemoveLetters(args[0], args[1]), expected) << args[0] << " - " << args[1];
}

TEST(GeneratorPieces, ScrambleWordKeepsTheLettersAndReachesEveryOrder) {
  qv::RandomSource random(2);
  std::set<std::string> orders;
  // Three letters have six orders, so each is expected about 100 times in 600 draws. The seed is
  // fixed, so the outcome repeats from run to run.
  for (int i = 0; i < 600; ++i) {
    const std::string s = qv::ScrambleWord("ABC", random);
    ASSERT_EQ(Sorted(s), "ABC");
    orders.insert(s);
  }
  EXPECT_EQ(orders.size(), 6u);
  EXPECT_EQ(qv::ScrambleWord("", random), "");
  // Every scramble of one repeated letter is the word itself, so this checks that a long word
  // keeps its length and content.
  const std::string longWord(200, 'Q');
  EXPECT_EQ(qv::ScrambleWord(longWord, random), longWord);
}

TEST(GeneratorPieces, AssignCluesChoosesForEveryWord) {
  qv::WordStore store;
  for (const char* l : {"CAT:first", "CAT:second", "DOG:bark"}) store.Meanings.AddItem(l);
  qv::BoardModel b;
  b.WordCount = 3;
  b.Word[1] = "DOG";
  b.Word[2] = "CAT";
  b.Word[3] = "EMU";
  // A leftover clue on a word without meanings: it must be cleared, or the board would show a clue
  // from an earlier puzzle.
  b.ClueText[3] = "old";
  qv::RandomSource random(8);
  qv::AssignClues(b, store, random);
  EXPECT_EQ(b.MeaningNo[1], 1);
  EXPECT_EQ(b.ClueText[1], "bark");
  // Either meaning may be drawn, but the text has to belong to the number drawn.
  EXPECT_TRUE(b.MeaningNo[2] == 1 || b.MeaningNo[2] == 2);
  EXPECT_EQ(b.ClueText[2], b.MeaningNo[2] == 1 ? "first" : "second");
  // Meaning number 0 stands for a word for which no meaning was found.
  EXPECT_EQ(b.MeaningNo[3], 0);
  EXPECT_EQ(b.ClueText[3], "");
}

// Joins the shared dictionary to a board size as the parameter, so each test below runs once for
// each size.
class GeneratorSizeTest : public GeneratorTest, public ::testing::WithParamInterface<int> {};

TEST_P(GeneratorSizeTest, PuzzlesObeyTheRules) {
  qv::RandomSource random(1000 + GetParam());
  for (int round = 0; round < 5; ++round) {
    qv::BoardModel board = LaidOut(GetParam());
    // Stands for a letter the player typed; generation fills in the solution and must leave this
    // alone.
    board.UserLetter[1][5] = 'Q';
    CountingFeedback fb;
    const qv::GenerateResult result = qv::GeneratePuzzle(board, Store(), random, fb);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(result.message.empty());
    EXPECT_GE(fb.resets, 1);
    EXPECT_EQ(board.UserLetter[1][5], 'Q');
    ExpectValidPuzzle(board, Store());
  }
}

TEST_P(GeneratorSizeTest, NoWordStandsTwiceOnABoard) {
  // The same store serves every puzzle: the generator leaves it as it was.
  const qv::clsSimpleArray sixBefore = Store().Words6;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    qv::BoardModel board = LaidOut(GetParam());
    // Sizes are smaller than the factor, so no two pairs of seed and size share a random sequence:
    // seed 1 on board 7 gives 7926.
    qv::RandomSource random(seed * 7919 + static_cast<uint64_t>(GetParam()));
    qv::Feedback quiet;
    ASSERT_TRUE(qv::GeneratePuzzle(board, Store(), random, quiet).ok) << "seed " << seed;
    std::set<std::string> words;
    // The second value of insert is false when the word was already in the set, which means a
    // repeat on this board.
    for (int j = 1; j <= board.WordCount; ++j)
      EXPECT_TRUE(words.insert(board.Word[j]).second)
          << board.Word[j] << " twice, seed " << seed << ": " << qv::FormatPuzzleRecord(board);
  }
  for (int i = 0; i < sixBefore.ListCount(); ++i) ASSERT_EQ(Store().Words6.list(i), sixBefore.list(i));
}

INSTANTIATE_TEST_SUITE_P(AllBoards, GeneratorSizeTest, ::testing::Values(7, 10, 17, 22));

// Lists for board 7 built from the letters A, B and C alone, with every
// six-letter word of them, so that any placement of the three-letter words
// fits: the given three-letter words, and one word of four and of five
// letters (the board needs none).
qv::WordStore AbcStore(const Strings& threes) {
  qv::WordStore store;
  for (const auto& w : threes) qv::AddDictionaryLine(store, w);
  qv::AddDictionaryLine(store, "ABCA");
  qv::AddDictionaryLine(store, "ABCAB");
  // Makes one word for each of the 28 ways to share six places among three letters: a = 2 and b =
  // 1 give AABCCC. Other orders are not needed, because the inside letters are matched without
  // regard to order.
  for (int a = 0; a <= 6; ++a)
    for (int b = 0; a + b <= 6; ++b)
      qv::AddDictionaryLine(store, std::string(a, 'A') + std::string(b, 'B') + std::string(6 - a - b, 'C'));
  // Comes after the last six-letter word, so that the index covers the whole list.
  qv::IndexSixLetterWords(store);
  return store;
}

TEST(GeneratorRepeats, WhenOnlyARepeatWouldFitThePassesRunOutAsForAnyMisfit) {
  // Every three-letter string of A, B and C, once each: boards fill, and
  // never with a word twice.
  Strings distinct;
  // Three letters in three places give 27 different words, well above the six that board 7 takes.
  for (char a : {'A', 'B', 'C'})
    for (char b : {'A', 'B', 'C'})
      for (char c : {'A', 'B', 'C'}) distinct.push_back(std::string{a, b, c});
  const qv::WordStore fillable = AbcStore(distinct);
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    qv::BoardModel board = LaidOut(7);
    qv::RandomSource random(seed);
    qv::Feedback quiet;
    ASSERT_TRUE(qv::GeneratePuzzle(board, fillable, random, quiet).ok) << "seed " << seed;
    // Words are numbered from 1, so entry 0 is left out. The set is as large as the word count
    // only if no word repeats.
    std::set<std::string> words(board.Word.begin() + 1, board.Word.begin() + 1 + board.WordCount);
    EXPECT_EQ(words.size(), static_cast<size_t>(board.WordCount)) << qv::FormatPuzzleRecord(board);
  }
  // The one word ABC, sixty times: it fits every hexagon, but only once on
  // a board, so every pass runs out of words at the second hexagon and the
  // generator gives up after its passes with its usual message.
  const qv::WordStore repeated = AbcStore(Strings(60, "ABC"));
  qv::BoardModel board = LaidOut(7);
  const qv::BoardModel before = board;
  qv::RandomSource random(5);
  CountingFeedback fb;
  qv::GenerateOptions options;
  options.maxPasses = 200;
  const qv::GenerateResult result = qv::GeneratePuzzle(board, repeated, random, fb, options);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message,
            "No puzzle could be made: the dictionary did not fill this board in 200 tries");
  // The whole allowance is used, one reset for each pass, before the generator gives up.
  EXPECT_EQ(fb.resets, 200);
  // A failed run must not leave a half-filled solution on the caller's board.
  EXPECT_EQ(board.SolLetter, before.SolLetter);
}

TEST_F(GeneratorTest, SameSeedSamePuzzleAndTheLiteralCheckAgrees) {
  auto make = [&](uint64_t seed, qv::InsideCheck check) {
    // Works on a copy, because setting Check on the shared store would change it for the other
    // tests.
    qv::WordStore store = Store();
    store.Check = check;
    qv::BoardModel board = LaidOut(10);
    qv::RandomSource random(seed);
    qv::Feedback quiet;
    EXPECT_TRUE(qv::GeneratePuzzle(board, store, random, quiet).ok);
    return qv::FormatPuzzleRecord(board);
  };
  const std::string a = make(5, qv::InsideCheck::Indexed);
  EXPECT_EQ(make(5, qv::InsideCheck::Indexed), a);
  // Both checks must accept and refuse the same placements. A single difference would shift the
  // random draws after it and lead to another puzzle.
  EXPECT_EQ(make(5, qv::InsideCheck::Literal), a);
  EXPECT_NE(make(6, qv::InsideCheck::Indexed), a);
}

TEST_F(GeneratorTest, SevenBoardNeedsOnlyOneWordOfFourAndFiveLetters) {
  qv::WordStore store = Store();
  store.Words4.Clear();
  // Board 7 places no words of four or five letters, but the generator refuses an empty list. One
  // word each gets past that test, and it would show in the lengths below if it were used.
  store.Words4.AddItem("ZZZZ");
  store.Words5.Clear();
  store.Words5.AddItem("ZZZZZ");
  qv::BoardModel board = LaidOut(7);
  qv::RandomSource random(3);
  qv::Feedback quiet;
  const qv::GenerateResult result = qv::GeneratePuzzle(board, store, random, quiet);
  ASSERT_TRUE(result.ok) << result.message;
  // Hexagon 4 lies in the middle and has six cells around it; the other six hexagons have three
  // each.
  for (int h = 1; h <= 7; ++h) EXPECT_EQ(board.Word[2 * h - 1].size(), h == 4 ? 6u : 3u);
}

TEST_F(GeneratorTest, CancelStopsAndLeavesTheBoard) {
  qv::BoardModel board = LaidOut(22);
  const qv::BoardModel before = board;
  CountingFeedback fb;
  // The fourth poll asks for the stop, early in the work on the largest board tested here.
  fb.cancelAfter = 3;
  qv::RandomSource random(1);
  const qv::GenerateResult result = qv::GeneratePuzzle(board, Store(), random, fb);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.message, "Puzzle creation cancelled");
  EXPECT_EQ(board.SolLetter, before.SolLetter);
  // The words must survive as well as the letters, so a cancelled run leaves the former puzzle in
  // place.
  EXPECT_EQ(board.Word, before.Word);
}

TEST_F(GeneratorTest, WordsThatCannotBeNamedInTheirCaseEndInRefusalNotGaps) {
  // Six-letter words in small letters pass the check (case ignored) but
  // never hold the capital letters the outside words put inside.
  qv::WordStore store = Store();
  // The copy is needed as the source of the loop below, since the store's own list is cleared
  // next.
  const qv::clsSimpleArray upper = store.Words6;
  store.Words6.Clear();
  for (int i = 0; i < upper.ListCount(); ++i) {
    std::string w = upper.list(i);
    // Moves a letter by the distance between the cases, which is right only for the capitals A to
    // Z.
    for (char& c : w) c = static_cast<char>(c - 'A' + 'a');
    store.Words6.AddItem(w);
  }
  qv::BoardModel board = LaidOut(7);
  const qv::BoardModel before = board;
  qv::RandomSource random(12);
  qv::Feedback quiet;
  qv::GenerateOptions options;
  // A low limit keeps the test short, as no pass can succeed. The message must name this number.
  options.maxPasses = 5;
  const qv::GenerateResult result = qv::GeneratePuzzle(board, store, random, quiet, options);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.message.find("5"), std::string::npos) << result.message;
  EXPECT_EQ(board.SolLetter, before.SolLetter);
}

// The counts are for words of 3, 4, 5 and 6 letters, so the words of length n stand at index n -
// 3.
struct RefusalCase {
  const char* name;
  int size;
  std::vector<int> counts;  // words of 3, 4, 5 and 6 letters
  const char* message;      // "" when the lists are usable
};

TEST(GeneratorRefusal, WordListsWithWhichNoPassCanComplete) {
  // Board 7 takes six words of 3 letters and one of 6 per pass; board 10
  // takes six of 3, two of 4 and two of 6.
  const RefusalCase cases[] = {
      {"no 3", 7, {0, 5, 5, 5}, "The dictionary has no words of 3 letters"},
      {"no 4", 7, {9, 0, 5, 5}, "The dictionary has no words of 4 letters"},
      {"no 5", 10, {9, 5, 0, 5}, "The dictionary has no words of 5 letters"},
      {"no 6", 7, {9, 5, 5, 0}, "The dictionary has no words of 6 letters"},
      {"6 of 3", 7, {6, 1, 1, 2}, "The dictionary has too few words of 3 letters for this board"},
      {"1 of 6", 7, {7, 1, 1, 1}, "The dictionary has too few words of 6 letters for this board"},
      {"2 of 4", 10, {7, 2, 1, 3}, "The dictionary has too few words of 4 letters for this board"},
      {"enough", 7, {7, 1, 1, 2}, ""},
      {"enough", 10, {7, 3, 1, 3}, ""},
  };
  // The lists must hold one word more than a pass takes: board 7 uses six of three letters, so 6
  // is refused and 7 is enough; board 10 uses two of four letters, so 2 is refused and 3 is
  // enough. Lengths a board does not use still need one word.
  for (const auto& c : cases) {
    qv::WordStore store;
    // The words of one length are all alike, since only their number matters to this check.
    for (int n = 3; n <= 6; ++n)
      for (int i = 0; i < c.counts[n - 3]; ++i) qv::AddDictionaryLine(store, std::string(n, 'A'));
    EXPECT_EQ(qv::CheckWordLists(LaidOut(c.size), store), c.message) << c.name;
    // An empty message marks usable lists; only the refused ones go on to the generator.
    if (*c.message == 0) continue;
    qv::BoardModel board = LaidOut(c.size);
    const qv::BoardModel before = board;
    qv::RandomSource random(1);
    CountingFeedback fb;
    const qv::GenerateResult result = qv::GeneratePuzzle(board, store, random, fb);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, c.message) << c.name;
    // The refusal comes before the first pass, so no reset is reported.
    EXPECT_EQ(fb.resets, 0);
    EXPECT_EQ(board.SolLetter, before.SolLetter);
  }
}

TEST(GeneratorRefusal, BoardMustBeLaidOut) {
  qv::WordStore store;
  for (int n = 3; n <= 6; ++n)
    for (int i = 0; i < 30; ++i) qv::AddDictionaryLine(store, std::string(n, 'A'));
  // The lists hold 30 words of each length, so the missing layout is the only reason left for a
  // refusal.
  qv::BoardModel board;
  qv::RandomSource random(1);
  qv::Feedback quiet;
  EXPECT_EQ(qv::GeneratePuzzle(board, store, random, quiet).message, "The board has not been laid out");
  board.BoardSize = 10;  // size chosen but no layout yet
  EXPECT_EQ(qv::GeneratePuzzle(board, store, random, quiet).message, "The board has not been laid out");
}

TEST(GeneratorGivesUp, AfterItsPassesWhenNothingFits) {
  // Enough words of every length, but the three-letter words' letters are
  // in no six-letter word, so every placement fails its check.
  qv::WordStore store = qvtest::UnfillableStore();
  // Runs with a small limit and with the largest one the generator names, to show that the limit
  // set is the number of passes made.
  for (int passes : {30, qv::kMaxPasses}) {
    qv::BoardModel board = LaidOut(7);
    qv::RandomSource random(4);
    CountingFeedback fb;
    qv::GenerateOptions options;
    options.maxPasses = passes;
    const qv::GenerateResult result = qv::GeneratePuzzle(board, store, random, fb, options);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(fb.resets, passes);
    EXPECT_NE(result.message.find(std::to_string(passes)), std::string::npos) << result.message;
    // Finding the text at position 0 means the status starts with it: the last report is a failed
    // check, not a reset.
    EXPECT_EQ(fb.last.rfind("Solve hex", 0), 0u) << fb.last;
  }
}

TEST(GeneratorGivesUp, APassEndsAfterFiveHundredAttemptsOrWhenAListRunsOut) {
  // Every attempt fails its check and says so once.
  for (const auto& [words, perPass] : {std::pair<int, int>{2000, qv::kMaxAttemptsPerPass},
                                       std::pair<int, int>{40, 40}}) {
    qv::WordStore store;
    for (int i = 0; i < words; ++i) qv::AddDictionaryLine(store, "XYZ");
    qv::AddDictionaryLine(store, "ABCD");
    qv::AddDictionaryLine(store, "ABCDE");
    for (int i = 0; i < 3; ++i) qv::AddDictionaryLine(store, "ABCDEF");
    struct : qv::Feedback {
      int failures = 0;
      // The comparison adds 1 for a failed check and 0 for any other status.
      void Status(const std::string& t) override { failures += t.rfind("Solve hex", 0) == 0; }
    } fb;
    qv::BoardModel board = LaidOut(7);
    qv::RandomSource random(4);
    qv::GenerateOptions options;
    options.maxPasses = 2;
    qv::GeneratePuzzle(board, store, random, fb, options);
    // The second pass makes as many attempts as the first, so the words used up are available
    // again: 40 words give 80 failures in two passes.
    EXPECT_EQ(fb.failures, 2 * perPass) << words << " words";
  }
}

TEST(GeneratorStatus, ReportsTheFailedCheck) {
  // With only XYZ to place, every hexagon that gets a letter fails; the
  // status names the lowest of them.
  qv::WordStore store;
  // Board 7 takes six words of three letters and the generator wants one to spare, so eight are
  // enough to get past the list check.
  for (int i = 0; i < 8; ++i) qv::AddDictionaryLine(store, "XYZ");
  qv::AddDictionaryLine(store, "ABCD");
  qv::AddDictionaryLine(store, "ABCDE");
  for (int i = 0; i < 3; ++i) qv::AddDictionaryLine(store, "ABCDEF");
  // The index and the literal search must name the same hexagon in their report.
  for (qv::InsideCheck check : {qv::InsideCheck::Indexed, qv::InsideCheck::Literal}) {
    store.Check = check;
    qv::BoardModel board = LaidOut(7);
    struct : qv::Feedback {
      Strings texts;
      void Status(const std::string& t) override { texts.push_back(t); }
    } fb;
    qv::RandomSource random(4);
    qv::GenerateOptions options;
    // With a single pass the first status is its reset and the second its first failed check.
    options.maxPasses = 1;
    qv::GeneratePuzzle(board, store, random, fb, options);
    ASSERT_GE(fb.texts.size(), 2u);
    EXPECT_EQ(fb.texts[0], "Reset ...");
    // Looks for the lowest-numbered hexagon that owns one of the cells around hexagon 1, because
    // the first word goes into those cells. The starting value 99 lies above every hexagon number.
    int g = 99;
    for (int k = 1; k <= 6; ++k) {
      const int cell = board.OutsideCell[1][k];
      // A cell number of 0 means there is no cell on that side, so it must not be used to look up
      // a row and column.
      if (cell) g = std::min(g, board.HexAt[board.CellRow[cell]][board.CellCol[cell]]);
    }
    EXPECT_EQ(fb.texts[1], "Solve hex1 -" + std::to_string(g) + " not verified");
  }
}

}  // namespace

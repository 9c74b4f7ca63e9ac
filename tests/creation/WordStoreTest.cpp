// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "common/TestFiles.h"
#include "creation/DictionaryFile.h"
#include "creation/MeaningLookup.h"
#include "creation/WordStore.h"
#include "platform/Random.h"

namespace {

using Strings = std::vector<std::string>;

// Records what an operation reports.
struct RecordingFeedback : qv::Feedback {
  // Kept in the order of the calls, so a test can compare the whole sequence or just the last
  // message.
  Strings statuses;
  long yields = 0;
  void Status(const std::string& text) override { statuses.push_back(text); }
  void Yield() override { ++yields; }
};

// Copies the list out through its public access methods, so that a whole list can be compared in
// one expectation that prints both sides when it fails.
Strings Items(const qv::clsSimpleArray& a) {
  Strings out;
  for (int i = 0; i < a.ListCount(); ++i) out.push_back(a.list(i));
  return out;
}

// Puts lines straight into the list without ReadMeanings, in the given order. Tests of the search
// therefore have to pass sorted lines, unless disorder is what they test.
void FillMeanings(qv::WordStore& store, const Strings& lines) {
  for (const auto& l : lines) store.Meanings.AddItem(l);
}

TEST(ReadDictionaryTest, SortsLinesByLengthAndKeysSixLetterWords) {
  qvtest::TempDir dir;
  // The line with the zero byte needs its explicit length: built from a plain literal, the string
  // would end at the zero and the case would test "A" instead.
  const Strings lines = {"CAT", "CAT ", "DOGS", "PLANET", "ab", "TOOLONGWORD", "", "MOUSE",
                         "planet", std::string("A\0B", 3), "EEL"};
  qvtest::WriteLines(dir.File("d.txt"), lines);
  qv::WordStore store;
  RecordingFeedback fb;
  ASSERT_TRUE(qv::ReadDictionary(store, dir.File("d.txt"), fb));
  EXPECT_EQ(Items(store.Words3), Strings({"CAT", "EEL"}));
  EXPECT_EQ(Items(store.Words4), Strings({"DOGS"}));
  EXPECT_EQ(Items(store.Words5), Strings({"MOUSE"}));
  EXPECT_EQ(Items(store.Words6), Strings({"PLANET"}));
  // An entry is the word's six letters sorted by code, followed by the word itself: PLANET gives
  // AELNPT and then PLANET, twelve characters in all.
  EXPECT_EQ(store.List6, Strings({"AELNPTPLANET"}));
  EXPECT_EQ(store.DictFile, dir.File("d.txt"));
  // "CAT ", "ab", "TOOLONGWORD", "", "planet" and the line with a zero
  // byte are no words a puzzle can hold.
  EXPECT_EQ(store.SkippedLines, 6);
  EXPECT_EQ(fb.statuses, Strings({"Reading Dictionary ...", "Dictionary read, 6 lines skipped"}));
  // Yield is called once per line read, whether the line is kept or skipped, so the eleven lines
  // here give eleven calls.
  EXPECT_EQ(fb.yields, static_cast<long>(lines.size()));
}

TEST(ReadDictionaryTest, ReplacesWhatTheListsHeld) {
  qvtest::TempDir dir;
  qvtest::WriteLines(dir.File("a.txt"), {"ONE", "PLANET"});
  qvtest::WriteLines(dir.File("b.txt"), {"TWO"});
  qv::WordStore store;
  qv::Feedback quiet;
  qv::ReadDictionary(store, dir.File("a.txt"), quiet);
  qv::ReadDictionary(store, dir.File("b.txt"), quiet);
  EXPECT_EQ(Items(store.Words3), Strings({"TWO"}));
  EXPECT_EQ(store.Words6.ListCount(), 0);
  EXPECT_TRUE(store.List6.empty());
  // AEL begins the key AELNPT that PLANET had in the first file. The prefix index must be renewed
  // along with List6, or it would go on announcing words that are gone.
  EXPECT_FALSE(store.List6Prefixes.Contains("AEL"));
}

TEST(ReadDictionaryTest, MissingFileLeavesTheListsEmptyAndSaysSo) {
  qvtest::TempDir dir;
  qvtest::WriteLines(dir.File("a.txt"), {"ONE", "PLANET"});
  qv::WordStore store;
  qv::Feedback quiet;
  qv::ReadDictionary(store, dir.File("a.txt"), quiet);
  RecordingFeedback fb;
  const std::string missing = dir.File("none.txt");
  // The store is already filled from a.txt, so this shows that a failed read also drops the old
  // words instead of leaving a dictionary that no longer matches the request.
  EXPECT_FALSE(qv::ReadDictionary(store, missing, fb));
  EXPECT_EQ(store.Words3.ListCount(), 0);
  EXPECT_EQ(store.Words6.ListCount(), 0);
  EXPECT_TRUE(store.List6.empty());
  ASSERT_FALSE(fb.statuses.empty());
  EXPECT_EQ(fb.statuses.back(), "Dictionary not found: " + missing);
  EXPECT_FALSE(qv::ReadDictionary(store, dir.Path(), fb));  // a folder
  // A FIFO nobody writes to: not waited for, and said what it is.
  const std::string fifo = dir.File("fifo");
  // Opening a FIFO for reading normally blocks until a writer appears, so a reader that did not
  // look at the file type would hang the test here.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_FALSE(qv::ReadDictionary(store, fifo, fb));
  EXPECT_EQ(fb.statuses.back(), "Dictionary not read: " + fifo + " is a FIFO, not a regular file");
}

TEST(ReadDictionaryTest, OddFilesAreReadWithoutHarm) {
  qvtest::TempDir dir;
  qv::WordStore store;
  qv::Feedback quiet;
  // Lines ended by CR alone.
  qvtest::WriteBytes(dir.File("cr.txt"), "CAT\rDOGS\rPLANET\r");
  ASSERT_TRUE(qv::ReadDictionary(store, dir.File("cr.txt"), quiet));
  EXPECT_EQ(Items(store.Words3), Strings({"CAT"}));
  EXPECT_EQ(Items(store.Words4), Strings({"DOGS"}));
  // A 1 MB line between two words.
  qvtest::WriteBytes(dir.File("long.txt"), "CAT\n" + std::string(1 << 20, 'X') + "\nDOG\n");
  ASSERT_TRUE(qv::ReadDictionary(store, dir.File("long.txt"), quiet));
  EXPECT_EQ(Items(store.Words3), Strings({"CAT", "DOG"}));
  // Binary garbage: whatever lines of 3 to 6 capitals it has become words.
  std::string garbage;
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 gen(5);
  for (int i = 0; i < 200000; ++i) garbage.push_back(static_cast<char>(gen() & 0xFF));
  qvtest::WriteBytes(dir.File("bin.txt"), garbage);
  ASSERT_TRUE(qv::ReadDictionary(store, dir.File("bin.txt"), quiet));
  // Each six-letter word needs its own key entry, so the two lists must stay equally long whatever
  // the input was.
  EXPECT_EQ(store.List6.size(), static_cast<size_t>(store.Words6.ListCount()));
  for (int n = 3; n <= 6; ++n)
    for (const auto& w : Items(*store.WordsOfLength(n))) {
      EXPECT_EQ(w.size(), static_cast<size_t>(n));
      EXPECT_TRUE(qv::IsWordLine(w)) << w;
    }
  EXPECT_GT(store.SkippedLines, 0);
}

TEST(ReadDictionaryTest, SkipsAndCountsLinesAPuzzleRecordCannotHold) {
  const struct {
    std::string line;
    bool word;
  } cases[] = {
      {"CAT", true},         {"CAT ", false},       {"CAF\xC9", false},   {"Planet", false},
      {"CA.T", false},       {"CA,T", false},       {"CA;T", false},       {"C#AT", false},
      {"CA%T", false},       {"CA^T", false},       {"CA&T", false},       {"CAT*", false},
      {"CA\tT", false},      {"CA\x01T", false},    {"CA\x7FT", false},    {std::string("CA\0T", 4), false},
      {"", false},           {"AB", false},         {"TOOLONG", false},    {"......", false},
  };
  qvtest::TempDir dir;
  Strings lines, expected;
  for (const auto& c : cases) {
    // Each line is tried twice: here directly, and below as part of a file, so the reader and the
    // predicate cannot drift apart unnoticed.
    EXPECT_EQ(qv::IsWordLine(c.line), c.word) << c.line;
    lines.push_back(c.line);
    if (c.word) expected.push_back(c.line);
  }
  qvtest::WriteLines(dir.File("d.txt"), lines);
  qv::WordStore store;
  RecordingFeedback fb;
  ASSERT_TRUE(qv::ReadDictionary(store, dir.File("d.txt"), fb));
  Strings words;
  for (int n = 3; n <= 6; ++n)
    for (const auto& w : Items(*store.WordsOfLength(n))) words.push_back(w);
  // The words were collected by length and the expected ones in table order, so both are sorted
  // before they are compared.
  std::sort(words.begin(), words.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(words, expected);
  // The table has twenty lines and one of them is a word, which leaves nineteen. The empty line
  // counts as skipped too.
  EXPECT_EQ(store.SkippedLines, 19);
  EXPECT_EQ(fb.statuses.back(), "Dictionary read, 19 lines skipped");
  EXPECT_EQ(qv::DictionaryReadText(1), "Dictionary read, 1 line skipped");
  EXPECT_EQ(qv::DictionaryReadText(0), "Dictionary read");
  // A read of a sound dictionary starts counting afresh.
  qvtest::WriteLines(dir.File("ok.txt"), {"DOG"});
  ASSERT_TRUE(qv::ReadDictionary(store, dir.File("ok.txt"), fb));
  EXPECT_EQ(store.SkippedLines, 0);
  EXPECT_EQ(fb.statuses.back(), "Dictionary read");
}

TEST(SortedLettersTest, SortsTheFirstNCharactersByCode) {
  EXPECT_EQ(qv::SortedLetters(6, "PLANET"), "AELNPT");
  // Only the first three letters are taken, P, L and A, and then sorted. A count beyond the end,
  // as in the next case, takes the whole string.
  EXPECT_EQ(qv::SortedLetters(3, "PLANET"), "ALP");
  EXPECT_EQ(qv::SortedLetters(9, "CAB"), "ABC");
  EXPECT_EQ(qv::SortedLetters(0, "CAB"), "");
  // The byte C9 must count as 201 and come last. Compared as a signed char it would be negative
  // and sort before the capitals.
  EXPECT_EQ(qv::SortedLetters(3, "bA\xC9"), "Ab\xC9");
}

TEST(PrefixIndexTest, AnswersLikeTheScanOfTheKeys) {
  // Put in by hand: the dictionary reader takes capitals only, but the
  // index itself ignores letter case.
  const Strings words = {"PLANET", "ORANGE", "STREAM", "MASTER", "Yellow", "ZEBRAS"};
  qv::WordStore store;
  // Words6 and List6 are filled in step, an item and its key at the same position, and the index
  // is built only after both are complete.
  for (const auto& w : words) {
    store.Words6.AddItem(w);
    store.List6.push_back(qv::SortedLetters(6, w) + w);
  }
  qv::IndexSixLetterWords(store);
  // The reference answer: a plain walk over the keys that raises both sides to capitals and
  // compares the first characters. It is slow but easy to check by eye.
  auto scan = [&](const std::string& key) {
    std::string upper = key;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& e : store.List6) {
      std::string head = e.substr(0, key.size());
      for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (head == upper) return true;
    }
    return false;
  };
  std::mt19937 gen(9);
  for (int i = 0; i < 20000; ++i) {
    // Keys have one to six characters, since the index covers the sorted letters only, whereas the
    // scan would run on into the word behind them.
    std::string key(1 + gen() % 6, 'A');
    // The characters come mostly from the words above, some in lower case, so that random keys hit
    // often enough to test both answers.
    for (char& c : key) c = "AELNPTMRSOGWYZBaelw"[gen() % 19];
    ASSERT_EQ(store.List6Prefixes.Contains(key), scan(key)) << key;
  }
  EXPECT_TRUE(store.List6Prefixes.Contains("aelnpt"));
  // The key of Yellow is sorted by code before case is ignored: "Yellow".
  EXPECT_TRUE(store.List6Prefixes.Contains("yel"));
  EXPECT_FALSE(store.List6Prefixes.Contains("ELLOWY"));
  // Here the index and the scan differ: AELNPTPLANET does begin with these seven characters, but a
  // key has only six letters, so the index answers no.
  EXPECT_FALSE(store.List6Prefixes.Contains("AELNPTP"));
}

TEST(WordKeysTest, SortLettersSortsUpToSixCodes) {
  std::mt19937 gen(8);
  for (int round = 0; round < 20000; ++round) {
    std::string s(gen() % 7, 'A');
    // Odd rounds draw from A to D, which makes repeated letters common. Even rounds draw any byte,
    // including zero and those above 127, where signed and unsigned order differ.
    for (char& c : s) c = static_cast<char>(round % 2 ? gen() % 4 + 'A' : gen() & 0xFF);
    std::string sorted = s;
    qv::WordKeys::SortLetters(sorted.data(), static_cast<int>(sorted.size()));
    ASSERT_EQ(sorted, qv::SortedLetters(6, s)) << s;
  }
}

TEST(WordKeysTest, CandidatesIncludeEverySixLetterWordHoldingTheLetters) {
  qv::WordStore store;
  std::mt19937 gen(4);
  // A and a, and E and e, are both in the set, so letters that differ only in case must be told
  // apart.
  const char* letters = "AEILNRSTOaeB";
  for (int i = 0; i < 3000; ++i) {
    std::string w(6, 'A');
    for (char& c : w) c = letters[gen() % 12];
    qv::AddDictionaryLine(store, w);
  }
  qv::AddDictionaryLine(store, "CAT");
  // TINSEL goes in twice so that the six-letter keys are sure to hold a repeat, while CAT is the
  // only three-letter word. HasRepeats is checked on both below.
  qv::AddDictionaryLine(store, "TINSEL");
  qv::AddDictionaryLine(store, "TINSEL");
  qv::IndexSixLetterWords(store);
  // The reference check strikes out each letter once it is used, so asking for two E's needs a
  // word with two of them.
  auto holds = [](std::string word, const std::string& s) {
    for (char c : s) {
      const size_t at = word.find(c);
      if (at == std::string::npos) return false;
      word.erase(at, 1);
    }
    return true;
  };
  for (int round = 0; round < 1000; ++round) {
    std::string s(gen() % 7, 'A');
    for (char& c : s) c = letters[gen() % 12];
    std::string sorted = qv::SortedLetters(6, s);
    std::set<int> visited;
    // The callback gets positions in Words6, which is why the loop below can look them up by list
    // index.
    store.Keys.ForEachCandidate(sorted, [&](int item) { visited.insert(item); });
    for (int i = 0; i < store.Words6.ListCount(); ++i) {
      const bool holding = holds(store.Words6.list(i), s);
      if (holding) {
        // No word that holds the letters may be left out. For lengths other than three and six,
        // extra candidates are allowed, so a caller has to check each one itself.
        ASSERT_TRUE(visited.count(i)) << store.Words6.list(i) << " holds " << s;
      }
      // Six letters or three find exactly the words holding them.
      if (s.size() == 6 || s.size() == 3) {
        ASSERT_EQ(visited.count(i) != 0, holding) << s;
      }
    }
  }
  // The key belongs to item 0 of the three-letter words, CAT, and packs its sorted letters, hence
  // ACT.
  EXPECT_EQ(store.Keys.Key(3, 0), qv::WordKeys::Pack("ACT", 3));
  EXPECT_TRUE(store.Keys.HasRepeats(6));
  EXPECT_FALSE(store.Keys.HasRepeats(3));
}

TEST(ShuffleWordListsTest, KeepsTheWordsAndDrawsEveryOrderAlike) {
  qv::WordStore store;
  for (const char* w : {"ONE", "TWO", "SIX"}) store.Words3.AddItem(w);
  for (int i = 0; i < 500; ++i) store.Words5.AddItem("W" + std::to_string(1000 + i));
  qv::RandomSource random(17);
  qv::Feedback quiet;
  std::map<Strings, int> orders;
  const int draws = 6000;
  for (int i = 0; i < draws; ++i) {
    // Each draw shuffles the result of the one before. With a fair shuffle the starting order has
    // no influence, so the counts are still those of independent draws.
    qv::ShuffleWordLists(store, random, quiet);
    ++orders[Items(store.Words3)];
  }
  ASSERT_EQ(orders.size(), 6u);
  // Three words have six orders, so each is expected 1000 times. The standard deviation is about
  // 29, which puts the tolerance of 150 beyond five of them; a biased shuffle would show.
  for (const auto& [order, n] : orders) EXPECT_NEAR(n, draws / 6, 150);
  Strings five = Items(store.Words5);
  // All these names have the same width, so sorting them restores the order of their numbers and
  // shows that no word was lost or doubled.
  std::sort(five.begin(), five.end());
  Strings expected;
  for (int i = 0; i < 500; ++i) expected.push_back("W" + std::to_string(1000 + i));
  EXPECT_EQ(five, expected);
}

TEST(ReadMeaningsTest, ReadsOnlyIntoAnEmptyList) {
  qvtest::TempDir dir;
  qvtest::WriteLines(dir.File("m1.txt"), {"AB:x", "CAT:first"});
  qvtest::WriteLines(dir.File("m2.txt"), {"DOG:other"});
  qv::WordStore store;
  RecordingFeedback fb;
  ASSERT_TRUE(qv::ReadMeanings(store, dir.File("m1.txt"), fb));
  EXPECT_EQ(fb.statuses, Strings({"Reading Meanings file ..."}));
  EXPECT_EQ(fb.yields, 2);
  // The call succeeds without reading m2.txt, because the list already holds lines. Loading
  // another file takes an empty list first.
  EXPECT_TRUE(qv::ReadMeanings(store, dir.File("m2.txt"), fb));
  EXPECT_EQ(Items(store.Meanings), Strings({"AB:x", "CAT:first"}));

  qv::WordStore other;
  RecordingFeedback missing;
  // A fresh store is needed: with lines already loaded, the call would return true and the missing
  // file would go unnoticed.
  EXPECT_FALSE(qv::ReadMeanings(other, dir.File("none.txt"), missing));
  EXPECT_EQ(missing.statuses.back(), "Meanings file not found: " + dir.File("none.txt"));
  EXPECT_EQ(other.Meanings.ListCount(), 0);
}

TEST(ReadMeaningsTest, AnOverLongLineIsLeftOut) {
  qvtest::TempDir dir;
  qvtest::WriteLines(dir.File("m.txt"), {"AB:x", "BIG:" + std::string(1 << 21, 'y'), "CAT:first"});
  qv::WordStore store;
  RecordingFeedback fb;
  ASSERT_TRUE(qv::ReadMeanings(store, dir.File("m.txt"), fb));
  EXPECT_EQ(Items(store.Meanings), Strings({"AB:x", "CAT:first"}));
  // CAT is the third line of the file but the second item of the list. Positions must count the
  // lines kept, or every look-up behind a dropped line would be off by one.
  EXPECT_EQ(qv::FirstMeaningLine(store, "CAT:", 4), 1);
}

TEST(ChooseMeaningTest, PicksOneOfTheWordsOwnLines) {
  qv::WordStore store;
  FillMeanings(store, {"AB:x", "CAT:first", "CAT:second", "CATS:third"});
  qv::RandomSource random(4);
  std::set<std::pair<int, std::string>> seen;
  // The pair holds the meaning's number among the word's own lines, counted from 1, and its text.
  // With two equally likely lines, 200 draws practically never miss one. The lower-case word shows
  // that case is ignored here.
  for (int i = 0; i < 200; ++i) seen.insert(qv::ChooseMeaning(store, "cat", random));
  EXPECT_EQ(seen, (std::set<std::pair<int, std::string>>{{1, "first"}, {2, "second"}}));
  // Number 0 with an empty text means that the word has no line.
  EXPECT_EQ(qv::ChooseMeaning(store, "DOG", random), std::make_pair(0, std::string()));
  // The colon is part of the key, so CATS does not count as a line of CAT, and its numbering
  // starts again at 1.
  EXPECT_EQ(qv::ChooseMeaning(store, "CATS", random), std::make_pair(1, std::string("third")));
  EXPECT_EQ(qv::ChooseMeaning(store, "AB", random), std::make_pair(1, std::string("x")));
}

TEST(ChooseMeaningTest, OnlyTheKeysOwnColonIsRemoved) {
  qv::WordStore store;
  FillMeanings(store, {"CAT::", "DOG: a  dog "});
  qv::RandomSource random(1);
  // Only the leading "CAT:" is cut off, so the second colon is the meaning. The blanks in the next
  // case stay for the same reason.
  EXPECT_EQ(qv::ChooseMeaning(store, "CAT", random).second, ":");
  EXPECT_EQ(qv::ChooseMeaning(store, "DOG", random).second, " a  dog ");
}

TEST(FirstMeaningLineTest, WalksBackToTheWordsFirstLine) {
  qv::WordStore store;
  FillMeanings(store, {"CAT:a", "CAT:b", "CAT:c"});
  // The binary search probes the middle of items 0 to 2 and stops at the first hit, which need not
  // be the word's first line. FirstMeaningLine therefore steps back from 1 to 0.
  EXPECT_EQ(store.Meanings.FindWordInDict("CAT:"), 1);
  EXPECT_EQ(qv::FirstMeaningLine(store, "CAT:", 4), 0);
  EXPECT_EQ(qv::FirstMeaningLine(store, "COW:", 4), -1);
  qv::WordStore empty;
  EXPECT_EQ(qv::FirstMeaningLine(empty, "CAT:", 4), -1);
}

TEST(ChooseMeaningTest, TheIndexOfAReadFileFindsWhatTheSearchFinds) {
  qvtest::TempDir dir;
  Strings lines;
  for (int w = 0; w < 300; ++w) {
    const std::string word = "W" + std::to_string(1000 + w);
    // A word gets one to five lines, depending on its number: W1000 gets one, W1299 gets five.
    for (int k = 0; k <= w % 5; ++k) lines.push_back(word + ":clue " + std::to_string(k));
  }
  lines.push_back("A:B:odd");  // a key with a colon of its own
  // The search on the list halves its range and relies on sorted lines; unsorted ones would make
  // the two look-ups differ for no fault of the index.
  std::sort(lines.begin(), lines.end());
  qvtest::WriteLines(dir.File("m.txt"), lines);
  qv::WordStore store;
  qv::Feedback quiet;
  ASSERT_TRUE(qv::ReadMeanings(store, dir.File("m.txt"), quiet));
  // Both sources start from the same seed, so the two look-ups get equal numbers. This works only
  // while both draw equally often per call; one extra draw would shift all later results.
  qv::RandomSource a(6), b(6);
  Strings words = {"w1000", "A:B", "A", "NONE", "W1", ""};
  for (int w = 0; w < 300; ++w) words.push_back("W" + std::to_string(1000 + w));
  for (const auto& word : words)
    for (int round = 0; round < 5; ++round) {
      // The overload taking the store is compared with the one taking the bare list. W1 only
      // begins other words and NONE is absent, so misses are compared as well.
      ASSERT_EQ(qv::ChooseMeaning(store, word, a), qv::ChooseMeaning(store.Meanings, word, b)) << word;
      const std::string key = word + ":";
      EXPECT_EQ(qv::FirstMeaningLine(store, key, static_cast<int>(key.size())),
                qv::FirstMeaningLine(store.Meanings, key, static_cast<int>(key.size())))
          << word;
    }
  // Lines added since the read: the look-up searches the list as it is now.
  store.Meanings.AddItem("W1299:one more");
  EXPECT_GE(qv::ChooseMeaning(store, "W1299", a).first, 1);
  int seenNew = 0;
  // The new line is one of six for W1299, so 200 draws that all miss it are practically impossible
  // unless the index still describes the list as it was read.
  for (int round = 0; round < 200; ++round) seenNew += qv::ChooseMeaning(store, "W1299", a).second == "one more";
  EXPECT_GT(seenNew, 0);
}

TEST(LookUpClueTextsTest, UsesTheStoredWordAndMeaningNumber) {
  qvtest::TempDir dir;
  qvtest::WriteLines(dir.File("m.txt"), {"AB:x", "CAT:first", "CAT:second", "CATS:third"});
  qv::BoardModel board;
  // The board counts its words from 1 and the array here from 0, hence the j - 1 below.
  board.WordCount = 6;
  const std::pair<const char*, int> words[] = {
      {"CAT", 2},   // its second line
      {"cat", 1},   // stored in lower case: no line
      {"CAT", 3},   // beyond the word's lines: not the next word's line
      {"CATS", 0},  // no meaning number
      {"AB", 1},
      {"DOG", 1}};
  for (int j = 1; j <= 6; ++j) {
    board.Word[j] = words[j - 1].first;
    board.MeaningNo[j] = words[j - 1].second;
    // A text left from earlier shows whether a word without a meaning is really emptied and not
    // just passed over.
    board.ClueText[j] = "old";
  }
  qv::WordStore store;
  qv::Feedback quiet;
  qv::LookUpClueTexts(board, store, dir.File("m.txt"), quiet);
  // The look-up loaded the file itself, since the list was empty when it was called.
  EXPECT_EQ(store.Meanings.ListCount(), 4);
  const Strings expected = {"second", "", "", "", "x", ""};
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(board.ClueText[j], expected[j - 1]) << "word " << j;
}

TEST(LookUpClueTextsTest, UnsortedMeaningsDoNoHarm) {
  qv::WordStore store;
  // With lines out of order the halving search may miss a word that is present, so which clues
  // turn up is left open.
  FillMeanings(store, {"ZOO:z", "CAT:c", "AB:a", "MOON:m", "BEE:b"});
  qv::BoardModel board;
  board.WordCount = 3;
  board.Word[1] = "CAT";
  board.Word[2] = "ZOO";
  board.Word[3] = "";
  for (int j = 1; j <= 3; ++j) board.MeaningNo[j] = 1;
  qv::Feedback quiet;
  qv::LookUpClueTexts(board, store, "", quiet);
  // Each clue must be either empty or one of the one-letter meanings. A longer text would mean
  // that a line was cut at the wrong place.
  for (int j = 1; j <= 3; ++j)
    EXPECT_TRUE(board.ClueText[j].empty() || board.ClueText[j].size() == 1);
}

}  // namespace

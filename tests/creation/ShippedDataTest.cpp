// SPDX-License-Identifier: GPL-3.0-or-later
// The word data and readymade puzzles the build made: fair, family-safe
// and without a word twice in a puzzle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/PuzzleRecord.h"
#include "creation/ClueRules.h"
#include "creation/OffensiveWords.h"
#include "creation/WordDecisions.h"
#include "creation/WordFrequency.h"
#include "creation/WordNetLexicon.h"
#include "platform/TextFile.h"

namespace {

// Holds the built answers, clues and puzzles against the exclusion lists, the decision table and
// WordNet. The fixture loads all of them anew for each test; it skips when a built file cannot be
// read, but fails when a source list or WordNet cannot. One test asks the OffensiveWords rules,
// the next gathers its own set of excluded words and searches the plain text for them, and the
// last follows three words from their WordNet senses to their clues. Answers are in upper case and
// lemmas in lower case, so words are converted wherever the two meet.
const std::string kBin = QV_BIN_DIR "/";
const std::string kData = QV_SOURCE_DIR "/data/";
const char* const kWordNet = "/usr/share/wordnet";

// Changes ASCII letters only, whatever the locale; other bytes, such as those of accented letters,
// pass through as they are.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return s;
}

// The built data, WordNet and the lists the build derived the data with.
class ShippedData : public ::testing::Test {
 protected:
  // A skip or a failed ASSERT here leaves SetUp at once, and googletest then does not run the test
  // body. The tests can therefore use offensive_ without a null check.
  void SetUp() override {
    if (!qv::ReadAllLines(kBin + "english3.txt", words_) ||
        !qv::ReadAllLines(kBin + "mean3456.txt", meanings_) ||
        !qv::ReadAllLines(kBin + "puzzles.txt", puzzles_))
      GTEST_SKIP() << "the word data has not been built";
    std::vector<std::string> own, pub, table;
    ASSERT_TRUE(qv::ReadAllLines(kData + "offensive-words.txt", own));
    ASSERT_TRUE(qv::ReadAllLines(kData + "naughty-words-en.txt", pub));
    ASSERT_TRUE(qv::ReadAllLines(kData + "word-decisions.txt", table));
    lists_.ownList = qv::OwnWordList(own);
    lists_.publicList = qv::OwnWordList(pub);
    std::string error;
    ASSERT_TRUE(qv::ParseWordDecisions(table, lists_.decisions, &error)) << error;
    ASSERT_TRUE(qv::ReadWordNet(kWordNet, lexicon_, &error)) << error;
    // Has to follow the loading above, since it is constructed from the filled lexicon_ and
    // lists_.
    offensive_ = std::make_unique<qv::OffensiveWords>(lexicon_, lists_);
    dictionary_.insert(words_.begin(), words_.end());
  }

  // The clues of a word, in file order.
  std::vector<std::string> CluesOf(const std::string& word) const {
    std::vector<std::string> clues;
    // Searching back from position 0 matches at the start of the line only. The colon keeps BOY
    // from picking up the clues of a longer word such as BOYCOTT.
    for (const auto& line : meanings_)
      if (line.rfind(word + ":", 0) == 0) clues.push_back(line.substr(word.size() + 1));
    return clues;
  }

  std::vector<std::string> words_, meanings_, puzzles_;
  std::set<std::string> dictionary_;
  qv::ExclusionLists lists_;
  qv::WordNetLexicon lexicon_;
  // Declared after lists_ and lexicon_, so it is destroyed before the two objects it was made
  // from.
  std::unique_ptr<qv::OffensiveWords> offensive_;
};

TEST_F(ShippedData, PuzzlesRepeatNoWordAndCluesAreFairAndClean) {
  for (const auto& w : words_) EXPECT_FALSE(offensive_->IsOffensive(Lower(w))) << w;

  std::set<std::string> clued;
  for (const auto& line : meanings_) {
    const size_t colon = line.find(':');
    // Must stop the test: npos + 1 wraps to 0, and the whole line would then be taken as the clue.
    ASSERT_NE(colon, std::string::npos) << line;
    const std::string word = line.substr(0, colon);
    const std::string clue = line.substr(colon + 1);
    clued.insert(word);
    EXPECT_LE(clue.size(), qv::kMaxClueLength) << line;
    EXPECT_FALSE(qv::ClueGivesAway(clue, word)) << line;
    EXPECT_EQ(clue.find('`'), std::string::npos) << line;
    EXPECT_FALSE(offensive_->ClueIsOffensive(clue)) << line;
  }
  EXPECT_EQ(clued, dictionary_) << "every word has a clue, every clue a word";

  ASSERT_EQ(puzzles_.size(), 20000u);
  int repeating = 0;
  for (size_t i = 0; i < puzzles_.size(); ++i) {
    qv::PuzzleRecord record;
    ASSERT_TRUE(qv::ParsePuzzleRecord(puzzles_[i], record)) << "puzzle " << i + 1;
    std::set<std::string> seen;
    bool repeats = false;
    // Words are numbered from 1, so a record of size 4 is read from words[1] to words[8].
    for (int j = 1; j <= 2 * record.size; ++j) {
      EXPECT_TRUE(dictionary_.count(record.words[j])) << "puzzle " << i + 1 << ": " << record.words[j];
      repeats |= !seen.insert(record.words[j]).second;
    }
    // The counter goes up for each puzzle that repeats a word, but only the first five are
    // printed. The total is checked after the loop.
    if (repeats && ++repeating <= 5) ADD_FAILURE() << "puzzle " << i + 1 << " repeats a word: " << puzzles_[i];
  }
  EXPECT_EQ(repeating, 0);
}

// Read without the derivation's own rules: no word of the pinned list that
// the table does not keep, and no word the table drops, stands as an
// answer, in a puzzle, or as a whole word in a clue outside a kept phrase.
TEST_F(ShippedData, NoWordOfTheListsOrTheTableIsShipped) {
  std::set<std::string> excluded;
  for (const auto& word : lists_.publicList) {
    const qv::Decision* decision = offensive_->TableDecision(word);
    // A listed word without a table decision is excluded just like a dropped one; another decision
    // lets it stand.
    if (!decision || *decision == qv::Decision::Drop) excluded.insert(Upper(word));
  }
  std::vector<std::string> phrases;
  for (const auto& d : lists_.decisions) {
    if (qv::IsPhrase(d.word)) {
      std::string phrase = d.word;
      // The table joins the words of a phrase with underscores, while clue text has blanks between
      // them.
      for (char& c : phrase)
        if (c == '_') c = ' ';
      phrases.push_back(phrase);
    } else if (d.decision == qv::Decision::Drop) {
      excluded.insert(Upper(d.word));
    }
  }
  // With an empty or nearly empty set the searches below would pass without proving anything.
  ASSERT_GT(excluded.size(), 100u);
  for (const auto& w : words_) EXPECT_EQ(excluded.count(w), 0u) << "answer " << w;

  long inClues = 0;
  for (const auto& line : meanings_) {
    std::string text = Lower(line.substr(line.find(':') + 1));
    // Phrases are cut out before the clue is split, so that an excluded word inside one is not
    // counted. Each search starts again from the front, which also finds a phrase that closes up
    // when another is removed.
    for (const auto& phrase : phrases)
      for (size_t at = text.find(phrase); at != std::string::npos; at = text.find(phrase))
        text.erase(at, phrase.size());
    std::string run;
    // Runs one step past the end so that the last word is looked up too: in "a tool", TOOL is
    // tested at i = 6, where the size check comes before text[i] is read.
    for (size_t i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] >= 'a' && text[i] <= 'z') {
        run += text[i];
        continue;
      }
      if (excluded.count(Upper(run)) != 0 && ++inClues <= 10) ADD_FAILURE() << "in a clue: " << line;
      run.clear();
    }
  }
  EXPECT_EQ(inClues, 0);

  long inPuzzles = 0;
  for (size_t i = 0; i < puzzles_.size(); ++i) {
    qv::PuzzleRecord record;
    ASSERT_TRUE(qv::ParsePuzzleRecord(puzzles_[i], record));
    for (int j = 1; j <= 2 * record.size; ++j)
      if (excluded.count(record.words[j]) != 0 && ++inPuzzles <= 10)
        ADD_FAILURE() << "puzzle " << i + 1 << " holds " << record.words[j];
  }
  EXPECT_EQ(inPuzzles, 0);
}

// Common words with a rare marked sense are back, clued by their clean
// senses: their main sense among the clues, no marked sense.
TEST_F(ShippedData, BoyQueenAndToolAreCluedByTheirEverydaySenses) {
  for (const std::string word : {"boy", "queen", "tool"}) {
    SCOPED_TRACE(word);
    ASSERT_TRUE(dictionary_.count(Upper(word)));
    // Makes sure the word is still a real case; without a marked sense in WordNet the checks below
    // would have nothing to tell apart.
    ASSERT_TRUE(lexicon_.offensiveLemmas.count(word)) << "WordNet marks one of its senses";
    const std::vector<std::string> clues = CluesOf(Upper(word));
    ASSERT_FALSE(clues.empty());
    const qv::MainSense main = qv::MainSenseOf(lexicon_, word);
    ASSERT_NE(main.sense, nullptr);
    EXPECT_FALSE(main.marked);
    std::vector<std::string> parts;
    // The expected clue is put together from the parts of the main sense, with plain quotes and
    // then FitClue, and must equal one of the clues exactly.
    for (const auto& part : main.sense->parts) parts.push_back(qv::PlainQuotes(part));
    EXPECT_NE(std::find(clues.begin(), clues.end(), qv::FitClue("", parts)), clues.end())
        << "the main sense is a clue";
    // A clue may be just part of a definition, so each one is searched for inside the marked
    // definitions instead of being compared with them whole.
    for (const auto& senses : lexicon_.markedSenses) {
      const auto it = senses.find(word);
      if (it == senses.end()) continue;
      for (const auto& marked : it->second)
        for (const auto& clue : clues)
          EXPECT_EQ(marked.Definition().find(clue), std::string::npos) << "a marked sense: " << clue;
    }
    for (const auto& clue : clues) EXPECT_FALSE(offensive_->ClueIsOffensive(clue)) << clue;
  }
}

}  // namespace

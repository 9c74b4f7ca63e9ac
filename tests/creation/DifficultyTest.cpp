// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/Difficulty.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/PuzzleRecord.h"
#include "creation/BatchGenerator.h"
#include "creation/TestWordData.h"

namespace {

// A made-up split of the dictionary into common and rare words: every
// word whose hash is even is common (in the smallest list, often tagged),
// every other rare (in no list, never tagged).
bool MadeUpCommon(const std::string& w) { return std::hash<std::string>{}(w) % 2 == 0; }

// Takes the shared dictionary from Store() and lays a made-up commonness over it, so the tests can
// grade real words without real frequency data.
class DifficultyTest : public qvtest::SystemStoreTest {
 protected:
  // Gives each word of 3 to 6 letters one of two extremes, tier 1 with 300 tags or no tier with 0,
  // so a grade can follow only the made-up split.
  qv::PuzzleGrader MadeUpGrader() {
    qv::PuzzleGrader grader(Store());
    for (int n = 3; n <= 6; ++n) {
      const qv::clsSimpleArray& list = *Store().WordsOfLength(n);
      for (int i = 0; i < list.ListCount(); ++i) {
        const std::string& w = list.list(i);
        grader.SetCommonness(w, MadeUpCommon(w) ? qv::Commonness{1, 300} : qv::Commonness{qv::kNoListTier, 0});
      }
    }
    return grader;
  }
};

// The stated measure: the share of a grade's answers that are common words.
TEST_F(DifficultyTest, EasyPuzzlesHoldMoreCommonWordsThanHardOnes) {
  const qv::PuzzleGrader grader = MadeUpGrader();
  qv::Feedback quiet;
  std::string error;
  const auto records = qv::GenerateRecords(Store(), 10, 400, 7, 4, quiet, &error);
  ASSERT_EQ(records.size(), 400u) << error;
  long common[3] = {0, 0, 0}, all[3] = {0, 0, 0}, puzzles[3] = {0, 0, 0};
  for (const std::string& line : records) {
    qv::Grade grade;
    ASSERT_TRUE(grader.GradeRecord(line, grade));
    qv::PuzzleRecord record;
    ASSERT_TRUE(qv::ParsePuzzleRecord(line, record));
    // The level doubles as an index into the three counters, so 0 must stay Easy and 2 Hard.
    const int g = static_cast<int>(grade.level);
    ++puzzles[g];
    // A record has two words for each hexagon, numbered from 1: size 10 gives words 1 to 20.
    for (int j = 1; j <= 2 * record.size; ++j) {
      ++all[g];
      common[g] += MadeUpCommon(record.words[j]);
    }
  }
  // These two assertions also keep the divisions below from dividing by zero.
  ASSERT_GT(puzzles[0], 0) << "no easy puzzle";
  ASSERT_GT(puzzles[2], 0) << "no hard puzzle";
  const double easy = static_cast<double>(common[0]) / all[0];
  const double hard = static_cast<double>(common[2]) / all[2];
  // The margin is absolute: an easy share of 0.70 passes against a hard share of 0.45, but 0.60
  // does not.
  EXPECT_GT(easy, hard + 0.2) << "easy " << easy << ", hard " << hard;
}

TEST_F(DifficultyTest, ABatchOfOneDifficultyHoldsOnlyThatGrade) {
  const qv::PuzzleGrader grader = MadeUpGrader();
  for (const qv::Level level : {qv::Level::Easy, qv::Level::Hard}) {
    qv::BatchOptions options;
    options.jobs = 2;
    // The filter holds grader and level by reference, so it may be used only within this turn of
    // the loop.
    options.accept = [&](const qv::BoardModel& b) { return grader.GradeBoard(b).level == level; };
    const std::vector<std::string> records = qvtest::StreamedRecords(Store(), 7, 12, 3, options);
    ASSERT_EQ(records.size(), 12u);
    for (const std::string& r : records) {
      qv::Grade grade;
      // The filter graded boards and this grades the written records, so the two ways of grading
      // must agree.
      ASSERT_TRUE(grader.GradeRecord(r, grade));
      EXPECT_EQ(grade.level, level) << qv::GradeText(grade);
    }
  }
}

TEST(Difficulty, GradesAndLevels) {
  qv::Level level = qv::Level::Medium;
  for (const auto& [text, want] : std::vector<std::pair<std::string, qv::Level>>{
           {"easy", qv::Level::Easy}, {"Medium", qv::Level::Medium}, {"HARD", qv::Level::Hard}}) {
    ASSERT_TRUE(qv::ParseLevel(text, level)) << text;
    EXPECT_EQ(level, want);
  }
  EXPECT_FALSE(qv::ParseLevel("tricky", level));
  EXPECT_EQ(qv::GradeText({qv::Level::Easy, 31}), "easy 31");
  // Each limit belongs to the grade above it: a score equal to kEasyBelow is already Medium, and
  // one equal to kHardFrom is Hard.
  EXPECT_EQ(qv::LevelOfScore(qv::kEasyBelow - 1), qv::Level::Easy);
  EXPECT_EQ(qv::LevelOfScore(qv::kEasyBelow), qv::Level::Medium);
  EXPECT_EQ(qv::LevelOfScore(qv::kHardFrom), qv::Level::Hard);
  qv::WordStore empty;
  const qv::PuzzleGrader grader(empty);
  qv::Grade grade;
  EXPECT_FALSE(grader.GradeRecord("7;not a record;", grade));
  // The tiers: the smallest list holding a word, proper nouns not counted.
  const std::vector<std::string> lines = qv::CommonnessLines(
      {"CAT", "ZAX", "PARIS", "QOPH"}, {{"cat", "Paris"}, {"cat", "zax"}, {"qoph"}}, {12, 0, 3});
  // CAT is in two lists and takes the first; ZAX starts in the second, QOPH in the third. PARIS is
  // listed only with a capital, so it gets 5, beyond the three lists, yet keeps its count of 3.
  EXPECT_EQ(lines, (std::vector<std::string>{"CAT 1 12", "ZAX 2 0", "PARIS 5 3", "QOPH 3 0"}));
}

}  // namespace

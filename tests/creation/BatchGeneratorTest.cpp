// SPDX-License-Identifier: GPL-3.0-or-later
#include "creation/BatchGenerator.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "board/PuzzleRecord.h"
#include "common/TestFiles.h"
#include "creation/Generator.h"
#include "creation/TestWordData.h"
#include "platform/Numbers.h"
#include "platform/Random.h"

namespace {

using Strings = std::vector<std::string>;

// Checks that a batch of puzzles depends on its seed and not on the number of jobs, and that a
// batch cut short or refused reports why. ProgressLog stands in for the caller's feedback: it
// records the status texts and answers the cancel question. CountingSink receives streamed records
// and can refuse them after a set number. Whole runs from GenerateRecords serve as the reference
// for the partial runs of StreamRecords.
struct ProgressLog : qv::Feedback {
  Strings statuses;
  long yields = 0;
  bool cancel = false;
  void Status(const std::string& t) override { statuses.push_back(t); }
  void Yield() override { ++yields; }
  bool CancelRequested() override { return cancel; }
};

class BatchGeneratorTest : public qvtest::SystemStoreTest {
 protected:

};


TEST_F(BatchGeneratorTest, SameRecordsForAnyNumberOfJobs) {
  ProgressLog progress;
  // Starting from a stale text shows that a successful run clears the error.
  std::string error = "stale";
  const Strings one = qv::GenerateRecords(Store(), 10, 12, 99, 1, progress, &error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(one.size(), 12u);
  // With 40 jobs there are more jobs than the 12 records to make, which must not change the result
  // either.
  for (int jobs : {3, 12, 40}) {
    ProgressLog p;
    EXPECT_EQ(qv::GenerateRecords(Store(), 10, 12, 99, jobs, p, &error), one) << jobs << " jobs";
  }
  ProgressLog p;
  const Strings other = qv::GenerateRecords(Store(), 10, 12, 100, 2, p, &error);
  ASSERT_EQ(other.size(), 12u);
  EXPECT_NE(other, one);
  // A set drops repeats, so a size of 12 means that no two records of the batch are alike.
  EXPECT_EQ(std::set<std::string>(one.begin(), one.end()).size(), 12u);
}

TEST_F(BatchGeneratorTest, RecordIsThePuzzleOfItsOwnSeedInIndexOrder) {
  ProgressLog progress;
  std::string error;
  const uint64_t seed = 2024;
  const Strings records = qv::GenerateRecords(Store(), 17, 5, seed, 3, progress, &error);
  ASSERT_EQ(records.size(), 5u) << error;
  for (int i = 0; i < 5; ++i) {
    // Each puzzle is made again by hand from a fresh store, a fresh board and its own seed, so
    // nothing can carry over from the puzzle before. A match shows that record i depends on the
    // batch seed and i alone.
    qv::WordStore store = Store();
    qv::BoardModel board;
    board.BoardSize = 17;
    qv::LayoutBoard(board);
    qv::RandomSource random(qv::PuzzleSeed(seed, i));
    qv::Feedback quiet;
    ASSERT_TRUE(qv::GeneratePuzzle(board, store, random, quiet).ok);
    EXPECT_EQ(records[i], qv::FormatPuzzleRecord(board)) << "puzzle " << i;
    qv::PuzzleRecord parsed;
    EXPECT_TRUE(qv::ParsePuzzleRecord(records[i], parsed));
    EXPECT_EQ(parsed.size, 17);
  }
  ASSERT_FALSE(progress.statuses.empty());
  EXPECT_EQ(progress.statuses.back(), "5");
  // Starting at -1 lets the first status be "0". After that each count must be higher than the
  // last, so neither a repeated nor a falling count passes, even with three jobs at work.
  long previous = -1;
  for (const auto& s : progress.statuses) {
    EXPECT_GT(qv::IntValue(s), previous);
    previous = qv::IntValue(s);
  }
}

TEST_F(BatchGeneratorTest, CancelEndsTheBatchWithoutRecords) {
  ProgressLog progress;
  // The cancel is already wanted when the batch starts, so the 5000 large puzzles are not waited
  // for.
  progress.cancel = true;
  std::string error;
  const Strings records = qv::GenerateRecords(Store(), 22, 5000, 1, 2, progress, &error);
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(error, "Puzzle creation cancelled");
}

// A sink that takes `take` records, then fails, or asks to cancel once it
// holds `cancelAt` records.
struct CountingSink : qv::RecordSink {
  Strings records;
  // Far more than any test here streams, so by default the sink refuses nothing.
  size_t take = 1u << 30;
  bool Put(std::string_view r) override {
    if (records.size() >= take) return false;
    records.emplace_back(r);
    return true;
  }
};

TEST_F(BatchGeneratorTest, AStoppedStreamHasHandedOnTheFirstRecordsInOrder) {
  ProgressLog all;
  std::string error;
  const Strings whole = qv::GenerateRecords(Store(), 10, 3000, 8, 3, all, &error);
  ASSERT_EQ(whole.size(), 3000u) << error;
  qv::BatchOptions options;
  options.jobs = 3;
  {
    // A write that fails stops the run at once.
    CountingSink sink;
    sink.take = 700;
    ProgressLog progress;
    const qv::StreamOutcome outcome = qv::StreamRecords(Store(), 10, 3000, 8, options, sink, progress);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.sinkFailed);
    // Put refuses the 701st record, and that one must not be counted as written.
    EXPECT_EQ(outcome.written, 700);
    EXPECT_EQ(sink.records, Strings(whole.begin(), whole.begin() + 700));
  }
  {
    // A cancel part-way: what was handed on is the start of the whole run.
    struct CancelSoon : ProgressLog {
      const CountingSink* sink = nullptr;
      // Asks to cancel as soon as the sink holds one record, so the run stops after its start but
      // well before record 3000. The exact number depends on timing, which is why the checks below
      // compare with outcome.written.
      bool CancelRequested() override { return !sink->records.empty(); }
    } progress;
    CountingSink sink;
    progress.sink = &sink;
    const qv::StreamOutcome outcome = qv::StreamRecords(Store(), 10, 3000, 8, options, sink, progress);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.message, "Puzzle creation cancelled");
    ASSERT_GT(outcome.written, 0);
    ASSERT_LT(outcome.written, 3000);
    EXPECT_EQ(sink.records, Strings(whole.begin(), whole.begin() + outcome.written));
  }
}

TEST(BatchGeneratorRefusal, UnusableRequests) {
  qv::WordStore empty;
  qv::WordStore small;
  // Three words for each length from 3 to 6: enough to pass as present, too few for a board of 22.
  for (int n = 3; n <= 6; ++n)
    for (int i = 0; i < 3; ++i) qv::AddDictionaryLine(small, std::string(n, 'A'));
  // The first case has both faults, a bad size and an empty dictionary, and expects the size to be
  // reported.
  const struct {
    const qv::WordStore* store;
    int size;
    const char* error;
  } cases[] = {
      {&empty, 5, "There is no board of 5 hexagons"},
      {&empty, 7, "The dictionary has no words of 3 letters"},
      {&small, 22, "The dictionary has too few words of 3 letters for this board"},
  };
  for (const auto& c : cases) {
    ProgressLog progress;
    std::string error;
    EXPECT_TRUE(qv::GenerateRecords(*c.store, c.size, 3, 1, 2, progress, &error).empty());
    EXPECT_EQ(error, c.error);
  }
  ProgressLog progress;
  std::string error = "stale";
  // Asking for no records is not an error: the result is empty and the stale text is cleared.
  EXPECT_TRUE(qv::GenerateRecords(small, 7, 0, 1, 2, progress, &error).empty());
  EXPECT_EQ(error, "");
}

TEST(BatchGeneratorFailure, APuzzleThatCannotBeMadeFailsTheBatch) {
  // Lists that pass the refusal but never fill a board.
  qv::WordStore store = qvtest::UnfillableStore();
  ProgressLog progress;
  std::string error;
  EXPECT_TRUE(qv::GenerateRecords(store, 7, 4, 1, 2, progress, &error).empty());
  // Only the start of the message is compared; what follows it is left open.
  EXPECT_EQ(error.rfind("No puzzle could be made", 0), 0u) << error;
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ShuffleTool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Mounts.h"
#include "common/TestFiles.h"
#include "files/PuzzleFiles.h"
#include "platform/TextFile.h"

namespace {

namespace fs = std::filesystem;

// Runs the file shuffle on real files in temporary folders: a source is read, repeats are dropped,
// and the remaining lines are written in random order to a second file beside it. The feedback
// object records progress texts and yields, and can ask for a stop. Tests check the result's
// counts and error text against what is on disk, including that failed runs leave no copy. Since
// the order is random, contents are compared after sorting.
class RecordingFeedback : public qv::Feedback {
 public:
  void Status(const std::string& text) override { statuses.push_back(text); }
  void Yield() override { ++yields; }
  bool CancelRequested() override { return cancel; }

  std::vector<std::string> statuses;
  int yields = 0;
  bool cancel = false;
};

// A failed read is recorded as a test failure but does not stop the test, so the caller goes on
// with whatever was read.
std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  EXPECT_TRUE(qv::ReadAllLines(path, lines)) << path;
  return lines;
}

// Takes a copy, so the caller's lines keep the order that other checks depend on.
std::vector<std::string> Sorted(std::vector<std::string> lines) {
  std::sort(lines.begin(), lines.end());
  return lines;
}

// The semicolon after the number keeps the lines distinct for the repeat filter, which also drops
// a line that begins a kept one: "%1;" does not begin "%10;".
std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("7;^ABC%" + std::to_string(i) + ";WORD,1;");
  return lines;
}

bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A full stop counts only within the file name. "/home/my.files/puzzles" has one in its folder
// alone and gives an empty path, and "p.v2.txt" is cut at its second full stop.
TEST(ShuffleOutputPath, BeforeTheLastFullStopOfTheName) {
  const struct {
    std::string source;
    std::string expected;
  } cases[] = {
      {"/home/me/puzzles.txt", "/home/me/puzzles-noduprandom.txt"},
      {"/home/me/p.v2.txt", "/home/me/p.v2-noduprandom.txt"},
      {"puzzles.txt", "puzzles-noduprandom.txt"},
      {"/home/my.files/puzzles", ""},
      {"puzzles", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::ShuffleOutputPath(c.source), c.expected) << c.source;
}

TEST(ShuffleTool, RepeatInLowerCaseIsDroppedAndTheRestShuffled) {
  qvtest::TempDir dir;
  const std::string source = dir.File("puzzles.txt");
  const std::vector<std::string> lines = {"7;^ABC;ONE,1;", "7;^DEF;TWO,1;", "7;^GHI;THREE,1;",
                                          "7;^def;two,1;", "7;^JKL;FOUR,1;"};
  qvtest::WriteLines(source, lines);
  // Taken before the run, to show afterwards that the source was not altered by a single byte.
  const std::string before = qvtest::ReadBytes(source);

  qv::RandomSource random(1);
  RecordingFeedback feedback;
  const qv::ShuffleResult result = qv::ShufflePuzzleFile(source, random, feedback);

  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.outputPath, dir.File("puzzles-noduprandom.txt"));
  EXPECT_EQ(result.read, 5);
  EXPECT_EQ(result.kept, 4);
  EXPECT_EQ(result.dropped, 1);
  EXPECT_EQ(Sorted(ReadLines(result.outputPath)),
            Sorted({lines[0], lines[1], lines[2], lines[4]}));
  EXPECT_EQ(qvtest::ReadBytes(source), before);

  ASSERT_FALSE(feedback.statuses.empty());
  EXPECT_EQ(feedback.statuses.back(), "random 4");
  EXPECT_TRUE(Contains(feedback.statuses, "source 3 3 0"));
  EXPECT_TRUE(Contains(feedback.statuses, "source 5 4 1"));
  EXPECT_FALSE(Contains(feedback.statuses, "source 4 3 1"));  // shown for kept lines only
  EXPECT_TRUE(Contains(feedback.statuses, "no dup 4"));
  EXPECT_GE(feedback.yields, 5 + 4 + 4);
  EXPECT_EQ(qv::ShuffleDoneMessage(result.outputPath), result.outputPath + " randomized");
}

// The source ends its line with a bare line feed, so the carriage return in the copy must come
// from the writing side.
TEST(ShuffleTool, CopyIsCrLfLines) {
  qvtest::TempDir dir;
  const std::string source = dir.File("one.txt");
  qvtest::WriteBytes(source, "7;^ABC;ONE,1;\n");
  qv::RandomSource random(2);
  qv::Feedback quiet;
  const auto result = qv::ShufflePuzzleFile(source, random, quiet);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(qvtest::ReadBytes(result.outputPath), "7;^ABC;ONE,1;\r\n");
}

// Both runs share one random source, so the second continues its sequence instead of starting it
// again. They also write to the same path, so the first copy must be read before the second run
// replaces it. With 500 lines, two equal orders are too unlikely to matter.
TEST(ShuffleTool, TwoRunsGiveDifferentOrders) {
  qvtest::TempDir dir;
  const std::string source = dir.File("many.txt");
  const auto lines = NumberedLines(500);
  qvtest::WriteLines(source, lines);
  qv::RandomSource random;
  qv::Feedback quiet;

  ASSERT_TRUE(qv::ShufflePuzzleFile(source, random, quiet).ok);
  const auto first = ReadLines(dir.File("many-noduprandom.txt"));
  ASSERT_TRUE(qv::ShufflePuzzleFile(source, random, quiet).ok);
  const auto second = ReadLines(dir.File("many-noduprandom.txt"));

  EXPECT_EQ(Sorted(first), Sorted(lines));
  EXPECT_EQ(Sorted(second), Sorted(lines));
  EXPECT_NE(first, second);
  EXPECT_NE(first, lines);
}

// 32767 is the largest signed 16-bit number, so counts and indexes must be wider than that. The
// line appended at the end repeats the last one: 40001 read, 40000 kept, 1 dropped.
TEST(ShuffleTool, KeepsMoreThan32767DistinctRecords) {
  qvtest::TempDir dir;
  const std::string source = dir.File("huge.txt");
  auto lines = NumberedLines(40000);
  lines.push_back(lines[39999]);
  qvtest::WriteLines(source, lines);
  qv::RandomSource random(3);
  qv::Feedback quiet;
  const auto result = qv::ShufflePuzzleFile(source, random, quiet);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.read, 40001);
  EXPECT_EQ(result.kept, 40000);
  EXPECT_EQ(result.dropped, 1);
  EXPECT_EQ(qv::CountPuzzles(result.outputPath), 40000);
}

// An empty path, a name without extension in a dotted folder and a plain name without extension
// all give no output path, so the run must stop with an error.
TEST(ShuffleTool, RefusesWithoutAFileOrAnExtension) {
  qvtest::TempDir dir;
  fs::create_directory(dir.File("my.dir"));
  const std::string inDottedFolder = dir.File("my.dir/puzzles");
  const std::string bare = dir.File("puzzles");
  qvtest::WriteLines(inDottedFolder, {"a"});
  qvtest::WriteLines(bare, {"a"});
  qv::RandomSource random(4);
  qv::Feedback quiet;

  for (const std::string& source : {std::string(), inDottedFolder, bare}) {
    const auto result = qv::ShufflePuzzleFile(source, random, quiet);
    EXPECT_FALSE(result.ok) << source;
    EXPECT_FALSE(result.error.empty()) << source;
  }
  EXPECT_FALSE(fs::exists(dir.File("my-noduprandom.txt")));
  // The listing does not go into subfolders, so the two entries are "my.dir" and "puzzles".
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

TEST(ShuffleTool, MissingSourceIsReported) {
  qvtest::TempDir dir;
  qv::RandomSource random(5);
  qv::Feedback quiet;
  const auto result = qv::ShufflePuzzleFile(dir.File("gone.txt"), random, quiet);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find(dir.File("gone.txt")), std::string::npos) << result.error;
  EXPECT_FALSE(fs::exists(dir.File("gone-noduprandom.txt")));
}

// The name has an extension and so gives an output path; the failure has to come from the source
// being a folder.
TEST(ShuffleTool, FolderAsSourceIsReported) {
  qvtest::TempDir dir;
  fs::create_directory(dir.File("folder.txt"));
  qv::RandomSource random(6);
  qv::Feedback quiet;
  const auto result = qv::ShufflePuzzleFile(dir.File("folder.txt"), random, quiet);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
}

TEST(ShuffleTool, UnwritableCopyLeavesNothingBehind) {
  qvtest::TempDir dir;
  const std::string source = dir.File("puzzles.txt");
  qvtest::WriteLines(source, {"a", "b"});
  // A folder where the copy should go: no one can replace it with a file.
  fs::create_directory(dir.File("puzzles-noduprandom.txt"));
  qv::RandomSource random(7);
  qv::Feedback quiet;
  const auto result = qv::ShufflePuzzleFile(source, random, quiet);
  EXPECT_FALSE(result.ok);
  // The output path is filled in on failure too: the error text names it, and the next check finds
  // the folder still there.
  EXPECT_NE(result.error.find(result.outputPath), std::string::npos) << result.error;
  EXPECT_TRUE(fs::is_directory(result.outputPath));
  // The source and the blocking folder are the two entries, so a leftover partial or temporary
  // file would make three.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2);
}

TEST(ShuffleTool, ReadOnlyFolderIsReported) {
  qvtest::TempDir dir;
  const std::string folder = dir.File("locked");
  fs::create_directory(folder);
  const std::string source = folder + "/puzzles.txt";
  qvtest::WriteLines(source, {"a", "b"});
  // Locked after the source is written, because the folder takes no new files from here on. Where
  // the lock cannot be made, the test is skipped, since the copy might then succeed.
  qvtest::ReadOnlyFolder locked(folder);
  if (!locked.Ok()) GTEST_SKIP() << "no read-only folder here: " << locked.Why();

  qv::RandomSource random(8);
  qv::Feedback quiet;
  const auto result = qv::ShufflePuzzleFile(source, random, quiet);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(result.error.empty());
  EXPECT_FALSE(fs::exists(result.outputPath));
}

// Fixed seeds make the 20000 bytes the same on each run. They can hold zero bytes and stray line
// ends, so the line count is taken from CountPuzzles instead of being written here.
TEST(ShuffleTool, BinaryGarbageRoundTripsLineByLine) {
  qvtest::TempDir dir;
  const std::string source = dir.File("garbage.bin");
  std::string bytes;
  qv::RandomSource bytesSource(9);
  for (int i = 0; i < 20000; ++i) bytes += static_cast<char>(bytesSource.Below(256));
  qvtest::WriteBytes(source, bytes);

  qv::RandomSource random(10);
  qv::Feedback quiet;
  const auto result = qv::ShufflePuzzleFile(source, random, quiet);
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_EQ(result.read, qv::CountPuzzles(source));
  EXPECT_EQ(result.kept + result.dropped, result.read);
  // Each line of the copy must occur unchanged in the source. About 78 line feeds are expected in
  // 20000 random bytes (20000 / 256), so the linear search stays cheap.
  const auto input = ReadLines(source);
  for (const auto& line : ReadLines(result.outputPath))
    EXPECT_TRUE(Contains(input, line));
}

// The stop request is set before the run, so the first time the tool asks, it is told to stop.
TEST(ShuffleTool, CancelWritesNothing) {
  qvtest::TempDir dir;
  const std::string source = dir.File("puzzles.txt");
  qvtest::WriteLines(source, {"a", "b"});
  qv::RandomSource random(11);
  RecordingFeedback feedback;
  feedback.cancel = true;
  const auto result = qv::ShufflePuzzleFile(source, random, feedback);
  EXPECT_FALSE(result.ok);
  EXPECT_FALSE(fs::exists(result.outputPath));
}

}  // namespace

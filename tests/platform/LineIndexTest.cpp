// SPDX-License-Identifier: GPL-3.0-or-later
// The index of line starts: the same lines and count as reading the file
// from its start, and a fresh look whenever the file has changed.
#include "platform/LineIndex.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "common/TestFiles.h"
#include "platform/TextFile.h"

namespace {

namespace fs = std::filesystem;

// Gives the lines ExpectSameLines measures the index by, read in one pass with the reader's usual
// limits. An over-long line would come back from the reader as an empty one while the index
// refuses it, so files with such a line are tested apart.
std::vector<std::string> ReadFromTheStart(const std::string& path) {
  std::vector<std::string> lines;
  qv::LineReader reader(path);
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  return lines;
}

// The index comes in by reference, so what it remembers from earlier calls is put to the test too.
// A failed ASSERT leaves only this function, not the test that called it.
void ExpectSameLines(qv::LineIndex& index, const std::string& path) {
  const std::vector<std::string> lines = ReadFromTheStart(path);
  ASSERT_EQ(index.Count(path), static_cast<int>(lines.size()));
  std::string line;
  for (size_t k = 1; k <= lines.size(); ++k) {
    ASSERT_TRUE(index.ReadLine(path, static_cast<int>(k), line)) << k;
    EXPECT_EQ(line, lines[k - 1]) << k;
  }
  std::string error;
  EXPECT_FALSE(index.ReadLine(path, static_cast<int>(lines.size()) + 1, line, &error));
  EXPECT_FALSE(index.ReadLine(path, 0, line, &error));
  EXPECT_FALSE(error.empty());
}

TEST(LineIndex, ReadsEveryLineAsReadingFromTheStartDoes) {
  qvtest::TempDir dir;
  const std::string path = dir.File("f.txt");
  // LF followed by CR is two line ends, so "a\n\rb" has three lines, the middle one empty;
  // "x\r\r\n" is a lone CR and then a CR LF, which makes two.
  for (const std::string bytes : {"", "a", "a\r\n", "a\r\nb\rc\nd", "\r\n\r\n", "a\n\rb", "\r", "x\r\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    qvtest::WriteBytes(path, bytes);
    // A new index for each text: "\r\n\r\n" and "a\n\rb" follow each other with four bytes each,
    // so a kept index could tell them apart only by the file time.
    qv::LineIndex index;
    ExpectSameLines(index, path);
  }
}

TEST(LineIndex, AChangedFileIsLookedAtAgain) {
  qvtest::TempDir dir;
  const std::string path = dir.File("f.txt");
  qvtest::WriteLines(path, {"one", "two"});
  qv::LineIndex index;
  EXPECT_EQ(index.Count(path), 2);
  // Appended: the size changes.
  { qv::LineWriter(path, qv::LineWriter::Mode::Append).WriteLine("three"); }
  EXPECT_EQ(index.Count(path), 3);
  std::string line;
  ASSERT_TRUE(index.ReadLine(path, 3, line));
  EXPECT_EQ(line, "three");
  // Rewritten to the same size: only the time tells.
  qvtest::WriteLines(path, {"ONE", "TWO", "THREE"});
  // Two writes in quick succession can get the same time stamp, so the time is moved on by hand.
  fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
  ASSERT_TRUE(index.ReadLine(path, 1, line));
  EXPECT_EQ(line, "ONE");
  qvtest::WriteLines(path, {"a", "b", "c", "d", "e", "f", "g"});
  ExpectSameLines(index, path);
  // Another file, then gone.
  qvtest::WriteLines(dir.File("g.txt"), {"g"});
  EXPECT_EQ(index.Count(dir.File("g.txt")), 1);
  fs::remove(dir.File("g.txt"));
  EXPECT_EQ(index.Count(dir.File("g.txt")), 0);
  EXPECT_FALSE(index.ReadLine(dir.File("g.txt"), 1, line));
  EXPECT_EQ(index.Count(dir.Path()), 0);  // a folder
}

TEST(LineIndex, BigFilesKeepEverySecondStartAndStillReadEveryLine) {
  qvtest::TempDir dir;
  const std::string path = dir.File("f.txt");
  std::vector<std::string> lines;
  for (int i = 1; i <= 1000; ++i) lines.push_back(i % 7 ? "line " + std::to_string(i) : "");
  qvtest::WriteLines(path, lines);
  qv::LineIndex index(64);
  ExpectSameLines(index, path);
  // The stride doubles until the starts fit: every 8th would be 125 entries, every 16th is 63.
  EXPECT_EQ(index.Stride(), 16u);  // 1000 starts in at most 64 entries
  // A limit that does not halve evenly; here only the lines count, not the stride.
  qv::LineIndex odd(5);
  ExpectSameLines(odd, path);
}

TEST(LineIndex, AnOverLongLineCountsButIsNotRead) {
  qvtest::TempDir dir;
  const std::string path = dir.File("f.txt");
  qvtest::WriteLines(path, {"a", std::string(qv::kMaxLineLength + 1, 'x'), "c"});
  qv::LineIndex index;
  EXPECT_EQ(index.Count(path), 3);
  std::string line, error;
  EXPECT_FALSE(index.ReadLine(path, 2, line, &error));
  EXPECT_EQ(error, "line 2 is longer than 1048576 bytes");
  ASSERT_TRUE(index.ReadLine(path, 3, line));
  EXPECT_EQ(line, "c");
}

}  // namespace

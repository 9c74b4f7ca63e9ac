// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PuzzleFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/TestFiles.h"

namespace {

// The name becomes the test's suffix, so it must be unique and made of letters and digits only.
// The bytes go into the file just as written here, so each terminator reaches the counter
// unchanged.
struct CountCase {
  const char* name;
  std::string bytes;
  int lines;
};

class CountPuzzlesTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountPuzzlesTest, CountsLinesWhateverTheTerminator) {
  qvtest::TempDir dir;
  const std::string path = dir.File("puzzles.txt");
  qvtest::WriteBytes(path, GetParam().bytes);
  EXPECT_EQ(qv::CountPuzzles(path), GetParam().lines);
}

// A terminator ends a line, and text after the last one counts as a line too. In Mixed, CR ends a,
// LF ends b, the pair CR LF ends c once and d stands unterminated, which makes 4. A trailing
// terminator adds no empty line, so LfTrailing stays at 3, yet three bare CR LF pairs are 3 lines.
INSTANTIATE_TEST_SUITE_P(
    Terminators, CountPuzzlesTest,
    ::testing::Values(CountCase{"Empty", "", 0}, CountCase{"OneLineNoTerminator", "a", 1},
                      CountCase{"Lf", "a\nb\nc", 3}, CountCase{"LfTrailing", "a\nb\nc\n", 3},
                      CountCase{"CrLf", "a\r\nb\r\nc", 3},
                      CountCase{"CrLfTrailing", "a\r\nb\r\nc\r\n", 3},
                      CountCase{"CrOnly", "a\rb\rc\r", 3},
                      CountCase{"Mixed", "a\rb\nc\r\nd", 4},
                      CountCase{"EmptyLinesCount", "\r\n\r\n\r\n", 3},
                      CountCase{"BlankThenText", "\nx", 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CountPuzzles, MissingFileIsZero) {
  qvtest::TempDir dir;
  EXPECT_EQ(qv::CountPuzzles(dir.File("nothing.txt")), 0);
}

// The path exists here but is no regular file, a different way to fail than a missing one; both
// must give 0.
TEST(CountPuzzles, FolderIsZero) {
  qvtest::TempDir dir;
  EXPECT_EQ(qv::CountPuzzles(dir.Path()), 0);
}

TEST(CountPuzzles, ManyLinesAndAVeryLongOne) {
  qvtest::TempDir dir;
  const std::string path = dir.File("big.txt");
  std::vector<std::string> lines(20000, "7;^ABC%GHI;WORD,1;");
  // One line of 1048576 characters among the short ones must still count once, so a reader that
  // splits long lines into pieces would give more than 20000.
  lines[123] = std::string(1 << 20, 'x');
  qvtest::WriteLines(path, lines);
  EXPECT_EQ(qv::CountPuzzles(path), 20000);
}

TEST(FileExists, OnlyNonEmptyRegularFiles) {
  qvtest::TempDir dir;
  qvtest::WriteBytes(dir.File("empty.txt"), "");
  qvtest::WriteBytes(dir.File("one.txt"), "x");
  EXPECT_FALSE(qv::FileExists(dir.File("empty.txt")));
  EXPECT_TRUE(qv::FileExists(dir.File("one.txt")));
  EXPECT_FALSE(qv::FileExists(dir.File("missing.txt")));
  EXPECT_FALSE(qv::FileExists(dir.Path()));
  EXPECT_FALSE(qv::FileExists(""));
}

// Stands in for the person answering the overwrite question, and keeps each question so that a
// test can check its wording or that none was put. The function from Fn holds a pointer to this
// object, so the Asker must outlive it; the answer is read at the call, not when Fn is made.
struct Asker {
  bool answer = true;
  std::vector<std::string> questions;
  std::function<bool(const std::string&)> Fn() {
    return [this](const std::string& q) {
      questions.push_back(q);
      return answer;
    };
  }
};

TEST(ConfirmOverwrite, AsksOnlyForAFileWithContent) {
  qvtest::TempDir dir;
  const std::string full = dir.File("clues.txt");
  qvtest::WriteBytes(full, "old clues");
  qvtest::WriteBytes(dir.File("empty.txt"), "");

  Asker yes;
  EXPECT_EQ(qv::ConfirmOverwrite(full, yes.Fn()), 1);
  ASSERT_EQ(yes.questions.size(), 1u);
  EXPECT_EQ(yes.questions[0], "OverWrite file: " + full + " ?");

  Asker no;
  no.answer = false;
  EXPECT_EQ(qv::ConfirmOverwrite(full, no.Fn()), 0);

  // This Asker would answer yes, so the result 1 alone does not show that nobody was asked; the
  // empty list of questions does.
  Asker never;
  EXPECT_EQ(qv::ConfirmOverwrite(dir.File("missing.txt"), never.Fn()), 1);
  EXPECT_EQ(qv::ConfirmOverwrite(dir.File("empty.txt"), never.Fn()), 1);
  EXPECT_TRUE(never.questions.empty());
}

// With nobody to ask, a file with content is kept: 0 is the same result as an answer of no.
TEST(ConfirmOverwrite, NoOneToAskMeansNo) {
  qvtest::TempDir dir;
  qvtest::WriteBytes(dir.File("clues.txt"), "old clues");
  EXPECT_EQ(qv::ConfirmOverwrite(dir.File("clues.txt"), nullptr), 0);
}

// A full stop in a folder name counts as well, so /home/me/my.files/clues gets no extension, and a
// name that already ends in a full stop stays as it is.
TEST(AddExtension, OnlyWhenNoFullStopAnywhere) {
  const struct {
    std::string path;
    std::string expected;
  } cases[] = {
      {"clues", "clues.txt"},
      {"/home/me/clues", "/home/me/clues.txt"},
      {"/home/me/my.files/clues", "/home/me/my.files/clues"},
      {"clues.dat", "clues.dat"},
      {"clues.", "clues."},
  };
  for (const auto& c : cases) {
    // AddExtension changes its argument in place and the cases are const, so each one is copied
    // first.
    std::string path = c.path;
    qv::AddExtension(path, "txt");
    EXPECT_EQ(path, c.expected) << c.path;
  }
}

// Both kinds of slash separate, whichever comes last: mixed\dir/name.txt gives name.txt. A path
// that ends in a separator has an empty name part.
TEST(FileNamePart, AfterTheLastSeparator) {
  const struct {
    std::string path;
    std::string expected;
  } cases[] = {
      {"/home/me/puzzles.txt", "puzzles.txt"},
      {"C:\\games\\q\\puzzles.txt", "puzzles.txt"},
      {"mixed\\dir/name.txt", "name.txt"},
      {"puzzles.txt", "puzzles.txt"},
      {"/home/me/", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(qv::FileNamePart(c.path), c.expected) << c.path;
}

}  // namespace

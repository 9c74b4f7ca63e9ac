// SPDX-License-Identifier: GPL-3.0-or-later
// The progress file: letters kept per puzzle slot and record, read back by
// a new reader, damaged files ignored, the cap on entries, and the board's
// letters in the file's form.
#include "files/Progress.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/Mounts.h"
#include "common/TestFiles.h"
#include "platform/TextFile.h"

#include <sys/stat.h>

namespace {

ino_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

using qv::ProgressFile;
using qv::PuzzleKey;

const std::string kDigestA = qv::RecordDigest("22;record A;");
const std::string kDigestB = qv::RecordDigest("22;record B;");

class ProgressTest : public ::testing::Test {
 protected:
  std::string Path() const { return qv::ProgressFilePath(dir.Path() + "/"); }
  static PuzzleKey Key(const std::string& file, int number, const std::string& digest = kDigestA) {
    return {file, number, digest};
  }
  // Letters of the 7-board's size, one letter at position i.
  static std::string Letters(char letter, size_t at = 0) {
    std::string s(LetterCount(), '.');
    s[at % s.size()] = letter;
    return s;
  }
  static size_t LetterCount() {
    qv::BoardModel b;
    b.BoardSize = 7;
    qv::LayoutBoard(b);
    return static_cast<size_t>(b.GridRows) * b.GridCols;
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    qv::ReadAllLines(Path(), lines);
    return lines;
  }

  qvtest::TempDir dir;
};

TEST_F(ProgressTest, KeptLettersComeBackOnlyForTheSameFileNumberAndRecord) {
  ProgressFile progress(Path());
  EXPECT_EQ(progress.Find(Key("/p/a.txt", 3)), "");
  ASSERT_TRUE(progress.Keep(Key("/p/a.txt", 3), Letters('Q')));
  ASSERT_TRUE(progress.Keep(Key("/p/b.txt", 3), Letters('R')));

  // A reader of the same file, as the next run has.
  ProgressFile next(Path());
  EXPECT_EQ(next.Find(Key("/p/a.txt", 3)), Letters('Q'));
  EXPECT_EQ(next.Find(Key("/p/b.txt", 3)), Letters('R'));
  EXPECT_EQ(next.Find(Key("/p/a.txt", 4)), "") << "another number";
  EXPECT_EQ(next.Find(Key("/p/A.txt", 3)), "") << "another file";
  EXPECT_EQ(next.Find(Key("/p/a.txt", 3, kDigestB)), "") << "another record at the same number";

  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], qv::kProgressHeader);
  EXPECT_EQ(lines[1], kDigestA + " 3 " + Letters('Q') + " /p/a.txt");
}

TEST_F(ProgressTest, ASlotHoldsOneEntryAndEmptyLettersForgetIt) {
  ProgressFile progress(Path());
  ASSERT_TRUE(progress.Keep(Key("/p/a b.txt", 1), Letters('A')));
  // The record at that number changed: the new letters replace the old.
  ASSERT_TRUE(progress.Keep(Key("/p/a b.txt", 1, kDigestB), Letters('B')));
  EXPECT_EQ(progress.Count(), 1u);
  EXPECT_EQ(progress.Find(Key("/p/a b.txt", 1)), "");
  EXPECT_EQ(ProgressFile(Path()).Find(Key("/p/a b.txt", 1, kDigestB)), Letters('B'));

  // An empty board of yet another record forgets nothing.
  ASSERT_TRUE(progress.Keep(Key("/p/a b.txt", 1), ""));
  EXPECT_EQ(progress.Count(), 1u);
  ASSERT_TRUE(progress.Keep(Key("/p/a b.txt", 1, kDigestB), ""));
  EXPECT_EQ(progress.Count(), 0u);
  EXPECT_EQ(ProgressFile(Path()).Find(Key("/p/a b.txt", 1, kDigestB)), "");
}

TEST_F(ProgressTest, NothingIsWrittenWhenNothingChanges) {
  ProgressFile progress(Path());
  ASSERT_TRUE(progress.Keep(Key("/p/a.txt", 1), ""));
  EXPECT_FALSE(std::filesystem::exists(Path())) << "forgetting what was never kept";
  ASSERT_TRUE(progress.Keep(Key("/p/a.txt", 1), Letters('A')));
  // Every write puts a new file in place.
  const ino_t written = Inode(Path());
  ASSERT_TRUE(progress.Keep(Key("/p/a.txt", 1), Letters('A')));
  EXPECT_EQ(Inode(Path()), written);
  ASSERT_TRUE(progress.Keep(Key("/p/a.txt", 1), Letters('B')));
  EXPECT_NE(Inode(Path()), written);
}

TEST_F(ProgressTest, KeepsTheNewestThousandEntries) {
  ProgressFile progress(Path());
  // A file of 1000 entries, as a long run of play leaves it.
  std::vector<std::string> lines{qv::kProgressHeader};
  for (int i = 1; i <= 1000; ++i) lines.push_back(kDigestA + " " + std::to_string(i) + " " + Letters('A') + " /p/a.txt");
  qvtest::WriteLines(Path(), lines);
  EXPECT_EQ(progress.Count(), 1000u);
  // Puzzle 2 changes: it becomes the newest.
  ASSERT_TRUE(progress.Keep(Key("/p/a.txt", 2), Letters('B')));
  ASSERT_TRUE(progress.Keep(Key("/p/new.txt", 1), Letters('C')));
  ASSERT_TRUE(progress.Keep(Key("/p/new.txt", 2), Letters('D')));

  ProgressFile next(Path());
  EXPECT_EQ(next.Count(), 1000u);
  EXPECT_EQ(next.Find(Key("/p/a.txt", 1)), "") << "the oldest is dropped first";
  EXPECT_EQ(next.Find(Key("/p/a.txt", 3)), "");
  EXPECT_EQ(next.Find(Key("/p/a.txt", 4)), Letters('A'));
  EXPECT_EQ(next.Find(Key("/p/a.txt", 2)), Letters('B'));
  EXPECT_EQ(next.Find(Key("/p/new.txt", 2)), Letters('D'));
  EXPECT_EQ(Lines().size(), 1001u);
  EXPECT_EQ(Lines().back(), kDigestA + " 2 " + Letters('D') + " /p/new.txt");
}

// A file as large as may be read, of tens of thousands of short lines whose
// puzzle slots repeat (another program's doing, or a file put together by
// hand): of each slot its last line counts, and of those the newest
// thousand are kept, as with a file of a thousand lines.
TEST_F(ProgressTest, AFileAtItsSizeCapKeepsTheNewestLineOfEachSlot) {
  constexpr int kSlots = 30000;
  auto letters = [](int line) {  // A to Z letters telling the line apart
    std::string s;
    for (int n = line; n > 0; n /= 26) s += static_cast<char>('A' + n % 26);
    return s;
  };
  auto digest = [](int slot) { return qv::RecordDigest(std::to_string(slot)); };
  std::string bytes = std::string(qv::kProgressHeader) + "\r\n";
  int lines = 0;
  for (;; ++lines) {
    const int slot = lines % kSlots;
    const std::string line = digest(slot) + " " + std::to_string(slot + 1) + " " + letters(lines) + " /p\r\n";
    if (static_cast<long long>(bytes.size() + line.size()) > qv::ProgressFileSizeCap()) break;
    bytes += line;
  }
  ASSERT_GT(lines, 50000);
  qvtest::WriteBytes(Path(), bytes);
  ProgressFile progress(Path());
  ASSERT_EQ(progress.Count(), qv::kMaxProgressEntries);
  // The slots whose last line is among the newest thousand lines of slots.
  const int last = lines - 1;
  for (const int line : {last, last - 500, last - 999}) {
    const int slot = line % kSlots;
    EXPECT_EQ(progress.Find({"/p", slot + 1, digest(slot)}), letters(line)) << line;
  }
  for (const int line : {last - 1000, last - kSlots + 1}) {
    const int slot = line % kSlots;
    EXPECT_EQ(progress.Find({"/p", slot + 1, digest(slot)}), "") << line;
  }
  // Written back, the thousand lines in the same order.
  ASSERT_TRUE(progress.Keep({"/p", 1, digest(0)}, "Q"));
  const std::vector<std::string> written = Lines();
  ASSERT_EQ(written.size(), qv::kMaxProgressEntries + 1);
  EXPECT_EQ(written[1], digest((last - 998) % kSlots) + " " + std::to_string((last - 998) % kSlots + 1) + " " +
                            letters(last - 998) + " /p");
}

TEST_F(ProgressTest, DamagedFilesAreIgnoredAndReplaced) {
  const std::string good = kDigestA + " 1 " + Letters('G') + " /p/a.txt";
  struct Case {
    const char* what;
    std::string bytes;
    bool goodLineKept;
  };
  const std::vector<Case> cases = {
      {"empty", "", false},
      {"another header", "Quilvane progress 2\r\n" + good + "\r\n", false},
      {"no header", good + "\r\n", false},
      {"binary", std::string("\0\xff\x01\r\n\r", 5) + std::string(300, '\xfe'), false},
      {"a line over the reader's limit",
       std::string(qv::kProgressHeader) + "\r\n" + std::string(qv::kMaxLineLength + 10, 'x'), false},
      {"damaged lines beside a good one",
       std::string(qv::kProgressHeader) + "\r\n" + "nonsense\r\n" +
           kDigestA.substr(1) + " 2 " + Letters('X') + " /p/a.txt\r\n" +  // short digest
           kDigestA + " 0 " + Letters('X') + " /p/a.txt\r\n" +           // no puzzle 0
           kDigestA + " 3x " + Letters('X') + " /p/a.txt\r\n" +
           kDigestA + " 4 " + Letters('x') + " /p/a.txt\r\n" +           // lower case
           kDigestA + " 5 " + std::string(Letters('A').size(), '.') + " /p/a.txt\r\n" +  // no letter
           kDigestA + " 6 " + Letters('X') + "\r\n" +                    // no path
           good + "\r\n",
       true},
  };
  for (const Case& c : cases) {
    qvtest::WriteBytes(Path(), c.bytes);
    ProgressFile progress(Path());
    EXPECT_EQ(progress.Find(Key("/p/a.txt", 1)), c.goodLineKept ? Letters('G') : "") << c.what;
    EXPECT_EQ(progress.Count(), c.goodLineKept ? 1u : 0u) << c.what;
    // The next letters kept make a sound file again.
    ASSERT_TRUE(progress.Keep(Key("/p/b.txt", 7), Letters('K'))) << c.what;
    EXPECT_EQ(Lines().front(), qv::kProgressHeader) << c.what;
    EXPECT_EQ(ProgressFile(Path()).Find(Key("/p/b.txt", 7)), Letters('K')) << c.what;
  }
}

TEST_F(ProgressTest, AnotherWritersChangeIsSeen) {
  ProgressFile mine(Path()), theirs(Path());
  ASSERT_TRUE(mine.Keep(Key("/p/a.txt", 1), Letters('A')));
  EXPECT_EQ(theirs.Find(Key("/p/a.txt", 1)), Letters('A'));
  ASSERT_TRUE(theirs.Keep(Key("/p/a.txt", 2), Letters('B')));
  EXPECT_EQ(mine.Find(Key("/p/a.txt", 2)), Letters('B'));
  // Keeping reads the other's entries first, so none is lost.
  ASSERT_TRUE(mine.Keep(Key("/p/a.txt", 3), Letters('C')));
  EXPECT_EQ(ProgressFile(Path()).Count(), 3u);
}

TEST_F(ProgressTest, AFailedWriteLeavesTheFileAndKeepsTheLettersForTheRun) {
  ProgressFile progress(Path());
  ASSERT_TRUE(progress.Keep(Key("/p/a.txt", 1), Letters('A')));
  const std::string before = qvtest::ReadBytes(Path());
  qvtest::ReadOnlyFolder locked(dir.Path());
  if (!locked.Ok()) GTEST_SKIP() << locked.Why();
  std::string error;
  EXPECT_FALSE(progress.Keep(Key("/p/a.txt", 2), Letters('B'), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(qvtest::ReadBytes(Path()), before);
  EXPECT_EQ(progress.Find(Key("/p/a.txt", 2)), Letters('B'));
  EXPECT_EQ(progress.Find(Key("/p/a.txt", 1)), Letters('A'));
}

TEST_F(ProgressTest, PathsThatCannotBeKeptAreLeftOut) {
  ProgressFile progress(Path());
  EXPECT_TRUE(progress.Keep(Key("/p/a\nb.txt", 1), Letters('A')));
  EXPECT_TRUE(progress.Keep(Key("/" + std::string(5000, 'p'), 1), Letters('A')));
  EXPECT_TRUE(progress.Keep(Key("/p/a.txt", 0), Letters('A')));
  EXPECT_EQ(progress.Count(), 0u);
  EXPECT_FALSE(std::filesystem::exists(Path()));
}

TEST(PuzzleKey, DigestAndFullPath) {
  EXPECT_EQ(qv::RecordDigest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_NE(qv::RecordDigest("22;A;"), qv::RecordDigest("22;A; "));
  const std::string here = std::filesystem::current_path().string();
  EXPECT_EQ(qv::FullPuzzlePath("puzzles.txt"), here + "/puzzles.txt");
  EXPECT_EQ(qv::FullPuzzlePath("/p/x/../a.txt"), "/p/a.txt");
  const PuzzleKey key = qv::MakePuzzleKey("/p/./a.txt", 5, "abc");
  EXPECT_EQ(key, (PuzzleKey{"/p/a.txt", 5, qv::RecordDigest("abc")}));
  EXPECT_TRUE(key.Valid());
  EXPECT_FALSE(PuzzleKey{}.Valid());
}

TEST(PlayerLetters, RoundTripOnTheLayoutAndRefusedWhenTheyDoNotFit) {
  qv::BoardModel board;
  board.BoardSize = 10;
  qv::LayoutBoard(board);
  EXPECT_EQ(qv::PlayerLetters(board), "") << "no letter yet";
  // A letter in the first and the last cell of every hexagon.
  for (int h = 1; h <= board.HexCount; ++h)
    for (int k : {1, 6}) {
      const int cell = board.InsideCell[h][k];
      board.UserLetter[board.CellRow[cell]][board.CellCol[cell]] = static_cast<char>('A' + h + k);
    }
  const std::string letters = qv::PlayerLetters(board);
  ASSERT_EQ(letters.size(), static_cast<size_t>(board.GridRows) * board.GridCols);

  qv::BoardModel fresh;
  fresh.BoardSize = 10;
  qv::LayoutBoard(fresh);
  ASSERT_TRUE(qv::PutPlayerLetters(fresh, letters));
  EXPECT_EQ(fresh.UserLetter, board.UserLetter);

  // A position of no hexagon, a wrong length and a stray character.
  int row = 0, col = 0;
  for (int r = 1; r <= fresh.GridRows && !row; ++r)
    for (int c = 1; c <= fresh.GridCols && !row; ++c)
      if (fresh.HexAt[r][c] == 0) row = r, col = c;
  ASSERT_GT(row, 0);
  std::string offCell = letters;
  offCell[static_cast<size_t>(row - 1) * fresh.GridCols + (col - 1)] = 'Z';
  std::string stray = letters;
  stray[stray.find('.')] = '#';
  qv::BoardModel seven;
  seven.BoardSize = 7;
  qv::LayoutBoard(seven);
  for (const std::string& bad : {offCell, stray, letters + ".", letters.substr(1)}) {
    qv::BoardModel target = fresh;
    target.UserLetter = {};
    EXPECT_FALSE(qv::PutPlayerLetters(target, bad)) << bad;
    EXPECT_EQ(target.UserLetter, decltype(target.UserLetter){}) << "changed nothing";
  }
  if (static_cast<size_t>(seven.GridRows) * seven.GridCols != letters.size()) {
    EXPECT_FALSE(qv::PutPlayerLetters(seven, letters)) << "another layout";
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Line-by-line 8-bit text files: terminators, byte round trips, failures.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/Mounts.h"
#include "common/TestFiles.h"
#include "platform/Random.h"
#include "platform/TextFile.h"

namespace {

using Lines = std::vector<std::string>;

Lines Read(const std::string& path) {
  Lines lines;
  EXPECT_TRUE(qv::ReadAllLines(path, lines));
  return lines;
}

TEST(TextFile, EveryTerminatorEndsALine) {
  qvtest::TempDir dir;
  struct Case {
    std::string bytes;
    Lines lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"\r\n\r\n", {"", ""}},
      {"a\n\rb", {"a", "", "b"}},
  };
  for (const auto& c : cases) {
    qvtest::WriteBytes(dir.File("f.txt"), c.bytes);
    EXPECT_EQ(Read(dir.File("f.txt")), c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST(TextFile, CrLfSplitAcrossTheReadBufferCountsOnce) {
  qvtest::TempDir dir;
  // The reader's block is 64 KiB; put a CR at its last byte.
  std::string first(65535, 'x');
  qvtest::WriteBytes(dir.File("f.txt"), first + "\r\nnext\r\n");
  Lines lines = Read(dir.File("f.txt"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1], "next");

  qv::LineReader reader(dir.File("f.txt"));
  EXPECT_TRUE(reader.SkipLine());
  std::string line;
  EXPECT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "next");
  EXPECT_FALSE(reader.SkipLine());
}

TEST(TextFile, EveryByteRoundTripsAndLinesEndInCrLf) {
  qvtest::TempDir dir;
  std::string all;
  for (int c = 0; c < 256; ++c)
    if (c != '\r' && c != '\n') all += static_cast<char>(c);
  {
    qv::LineWriter writer(dir.File("f.txt"), qv::LineWriter::Mode::Replace);
    ASSERT_TRUE(writer.WriteLine(all));
    ASSERT_TRUE(writer.WriteLine(""));
    ASSERT_TRUE(writer.Close());
  }
  EXPECT_EQ(qvtest::ReadBytes(dir.File("f.txt")), all + "\r\n\r\n");
  EXPECT_EQ(Read(dir.File("f.txt")), (Lines{all, ""}));
  {
    qv::LineWriter writer(dir.File("f.txt"), qv::LineWriter::Mode::Append);
    ASSERT_TRUE(writer.WriteLine("more"));
  }
  EXPECT_EQ(Read(dir.File("f.txt")).back(), "more");
}

TEST(TextFile, WriterGivesTheSameBytesWhateverItsBuffer) {
  // Lines shorter than the buffer, as long as it, and far longer, after an
  // unterminated last line of the file appended to.
  qvtest::TempDir dir;
  Lines lines;
  std::string expected;
  for (int n = 0; n <= 20; ++n) lines.push_back(std::string(static_cast<size_t>(n), static_cast<char>('a' + n)));
  lines.push_back(std::string(1000, 'z'));
  lines.push_back("");
  for (const auto& line : lines) expected += line + "\r\n";
  for (const bool behind : {false, true})
    for (const size_t buffer : {size_t{0}, size_t{2}, size_t{3}, size_t{8}, size_t{64},
                                qv::LineWriter::kDefaultBuffer, qv::LineWriter::kLargeBuffer}) {
      SCOPED_TRACE(std::to_string(buffer) + (behind ? " written behind" : ""));
      const std::string path = dir.File("f.txt");
      qvtest::WriteBytes(path, "old");
      qv::LineWriter writer(path, qv::LineWriter::Mode::Append, buffer, behind);
      for (int round = 0; round < 3; ++round)  // many buffers' worth when they are small
        for (const auto& line : lines) ASSERT_TRUE(writer.WriteLine(line));
      ASSERT_TRUE(writer.Close());
      EXPECT_EQ(qvtest::ReadBytes(path), "old\r\n" + expected + expected + expected);
    }
  // Written behind and never closed by hand: the writer's end writes out
  // the rest; opened to append and given nothing, it changes nothing.
  const std::string path = dir.File("g.txt");
  qvtest::WriteBytes(path, "old");
  { qv::LineWriter idle(path, qv::LineWriter::Mode::Append, 8, true); }
  EXPECT_EQ(qvtest::ReadBytes(path), "old");
  {
    qv::LineWriter writer(path, qv::LineWriter::Mode::Append, 8, true);
    for (const auto& line : lines) ASSERT_TRUE(writer.WriteLine(line));
  }
  EXPECT_EQ(qvtest::ReadBytes(path), "old\r\n" + expected);
}

TEST(TextFile, WriterReportsWhatCouldNotBeWritten) {
  // A device that takes nothing: a small buffer fails as a line goes
  // out, a large one when it is written out at the close.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  {
    qv::LineWriter writer("/dev/full", qv::LineWriter::Mode::Replace, 8);
    ASSERT_TRUE(writer.IsOpen()) << writer.Error();
    EXPECT_TRUE(writer.WriteLine("abc"));
    EXPECT_FALSE(writer.WriteLine("defghij"));
    EXPECT_FALSE(writer.WriteLine("k"));
    EXPECT_FALSE(writer.Close());
    EXPECT_FALSE(writer.Error().empty());
  }
  {
    qv::LineWriter writer("/dev/full", qv::LineWriter::Mode::Replace, qv::LineWriter::kLargeBuffer);
    ASSERT_TRUE(writer.IsOpen()) << writer.Error();
    EXPECT_TRUE(writer.WriteLine("abc"));
    EXPECT_FALSE(writer.Close());
    EXPECT_FALSE(writer.Error().empty());
  }
  // Written behind: the failure shows in a later line (the writing thread
  // fails in its own time) and at the close.
  qv::LineWriter writer("/dev/full", qv::LineWriter::Mode::Replace, 8, true);
  ASSERT_TRUE(writer.IsOpen()) << writer.Error();
  bool refused = false;
  for (int i = 0; i < 100000 && !refused; ++i) refused = !writer.WriteLine("abcdef");
  EXPECT_TRUE(refused);
  EXPECT_FALSE(writer.Close());
  EXPECT_FALSE(writer.Error().empty());
}

TEST(TextFile, LongLinesAreReadWhole) {
  qvtest::TempDir dir;
  std::string big(1 << 20, 'q');
  qvtest::WriteBytes(dir.File("f.txt"), big + "\rtail");
  Lines lines = Read(dir.File("f.txt"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), big.size());
}

TEST(TextFile, MissingFilesAndFoldersAreReportedNotRead) {
  qvtest::TempDir dir;
  Lines lines;
  std::string error;
  EXPECT_FALSE(qv::ReadAllLines(dir.File("missing.txt"), lines, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(qv::ReadAllLines(dir.Path(), lines, &error));
  EXPECT_NE(error.find("folder"), std::string::npos);
  qv::LineWriter writer(dir.File("no/such/dir.txt"), qv::LineWriter::Mode::Append);
  EXPECT_FALSE(writer.IsOpen());
  EXPECT_FALSE(writer.Error().empty());
  EXPECT_EQ(qv::FileLength(dir.File("missing.txt")), -1);
  EXPECT_EQ(qv::FileLength(dir.Path()), -1);
}

TEST(TextFile, AtomicWriteReplacesWholeOrNothing) {
  qvtest::TempDir dir;
  const std::string path = dir.File("cfg.txt");
  qvtest::WriteBytes(path, "old\r\n");
  ASSERT_TRUE(qv::WriteAllLinesAtomic(path, {"a", "b"}));
  EXPECT_EQ(qvtest::ReadBytes(path), "a\r\nb\r\n");
  // A file the user happens to keep beside it is left alone.
  qvtest::WriteBytes(path + ".tmp", "mine");
  ASSERT_TRUE(qv::WriteAllLinesAtomic(path, {"c"}));
  EXPECT_EQ(qvtest::ReadBytes(path + ".tmp"), "mine");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            2);
  // The same permissions as any new file the program writes.
  EXPECT_EQ(std::filesystem::status(path).permissions(),
            std::filesystem::status(path + ".tmp").permissions());
  std::string error;
  EXPECT_FALSE(qv::WriteAllLinesAtomic(dir.File("no/dir/cfg.txt"), {"x"}, &error));
  EXPECT_FALSE(error.empty());
  // A folder where the file should go: nothing replaced, nothing left over.
  std::filesystem::create_directory(dir.File("sub"));
  EXPECT_FALSE(qv::WriteAllLinesAtomic(dir.File("sub"), {"x"}, &error));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            3);
}

// The lines a reader should see: LF, CR LF and a lone CR end a line, a
// terminator at the very end adds no line; `ends` gets the offset after
// each line's terminator.
Lines PlainSplit(const std::string& bytes, std::vector<size_t>& ends) {
  Lines lines;
  ends.clear();
  std::string current;
  size_t i = 0;
  while (i < bytes.size()) {
    const char c = bytes[i++];
    if (c != '\r' && c != '\n') {
      current += c;
      continue;
    }
    if (c == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
    lines.push_back(current);
    ends.push_back(i);
    current.clear();
  }
  if (!current.empty()) {
    lines.push_back(current);
    ends.push_back(i);
  }
  return lines;
}

TEST(TextFile, ReaderAgreesWithAPlainSplitterAtEveryBlockSize) {
  qvtest::TempDir dir;
  qv::RandomSource random(11);
  const char alphabet[] = {'a', 'b', '\r', '\n'};
  for (int round = 0; round < 40; ++round) {
    std::string bytes;
    const int length = random.Below(200);
    for (int i = 0; i < length; ++i) bytes += alphabet[random.Below(4)];
    qvtest::WriteBytes(dir.File("f.txt"), bytes);
    std::vector<size_t> ends;
    const Lines expected = PlainSplit(bytes, ends);
    for (size_t block : {1, 2, 3, 7, 64}) {
      SCOPED_TRACE(testing::PrintToString(bytes) + " block " + std::to_string(block));
      qv::LineReader::Options options = qv::LineReader::DefaultOptions();
      options.blockSize = block;
      qv::LineReader reader(dir.File("f.txt"), options);
      Lines got;
      std::string line;
      while (reader.ReadLine(line)) {
        got.push_back(line);
        ASSERT_LE(got.size(), ends.size());
        EXPECT_EQ(reader.Offset(), ends[got.size() - 1]);
        EXPECT_EQ(reader.LineNumber(), static_cast<long long>(got.size()));
      }
      EXPECT_FALSE(reader.Failed());
      EXPECT_EQ(got, expected);
    }
  }
}

TEST(TextFile, ReaderFindsLineEndsAnywhereInLongLines) {
  // Lines of up to a few hundred bytes, so that line ends fall on every
  // place of the reader's wide scan, with every kind of line end.
  qvtest::TempDir dir;
  qv::RandomSource random(23);
  const char* const ends[] = {"\r\n", "\n", "\r"};
  std::string bytes;
  Lines expected;
  for (int i = 0; i < 400; ++i) {
    std::string line;
    const int length = random.Below(300);
    for (int k = 0; k < length; ++k) line += static_cast<char>('A' + random.Below(26));
    expected.push_back(line);
    bytes += line + ends[random.Below(3)];
  }
  qvtest::WriteBytes(dir.File("f.txt"), bytes);
  for (const size_t block : {size_t{5}, size_t{17}, size_t{64}, size_t{4096}, size_t{1} << 16}) {
    SCOPED_TRACE(block);
    qv::LineReader::Options options = qv::LineReader::DefaultOptions();
    options.blockSize = block;
    qv::LineReader reader(dir.File("f.txt"), options);
    Lines got;
    std::string line;
    while (reader.ReadLine(line)) got.push_back(line);
    EXPECT_FALSE(reader.Failed());
    EXPECT_EQ(got, expected);
  }
}

TEST(TextFile, ViewsOfLinesAgreeWithCopies) {
  // ReadLineView gives the lines, numbers and offsets ReadLine gives, at
  // every block size, line ends split across blocks included, and refuses
  // the same over-long lines.
  qvtest::TempDir dir;
  qv::RandomSource random(29);
  for (int round = 0; round < 60; ++round) {
    // Short lines, or in every other round lines of some tens of bytes,
    // some longer than the limit.
    std::string bytes;
    const int length = random.Below(300);
    for (int i = 0; i < length; ++i) {
      if (random.Below(round % 2 ? 25 : 3) == 0)
        bytes += random.Below(2) ? '\r' : '\n';
      else
        bytes += static_cast<char>('a' + random.Below(3));
    }
    qvtest::WriteBytes(dir.File("f.txt"), bytes);
    for (size_t block : {1, 2, 3, 7, 16, 64, 1 << 16}) {
      SCOPED_TRACE(testing::PrintToString(bytes) + " block " + std::to_string(block));
      qv::LineReader::Options options = qv::LineReader::DefaultOptions();
      options.blockSize = block;
      options.maxLineLength = 20;
      qv::LineReader copies(dir.File("f.txt"), options), views(dir.File("f.txt"), options);
      std::string line, storage;
      std::string_view view;
      for (;;) {
        const bool more = copies.ReadLine(line);
        ASSERT_EQ(views.ReadLineView(view, storage), more);
        if (!more) break;
        EXPECT_EQ(view, line);
        EXPECT_EQ(views.LineTooLong(), copies.LineTooLong());
        EXPECT_EQ(views.LineNumber(), copies.LineNumber());
        EXPECT_EQ(views.Offset(), copies.Offset());
      }
      EXPECT_EQ(views.Failed(), copies.Failed());
    }
  }
}

TEST(TextFile, LinesLongerThanTheLimitAreRefusedAndPassedOver) {
  qvtest::TempDir dir;
  const std::string path = dir.File("f.txt");
  qvtest::WriteBytes(path, "short\r\n" + std::string(qv::kMaxLineLength + 1, 'x') + "\r\nafter\r\n");
  qv::LineReader reader(path);
  std::string line;
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "short");
  EXPECT_FALSE(reader.LineTooLong());
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_TRUE(reader.LineTooLong());
  EXPECT_TRUE(line.empty());
  EXPECT_EQ(reader.TooLongMessage(), "line 2 is longer than 1048576 bytes");
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "after");
  EXPECT_FALSE(reader.LineTooLong());
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_FALSE(reader.Failed());

  Lines lines;
  std::string error;
  EXPECT_FALSE(qv::ReadAllLines(path, lines, &error));
  EXPECT_EQ(error, "line 2 is longer than 1048576 bytes");
}

TEST(TextFile, InputWithoutLineEndsStopsTheReader) {
  qvtest::TempDir dir;
  const std::string path = dir.File("f.txt");
  qv::LineReader::Options options = qv::LineReader::DefaultOptions();
  options.maxLineLength = 10;
  options.blockSize = 16;
  // Ten bytes pass, longer lines are passed over up to 256 x 10 bytes.
  qvtest::WriteBytes(path, std::string(10, 'a') + "\n" + std::string(2000, 'b') + "\nc\n" +
                               std::string(3000, 'd') + "\ne\n");
  qv::LineReader reader(path, options);
  std::string line;
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, std::string(10, 'a'));
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_TRUE(reader.LineTooLong());
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "c");
  EXPECT_FALSE(reader.ReadLine(line));
  EXPECT_TRUE(reader.Failed());
  EXPECT_EQ(reader.Error(),
            "line 4 is longer than 10 bytes and has no line end in its first 2560 bytes: not a text file");
}

TEST(TextFile, AppendingEndsAnUnterminatedLastLineFirst) {
  qvtest::TempDir dir;
  const std::string path = dir.File("f.txt");
  struct Case {
    std::string before, after;
  };
  const Case cases[] = {
      {"", "new\r\n"},
      {"old", "old\r\nnew\r\n"},
      {"old\r\n", "old\r\nnew\r\n"},
      {"old\n", "old\nnew\r\n"},
      {"old\r", "old\rnew\r\n"},  // a lone CR already ends the line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.before));
    qvtest::WriteBytes(path, c.before);
    {
      qv::LineWriter writer(path, qv::LineWriter::Mode::Append);
      ASSERT_TRUE(writer.WriteLine("new"));
      ASSERT_TRUE(writer.Close());
    }
    EXPECT_EQ(qvtest::ReadBytes(path), c.after);
    qvtest::WriteBytes(path, c.before);
    EXPECT_EQ(qv::AppendLineWhole(path, "new").error, "");
    EXPECT_EQ(qvtest::ReadBytes(path), c.after);
  }
  // Opening to append and writing nothing changes nothing.
  qvtest::WriteBytes(path, "old");
  { qv::LineWriter idle(path, qv::LineWriter::Mode::Append); }
  EXPECT_EQ(qvtest::ReadBytes(path), "old");
}

TEST(TextFile, WholeAppendMakesTheFileAndRefusesAFolder) {
  qvtest::TempDir dir;
  const qv::AppendResult made = qv::AppendLineWhole(dir.File("new.txt"), "line");
  EXPECT_TRUE(made.ok) << made.error;
  EXPECT_EQ(qvtest::ReadBytes(dir.File("new.txt")), "line\r\n");
  // A device is written as the stream it is, and stays a device.
  EXPECT_TRUE(qv::AppendLineWhole("/dev/null", "line").ok);
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
  for (const std::string& path : {dir.Path(), dir.File("no/such/f.txt")}) {
    const qv::AppendResult r = qv::AppendLineWhole(path, "line");
    EXPECT_FALSE(r.ok) << path;
    EXPECT_TRUE(r.unchanged) << path;
    EXPECT_FALSE(r.error.empty()) << path;
  }
}

// A full disk: a small tmpfs filled up, or where nothing can be mounted a
// file size limit. The file ends 100 bytes before its last block is full,
// so the 300-byte line fits only in part.
TEST(TextFile, WholeAppendOnAFullDiskTakesItsPartBack) {
  qvtest::TempDir dir;
  const std::string folder = dir.File("disk");
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/puzzles.txt";
  const size_t block = qvtest::SmallFileSystem::kBlock;
  const std::string before = std::string(2 * block - 100 - 2, 'p') + "\r\n";
  const std::string line(300, 'n');

  qvtest::SmallFileSystem disk(folder, 16 * block);
  qvtest::WriteBytes(path, before);
  auto limit = qvtest::FillUpOrLimit(disk, static_cast<off_t>(before.size() + 100));
  const qv::AppendResult r = qv::AppendLineWhole(path, line);
  // A file made for the line goes again.
  const qv::AppendResult fresh = qv::AppendLineWhole(folder + "/fresh.txt", line);
  limit.reset();
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(r.unchanged);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(qvtest::ReadBytes(path), before);
  if (disk.Ok()) {
    EXPECT_FALSE(fresh.ok);
    EXPECT_FALSE(std::filesystem::exists(folder + "/fresh.txt"));
  }
}

TEST(TextFile, StaleTemporaryFilesAreRemovedAndLiveOnesKept) {
  namespace fs = std::filesystem;
  qvtest::TempDir dir;
  const std::string target = dir.File("quilvane.cfg");
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
  auto make = [&](const std::string& name, bool aged) {
    qvtest::WriteBytes(dir.File(name), "x");
    if (aged) fs::last_write_time(dir.File(name), old);
  };
  make("quilvane.cfg", true);
  make("quilvane.cfg.tmp-a1B2c3", true);   // left by a save stopped before its rename
  make("quilvane.cfg.tmp-Zz9Yy8", false);  // just made: may be a save under way
  make("quilvane.cfg.tmp-locked", true);   // a writer holds it
  make("quilvane.cfg.backup", true);       // the user's own, six letters after a "."
  make("quilvane.cfg.a1B2c3", true);       // not marked as one of ours
  make("quilvane.cfg.tmp-12345", true);
  make("quilvane.cfg.tmp-abc-ef", true);
  make("other.cfg.tmp-a1B2c3", true);
  fs::create_symlink(dir.File("quilvane.cfg"), dir.File("quilvane.cfg.tmp-link00"));
  const int fd = ::open(dir.File("quilvane.cfg.tmp-locked").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  // flock locks belong to the open file: this one is held by "another writer".
  const int removed = qv::RemoveStaleTemporaryFiles(target);
  ::close(fd);
  EXPECT_EQ(removed, 1);
  EXPECT_FALSE(fs::exists(dir.File("quilvane.cfg.tmp-a1B2c3")));
  for (const char* kept : {"quilvane.cfg", "quilvane.cfg.tmp-Zz9Yy8", "quilvane.cfg.tmp-locked",
                           "quilvane.cfg.backup", "quilvane.cfg.a1B2c3", "quilvane.cfg.tmp-12345",
                           "quilvane.cfg.tmp-abc-ef", "other.cfg.tmp-a1B2c3"})
    EXPECT_TRUE(fs::exists(dir.File(kept))) << kept;
  EXPECT_TRUE(fs::is_symlink(dir.File("quilvane.cfg.tmp-link00")));
}

TEST(TextFile, SameFileComparesFilesNotNames) {
  namespace fs = std::filesystem;
  qvtest::TempDir dir;
  qvtest::WriteBytes(dir.File("a.txt"), "a");
  qvtest::WriteBytes(dir.File("b.txt"), "a");
  fs::create_hard_link(dir.File("a.txt"), dir.File("hard.txt"));
  fs::create_symlink(dir.File("a.txt"), dir.File("soft.txt"));
  EXPECT_TRUE(qv::SameFile(dir.File("a.txt"), dir.File("a.txt")));
  EXPECT_TRUE(qv::SameFile(dir.File("a.txt"), dir.Path() + "/./a.txt"));
  EXPECT_TRUE(qv::SameFile(dir.File("a.txt"), dir.File("hard.txt")));
  EXPECT_TRUE(qv::SameFile(dir.File("soft.txt"), dir.File("a.txt")));
  EXPECT_FALSE(qv::SameFile(dir.File("a.txt"), dir.File("b.txt")));
  EXPECT_FALSE(qv::SameFile(dir.File("a.txt"), dir.File("missing.txt")));
  EXPECT_FALSE(qv::SameFile(dir.File("missing.txt"), dir.File("missing.txt")));
}

}  // namespace

// Line-by-line 8-bit text files: terminators, byte round trips, failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "common/TestFiles.h"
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

}  // namespace

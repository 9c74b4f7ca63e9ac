// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule for files written: what a path leads to, the guard against
// writing over a file in use, and the writer's three ways (a replacement
// whole or not at all, an append cut back on failure, a stream as it is).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "common/TestFiles.h"
#include "platform/AtomicWrite.h"
#include "platform/LineReader.h"
#include "platform/OutputFile.h"
#include "platform/OutputTarget.h"

namespace {

namespace fs = std::filesystem;
using qv::OutputFile;
using qv::OutputKind;
using qv::OutputTarget;

// Resolves a path that is expected to be usable, for the tests that go on to open it. It returns a
// value, which rules out ASSERT, so after a failure the test carries on with whatever target was
// filled in.
OutputTarget Examine(const std::string& path, bool dash = false) {
  OutputTarget t;
  std::string error;
  EXPECT_TRUE(qv::ExamineOutput(path, t, &error, dash)) << path << ": " << error;
  return t;
}

TEST(OutputTarget, LinksAreFollowedToTheFileTheyLeadTo) {
  qvtest::TempDir dir;
  qvtest::WriteBytes(dir.File("real.txt"), "r");
  fs::create_directory(dir.File("sub"));
  // Read from the folder sub, "../real.txt" is the file beside sub; read from the working
  // directory it would lead somewhere else.
  fs::create_symlink("../real.txt", dir.File("sub/relative.txt"));  // relative to its folder
  fs::create_symlink(dir.File("sub/relative.txt"), dir.File("chain.txt"));
  fs::create_symlink(dir.File("new.txt"), dir.File("dangling.txt"));
  fs::create_symlink(dir.File("loop1"), dir.File("loop2"));
  fs::create_symlink(dir.File("loop2"), dir.File("loop1"));

  OutputTarget t = Examine(dir.File("chain.txt"));
  EXPECT_EQ(t.kind, OutputKind::Regular);
  // Compared as files, since a path put together from links may spell the same file differently,
  // for example with ".." in it.
  EXPECT_TRUE(qv::SameFile(t.file, dir.File("real.txt")));
  t = Examine(dir.File("dangling.txt"));
  EXPECT_EQ(t.kind, OutputKind::NewFile);
  // The new file belongs where the link points, so the link itself is not what gets created or
  // replaced.
  EXPECT_EQ(t.file, dir.File("new.txt"));
  EXPECT_EQ(Examine("/dev/null").kind, OutputKind::Stream);
  // Three names for descriptor 1. It counts as a stream even when the test's own output is
  // redirected into a regular file.
  for (const char* path : {"/dev/stdout", "/dev/fd/1", "/proc/self/fd/1"}) {
    t = Examine(path);
    EXPECT_EQ(t.descriptor, 1) << path;
    EXPECT_EQ(t.kind, OutputKind::Stream) << path;
  }
  EXPECT_EQ(Examine("-", true).descriptor, 1);
  EXPECT_EQ(Examine("-", true).Shown(), "standard output");
  EXPECT_EQ(Examine("-").kind, OutputKind::NewFile) << "a file named - where no dash means standard output";

  std::string error;
  EXPECT_FALSE(qv::ExamineOutput(dir.Path(), t, &error));
  EXPECT_EQ(error, "is a folder, not a file");
  // Each of the two links leads to the other, so following them has to end in a refusal, not go
  // round for ever.
  EXPECT_FALSE(qv::ExamineOutput(dir.File("loop1"), t, &error));
  EXPECT_FALSE(qv::ExamineOutput("", t, &error));
  EXPECT_FALSE(qv::ExamineOutput("/dev/fd/987", t, &error)) << "a descriptor that is not open";
}

TEST(OutputTarget, TheGuardComparesFilesNotNames) {
  qvtest::TempDir dir;
  const std::string in = dir.File("in.txt");
  qvtest::WriteBytes(in, "in");
  fs::create_hard_link(in, dir.File("hard.txt"));
  fs::create_symlink(in, dir.File("soft.txt"));
  // The missing file stands first on purpose: an entry that does not exist matches nothing and
  // must not end the search before the input is reached.
  const std::vector<qv::FileInUse> inUse = {{dir.File("missing.txt"), "the dictionary"}, {in, "the input"}};
  // The file itself, a hard link, a symbolic link and a detour through "." are four different
  // names for one file, so comparing the texts would catch only the first.
  for (const std::string& out : {in, dir.File("hard.txt"), dir.File("soft.txt"), dir.Path() + "/./in.txt"}) {
    OutputTarget t;
    std::string message;
    EXPECT_FALSE(qv::CheckOutput(out, inUse, t, message)) << out;
    // The message shows both paths as the caller gave them, not as they were resolved.
    EXPECT_EQ(message, "the output " + out + " is the input " + in + " (the same file); nothing was written");
  }
  OutputTarget t;
  std::string message;
  EXPECT_TRUE(qv::CheckOutput(dir.File("other.txt"), inUse, t, message)) << message;
}

TEST(OutputFile, AReplacementKeepsTheOldFilesPermissionsAndGoesThroughLinks) {
  qvtest::TempDir dir;
  const std::string real = dir.File("real.txt");
  qvtest::WriteBytes(real, "old");
  ::chmod(real.c_str(), 0640);
  fs::create_symlink(real, dir.File("link.txt"));
  // Renaming a finished file onto the link's own path would turn the link into a regular file and
  // leave real.txt old, so the replacement has to happen at the file the link leads to.
  ASSERT_TRUE(qv::WriteAllLinesAtomic(dir.File("link.txt"), {"new"}));
  EXPECT_TRUE(fs::is_symlink(dir.File("link.txt")));
  EXPECT_EQ(qvtest::ReadBytes(real), "new\r\n");
  struct stat st {};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  // The mask leaves out the file type bits, which stat returns in the same field.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(OutputFile, NothingIsInPlaceBeforeTheCommitAndADiscardLeavesTheOldFile) {
  qvtest::TempDir dir;
  const std::string path = dir.File("f.txt");
  qvtest::WriteBytes(path, "old");
  {
    OutputFile out;
    ASSERT_TRUE(out.Open(Examine(path), OutputFile::Mode::Replace)) << out.Error();
    ASSERT_TRUE(out.Write("new"));
    EXPECT_EQ(qvtest::ReadBytes(path), "old");
    // Gone away without a commit: discarded.
  }
  EXPECT_EQ(qvtest::ReadBytes(path), "old");
  // One entry, f.txt itself: the discarded writer has left no work file behind in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);

  // One writer, one file after another.
  OutputFile out;
  // A commit leaves the writer closed and ready for the next Open, so the second round needs no
  // new object.
  for (const char* text : {"one", "two"}) {
    ASSERT_TRUE(out.Open(Examine(path), OutputFile::Mode::Replace));
    ASSERT_TRUE(out.Write(text));
    ASSERT_TRUE(out.Commit()) << out.Error();
    EXPECT_EQ(qvtest::ReadBytes(path), text);
  }
  // An append taken back, and one to a new file taken back: as before.
  ASSERT_TRUE(out.Open(Examine(path), OutputFile::Mode::Append));
  ASSERT_TRUE(out.Write("more"));
  // An append goes into the file itself, so taking it back means cutting the file to its length at
  // opening, here the three bytes of "two". A file the append created is removed instead, as
  // made.txt shows.
  EXPECT_TRUE(out.Discard());
  EXPECT_EQ(qvtest::ReadBytes(path), "two");
  ASSERT_TRUE(out.Open(Examine(dir.File("made.txt")), OutputFile::Mode::Append));
  ASSERT_TRUE(out.Write("x"));
  EXPECT_TRUE(out.Discard());
  EXPECT_FALSE(fs::exists(dir.File("made.txt")));
}

TEST(OutputFile, AFifoIsAStreamWrittenOnlyWhileSomeoneReadsIt) {
  qvtest::TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const OutputTarget target = Examine(fifo);
  EXPECT_EQ(target.kind, OutputKind::Stream);
  OutputFile out;
  // A plain open of a FIFO for writing waits until a reader comes, and none does here; the time is
  // taken to show that Open gives its answer at once.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(out.Open(target, OutputFile::Mode::Replace));
  EXPECT_EQ(out.Error(), "nobody reads from this FIFO");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "no waiting";

  // A reader: the bytes go through, and the FIFO stays what it is.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  // With O_NONBLOCK the reading end opens although nobody writes yet. It must be open before the
  // write, and it keeps the bytes in the pipe after the writer has closed, so one thread can do
  // both in turn.
  ASSERT_GE(reader, 0);
  ASSERT_TRUE(qv::WriteAllLinesAtomic(fifo, {"through"}));
  char got[16] = {};
  // Seven letters and the CR LF that ends the line.
  EXPECT_EQ(::read(reader, got, sizeof got), 9);
  EXPECT_EQ(std::string(got, 9), "through\r\n");
  ::close(reader);
  // Putting a finished file in place by renaming would have replaced the FIFO with a regular file.
  EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(OutputFile, ANamedWriterWritesItsOwnFileUntilTheCommit) {
  qvtest::TempDir dir;
  const std::string path = dir.File("out.bin");
  qvtest::WriteBytes(path, "old");
  OutputFile out;
  // For code that takes a file name and writes the file on its own: it is handed WorkPath, and
  // Commit then brings what it wrote to the target.
  ASSERT_TRUE(out.OpenForNamedWriter(Examine(path))) << out.Error();
  // An ASSERT, because if the two paths were the same the next write would already destroy the old
  // file.
  ASSERT_NE(out.WorkPath(), path);
  qvtest::WriteBytes(out.WorkPath(), "written by name");
  EXPECT_EQ(qvtest::ReadBytes(path), "old");
  ASSERT_TRUE(out.Commit()) << out.Error();
  EXPECT_EQ(qvtest::ReadBytes(path), "written by name");
  EXPECT_FALSE(fs::exists(out.WorkPath()));

  // Into a stream: copied there at the commit.
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  // The work file is apart from the FIFO here too. The reader is opened first, since a FIFO nobody
  // reads from is refused.
  ASSERT_TRUE(out.OpenForNamedWriter(Examine(fifo))) << out.Error();
  qvtest::WriteBytes(out.WorkPath(), "pdf");
  ASSERT_TRUE(out.Commit()) << out.Error();
  char got[8] = {};
  EXPECT_EQ(::read(reader, got, sizeof got), 3);
  ::close(reader);
  EXPECT_FALSE(fs::exists(out.WorkPath()));
}

TEST(LineReader, FifosAndDevicesAreRefusedWithoutWaitingUnlessStreamsAreAskedFor) {
  qvtest::TempDir dir;
  const std::string fifo = dir.File("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for reading would wait for a writer, and /dev/zero would never reach an end, so
  // both have to be refused by their kind before anything is read.
  const auto start = std::chrono::steady_clock::now();
  qv::LineReader reader(fifo);
  EXPECT_FALSE(reader.IsOpen());
  EXPECT_EQ(reader.Error(), "is a FIFO, not a regular file");
  qv::LineReader device("/dev/zero");
  EXPECT_EQ(device.Error(), "is a device, not a regular file");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // Asked for, a stream is read (here a device that never ends).
  qv::LineReader stream("/dev/null", qv::LineReader::StreamOptions());
  ASSERT_TRUE(stream.IsOpen()) << stream.Error();
  std::string line;
  // /dev/null is at its end straight away: no line, but no failure either, just like an empty
  // file.
  EXPECT_FALSE(stream.ReadLine(line));
  EXPECT_FALSE(stream.Failed());
}

}  // namespace

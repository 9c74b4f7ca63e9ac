// SPDX-License-Identifier: GPL-3.0-or-later
// Where qvtool's commands write: never into a file they read (whatever name
// or link leads there), through a link to the file it leads to, into a
// device or FIFO as a stream, to standard output for "-", and on a full
// disk not at all rather than in part.
#include <gtest/gtest.h>

#include <QByteArray>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/Commands.h"
#include "common/Mounts.h"
#include "common/NoPrinters.h"
#include "common/TestFiles.h"

namespace {

namespace fs = std::filesystem;
using qvtest::CommandRun;
using qvtest::Quoted;
using qvtest::ReadBytes;

CommandRun Qvtool(const std::string& args) { return qvtest::RunCommand(QV_BIN_DIR "/qvtool " + args); }

// The files a command reads, in a scratch folder: a puzzle file, the
// meanings and the dictionary.
struct Inputs {
  qvtest::TempDir dir;
  std::string puzzles = dir.File("puzzles.txt");
  std::string meanings = dir.File("mean3456.txt");
  std::string dict = dir.File("english3.txt");
  Inputs() {
    qvtest::WriteLines(puzzles, qvtest::ShippedPuzzles(3));
    fs::copy_file(QV_BIN_DIR "/mean3456.txt", meanings);
    fs::copy_file(QV_BIN_DIR "/english3.txt", dict);
  }
};

// A writing command: its arguments for an output, what it writes there
// ("%PDF" at the start of a PDF, say) and a piece of its report.
struct Command {
  std::string name;
  std::function<std::string(const Inputs&, const std::string& out)> args;
  std::string startsWith;
  std::string report;
};

std::vector<Command> WritingCommands() {
  return {
      {"check", [](const Inputs& in, const std::string& out) { return "check " + Quoted(in.puzzles) + " " + Quoted(out); },
       "22;", "3 records, 3 valid"},
      {"generate",
       [](const Inputs& in, const std::string& out) {
         return "generate --size 7 --seed 5 --jobs 1 --dict " + Quoted(in.dict) + " --meanings " + Quoted(in.meanings) +
                " --out " + Quoted(out);
       },
       "7;", "seed 5"},
      {"print", [](const Inputs& in, const std::string& out) { return "print " + Quoted(in.puzzles) + " --pdf " + Quoted(out); },
       "%PDF", "3 pages"},
      {"picture",
       [](const Inputs& in, const std::string& out) { return "picture " + Quoted(in.puzzles) + " 2 --png " + Quoted(out); },
       "\x89PNG", "pixels"},
      {"clues",
       [](const Inputs& in, const std::string& out) {
         return "clues " + Quoted(in.puzzles) + " 1 --meanings " + Quoted(in.meanings) + " --out " + Quoted(out);
       },
       " Quilvane", "the clues of puzzle 1"},
      {"html",
       [](const Inputs& in, const std::string& out) {
         return "html " + Quoted(in.puzzles) + " 1 --meanings " + Quoted(in.meanings) + " --out " + Quoted(out);
       },
       "<!DOCTYPE html>", "1 page"},
  };
}

class QvtoolOutput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { qvtest::HideInstalledPrinters(); }
};

// Every writing command against every file it reads, by its own name,
// another name for it, a hard link and a symbolic link: refused, and the
// file byte for byte as it was.
TEST_F(QvtoolOutput, NoCommandWritesIntoAFileItReads) {
  for (const Command& c : WritingCommands()) {
    SCOPED_TRACE(c.name);
    Inputs in;
    std::vector<std::pair<std::string, std::string>> read = {{in.puzzles, "the input"}};
    if (c.name == "generate") read = {{in.dict, "the dictionary"}, {in.meanings, "the meanings file"}};
    if (c.name == "clues" || c.name == "html") read.push_back({in.meanings, "the meanings file"});
    for (const auto& [file, role] : read) {
      const std::string before = ReadBytes(file);
      fs::create_hard_link(file, file + ".hard");
      fs::create_symlink(file, file + ".soft");
      for (const std::string& out : {file, in.dir.Path() + "/./" + fs::path(file).filename().string(), file + ".hard",
                                     file + ".soft"}) {
        const CommandRun run = Qvtool(c.args(in, out));
        EXPECT_EQ(run.status, 2) << out << "\n" << run.out;
        EXPECT_NE(run.out.find("is " + role + " " + file), std::string::npos) << run.out;
        EXPECT_EQ(ReadBytes(file), before) << out;
        EXPECT_TRUE(fs::is_symlink(file + ".soft"));
      }
      fs::remove(file + ".hard");
      fs::remove(file + ".soft");
    }
  }
}

// An output that is a link is written through it: the file it leads to
// gets the output (also a file that is not there yet), the link stays a
// link; "-" is standard output, with the command's report on standard
// error; a device is written as it is and stays a device.
TEST_F(QvtoolOutput, LinksStreamsAndDevicesAreWrittenAsWhatTheyAre) {
  for (const Command& c : WritingCommands()) {
    SCOPED_TRACE(c.name);
    Inputs in;
    const std::string target = in.dir.File("target.out");
    const std::string link = in.dir.File("link.out");
    fs::create_symlink(target, link);  // nothing there yet
    CommandRun run = Qvtool(c.args(in, link));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(target).rfind(c.startsWith, 0), 0u) << "written through the link";
    const std::string first = ReadBytes(target);
    run = Qvtool(c.args(in, link));  // and once more, over what is there
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_GE(ReadBytes(target).size(), first.size());

    const std::string out = in.dir.File("stdout.bin"), err = in.dir.File("stderr.txt");
    run = qvtest::RunCommand("sh -c " + Quoted(QV_BIN_DIR "/qvtool " + c.args(in, "-") + " >" + out + " 2>" + err));
    EXPECT_EQ(run.status, 0) << ReadBytes(err);
    EXPECT_EQ(ReadBytes(out).rfind(c.startsWith, 0), 0u) << "the output alone on standard output";
    EXPECT_EQ(ReadBytes(out).find(c.report), std::string::npos);
    EXPECT_NE(ReadBytes(err).find(c.report), std::string::npos) << ReadBytes(err);

    run = Qvtool(c.args(in, "/dev/null"));
    EXPECT_EQ(run.status, 0) << run.out;
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode)) << "/dev/null is still the device";
  }
}

// A FIFO nobody reads is reported at once, with nothing lost waiting; one
// that is read gets the output, and stays a FIFO.
TEST_F(QvtoolOutput, AFifoIsWrittenOnlyWhenSomeoneReadsIt) {
  for (const Command& c : WritingCommands()) {
    SCOPED_TRACE(c.name);
    Inputs in;
    const std::string fifo = in.dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    CommandRun run = qvtest::RunCommand("timeout 60 " QV_BIN_DIR "/qvtool " + c.args(in, fifo));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("nobody reads from this FIFO"), std::string::npos) << run.out;

    const std::string got = in.dir.File("got.bin");
    run = qvtest::RunCommand("sh -c " + Quoted("cat " + fifo + " >" + got + " & timeout 60 " QV_BIN_DIR "/qvtool " +
                                               c.args(in, fifo) + "; s=$?; wait; exit $s"));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(ReadBytes(got).rfind(c.startsWith, 0), 0u);
    struct stat st {};
    ASSERT_EQ(::stat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
  }
}

// A full disk (a small tmpfs filled up, or where nothing can be mounted a
// file size limit): an older output stays whole, and no new one is left
// behind, part-written or empty.
TEST_F(QvtoolOutput, AFullDiskLeavesTheOldOutputWholeAndNoNewOne) {
  for (const Command& c : WritingCommands()) {
    // A few kilobytes at most: written by the same writer as the picture.
    if (c.name == "clues" || c.name == "html") continue;
    SCOPED_TRACE(c.name);
    Inputs in;
    const std::string folder = in.dir.File("disk");
    fs::create_directory(folder);
    const std::string old = folder + "/old.out", fresh = folder + "/fresh.out";
    const size_t block = qvtest::SmallFileSystem::kBlock;
    qvtest::SmallFileSystem disk(folder, 64 * block);
    // An old output that ends 100 bytes before its last block is full.
    const std::string oldBytes = std::string(block - 102, 'o') + "\r\n";
    qvtest::WriteBytes(old, oldBytes);
    auto limit = qvtest::FillUpOrLimit(disk, static_cast<off_t>(oldBytes.size() + 100));
    const CommandRun toOld = Qvtool(c.args(in, old));
    const CommandRun toFresh = Qvtool(c.args(in, fresh));
    limit.reset();
    EXPECT_EQ(toOld.status, 1) << toOld.out;
    EXPECT_EQ(toFresh.status, 1) << toFresh.out;
    EXPECT_EQ(ReadBytes(old), oldBytes);
    EXPECT_FALSE(fs::exists(fresh));
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "old.out" || name == "filler") << "left behind: " << name;
    }
  }
}

TEST_F(QvtoolOutput, MalformedRangesAndRepeatedOptionsAreUsageErrors) {
  Inputs in;
  const std::string f = Quoted(in.puzzles);
  const std::string pdf = Quoted(in.dir.File("x.pdf")), png = Quoted(in.dir.File("x.png"));
  const std::string txt = Quoted(in.dir.File("x.txt"));
  const std::pair<std::string, std::string> cases[] = {
      {"print " + f + " --range 1-3-5 --pdf " + pdf, "--range needs two whole numbers A-B, not 1-3-5"},
      {"print " + f + " --range 1- --pdf " + pdf, "--range needs two whole numbers"},
      {"print " + f + " --range -3 --pdf " + pdf, "--range needs two whole numbers"},
      {"print " + f + " --range 2 --pdf " + pdf, "--range needs two whole numbers"},
      {"print " + f + " --range 1.5-2 --pdf " + pdf, "--range needs two whole numbers"},
      {"print " + f + " --pdf " + pdf + " --pdf " + pdf, "--pdf is given twice"},
      {"print " + f + " --range 1-2 --range 2-3 --pdf " + pdf, "--range is given twice"},
      {"picture " + f + " 1 --solution --solution --png " + png, "--solution is given twice"},
      {"clues " + f + " 1 --out " + txt + " --out " + txt, "--out is given twice"},
      {"generate --size 7 --count 2 --count 3", "--count is given twice"},
      {"build-data --jobs 1 --jobs 2", "--jobs is given twice"},
  };
  for (const auto& [args, message] : cases) {
    const CommandRun run = Qvtool(args);
    EXPECT_EQ(run.status, 2) << args << "\n" << run.out;
    EXPECT_NE(run.out.find(message), std::string::npos) << args << "\n" << run.out;
  }
  EXPECT_FALSE(fs::exists(in.dir.File("x.pdf")));
  // A range with blanks around its numbers is still a range.
  EXPECT_EQ(Qvtool("print " + f + " --range ' 2 - 3 ' --pdf " + pdf).status, 0);
}

TEST_F(QvtoolOutput, CluesRefuseAFileThatIsNoMeaningsFile) {
  Inputs in;
  for (const std::string& notMeanings : {in.dict, in.puzzles}) {
    const CommandRun run = Qvtool("clues " + Quoted(in.puzzles) + " 1 --meanings " + Quoted(notMeanings) +
                                  " --out " + Quoted(in.dir.File("c.txt")));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find(notMeanings + " is not a meanings file"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(in.dir.File("c.txt")));
  }
}

// A zero byte in the grid (a cell would vanish), an accented or a small
// letter: no valid record, and not written out.
TEST_F(QvtoolOutput, CheckCallsRecordsWithForeignBytesInvalid) {
  Inputs in;
  std::vector<std::string> lines = qvtest::ShippedPuzzles(1);
  const std::string sound = lines[0];
  const size_t gridLetter = sound.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", sound.find(';'));
  const size_t wordLetter = sound.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", sound.find(';', sound.find(';') + 1));
  for (const char bad : {'\0', '\xC4', 'a'})
    for (const size_t at : {gridLetter, wordLetter}) {
      std::string spoiled = sound;
      spoiled[at] = bad;
      lines.push_back(spoiled);
    }
  qvtest::WriteLines(in.puzzles, lines);
  const CommandRun run = Qvtool("check " + Quoted(in.puzzles) + " " + Quoted(in.dir.File("out.txt")));
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("7 records, 1 valid, 6 invalid"), std::string::npos) << run.out;
  for (int line = 2; line <= 7; ++line)
    EXPECT_NE(run.out.find("line " + std::to_string(line) + ": not a valid puzzle record"), std::string::npos);
  EXPECT_EQ(ReadBytes(in.dir.File("out.txt")), sound + "\r\n");
}

}  // namespace

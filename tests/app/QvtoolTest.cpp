// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line companion run as a real program: its output, the files
// it writes and its exit status.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/wait.h>

#include "common/Commands.h"
#include "common/Mounts.h"
#include "common/TestFiles.h"
#include "common/UserHome.h"
#include "creation/BatchCreation.h"
#include "files/PuzzleFiles.h"
#include "platform/TextFile.h"
#include "platform/Version.h"

namespace {

using ToolRun = qvtest::CommandRun;
using qvtest::Quoted;

// Runs qvtool through a shell and judges it by its exit status, the text it printed and the files
// it left. Qvtool hands its argument on as shell text, so paths go through Quoted first. The
// captured text includes standard error; tests that want standard output alone discard the other
// stream inside braces. Inputs are mostly puzzles from Shipped, altered in a scratch folder made
// within the test, so no test leans on another's files. Records the tool writes are often fed back
// to its check command. Status 1 means a failure or invalid records, 2 bad usage, which includes
// naming an input as the output.
ToolRun Qvtool(const std::string& args) { return qvtest::RunCommand(QV_BIN_DIR "/qvtool " + args); }

// The first n shipped puzzles.
std::vector<std::string> Shipped(int n) {
  // Fewer than n lines come back when the file ends first. The size is tested before the read, so
  // nothing past the nth line is consumed.
  std::vector<std::string> lines;
  qv::LineReader reader(QV_BIN_DIR "/puzzles.txt");
  std::string line;
  while (static_cast<int>(lines.size()) < n && reader.ReadLine(line)) lines.push_back(line);
  return lines;
}

TEST(Qvtool, CheckRewritesSoundRecordsAndNamesTheOthers) {
  qvtest::TempDir dir;
  std::vector<std::string> lines = Shipped(3);
  lines.insert(lines.begin() + 1, "7;not;a;record");
  // 1 << 20 is 1048576 bytes, exactly the longest line the reader takes, so this one is turned
  // down as a record and not for its length.
  lines.push_back(std::string(1 << 20, 'x'));
  qvtest::WriteLines(dir.File("in.txt"), lines);
  ToolRun run = Qvtool("check " + Quoted(dir.File("in.txt")) + " " + Quoted(dir.File("out.txt")));
  // One bad record is enough for status 1, though the sound ones are still written out.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("line 2: not a valid puzzle record"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("line 5: not a valid puzzle record"), std::string::npos);
  EXPECT_NE(run.out.find("5 records, 3 valid, 2 invalid"), std::string::npos);
  std::vector<std::string> out;
  ASSERT_TRUE(qv::ReadAllLines(dir.File("out.txt"), out));
  EXPECT_EQ(out, Shipped(3));  // the shipped file is already in the written form

  // The written file goes in as input: a second pass must find nothing to object to, and only then
  // is the status 0.
  run = Qvtool("check " + Quoted(dir.File("out.txt")) + " " + Quoted(dir.File("again.txt")));
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("3 records, 3 valid, 0 invalid"), std::string::npos);
}

// A file problem is a failure (1) said in words of its own; bad usage is 2.
TEST(Qvtool, UnreadableInputOrUnwritableOutputExitsOneAndSaysWhy) {
  qvtest::TempDir dir;
  qvtest::WriteLines(dir.File("in.txt"), Shipped(1));
  ToolRun missing = Qvtool("check " + Quoted(dir.File("none.txt")) + " " + Quoted(dir.File("o.txt")));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.out.find(dir.File("none.txt") + " does not exist"), std::string::npos) << missing.out;
  ToolRun folder = Qvtool("check " + Quoted(dir.Path()) + " " + Quoted(dir.File("o.txt")));
  EXPECT_EQ(folder.status, 1);
  EXPECT_NE(folder.out.find(dir.Path() + " is a folder, not a file"), std::string::npos) << folder.out;
  // in.txt is a plain file, so a path that treats it as a folder cannot be opened by any user,
  // root included; a test by permissions would not hold for root.
  ToolRun unwritable =
      Qvtool("check " + Quoted(dir.File("in.txt")) + " " + Quoted(dir.File("in.txt/o.txt")));
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.out.find("cannot write"), std::string::npos) << unwritable.out;
  EXPECT_EQ(Qvtool("nonsense").status, 2);
  EXPECT_EQ(Qvtool("check " + Quoted(dir.File("in.txt"))).status, 2) << "an argument missing";
}

// Help on standard output with status 0, for the tool and each command, in
// every spelling; the command list and each command's help from one table.
TEST(Qvtool, HelpForTheToolAndEachCommand) {
  for (const char* ask : {"--help", "-h", "help"}) {
    // With standard error dropped inside the braces, run.out holds standard output alone, so help
    // sent to the wrong stream shows up as an empty text.
    const ToolRun run = qvtest::RunCommand("{ " QV_BIN_DIR "/qvtool " + std::string(ask) + " 2>/dev/null; }");
    EXPECT_EQ(run.status, 0) << ask;
    // rfind with position 0 can match only at the start, so this asks for a prefix: nothing may be
    // printed ahead of the usage line.
    EXPECT_EQ(run.out.rfind("Usage: qvtool COMMAND", 0), 0u) << ask << ": " << run.out;
    for (const char* command : {"check", "generate", "batch", "shuffle", "build-data", "print", "picture", "clues"})
      EXPECT_NE(run.out.find("\n  " + std::string(command) + " "), std::string::npos) << command;
  }
  // Arguments paired with a piece of text the help must hold. print is asked in all three
  // spellings; the generate entry shows that --help also counts after other options.
  const std::pair<std::string, std::string> commands[] = {
      {"print --help", "--range A-B"},     {"print -h", "--pdf OUT.pdf"},
      {"help print", "--pdf OUT.pdf"},     {"generate --size 7 --help", "--seed S"},
      {"check --help", "check IN OUT"},    {"picture --help", "--solution"},
      {"clues --help", "--meanings FILE"}, {"build-data --help", "--count-per-size N"},
      {"batch --help", "puz-18sepsize17D.txt"}, {"shuffle --help", "-noduprandom.txt"},
  };
  for (const auto& [args, names] : commands) {
    const ToolRun run = qvtest::RunCommand("{ " QV_BIN_DIR "/qvtool " + args + " 2>/dev/null; }");
    EXPECT_EQ(run.status, 0) << args;
    EXPECT_EQ(run.out.rfind("Usage: qvtool ", 0), 0u) << args << ": " << run.out;
    EXPECT_NE(run.out.find(names), std::string::npos) << args << ": " << run.out;
  }
  // Bad usage goes to standard error, with status 2.
  for (const char* bad : {"", "frobnicate", "help frobnicate", "--frob"}) {
    const ToolRun run = qvtest::RunCommand("{ " QV_BIN_DIR "/qvtool " + std::string(bad) + " 2>/dev/null; }");
    EXPECT_EQ(run.status, 2) << bad;
    EXPECT_EQ(run.out, "") << bad;
  }
}

TEST(Qvtool, VersionPrintsTheProjectVersion) {
  ToolRun run = qvtest::RunCommand("{ " QV_BIN_DIR "/qvtool --version 2>/dev/null; }");
  EXPECT_EQ(run.status, 0);
  // The whole output is compared, so an extra word or a missing line end fails too.
  EXPECT_EQ(run.out, std::string("qvtool ") + qv::kVersion + "\n");
  // The usage names the option.
  EXPECT_NE(Qvtool("").out.find("qvtool --version"), std::string::npos);
}

TEST(Qvtool, ShuffleReportsTheCopyAndItsCounts) {
  qvtest::TempDir dir;
  std::vector<std::string> lines = Shipped(4);
  // A repeat of the first line: five lines read, one of them a duplicate, hence four kept and one
  // dropped.
  lines.push_back(lines[0]);
  qvtest::WriteLines(dir.File("p.txt"), lines);
  ToolRun run = Qvtool("shuffle " + Quoted(dir.File("p.txt")));
  EXPECT_EQ(run.status, 0) << run.out;
  // The copy is named after its input and put in the same folder: p.txt gives p-noduprandom.txt.
  EXPECT_NE(run.out.find(dir.File("p-noduprandom.txt")), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("read 5, kept 4, dropped 1"), std::string::npos) << run.out;
  const ToolRun gone = Qvtool("shuffle " + Quoted(dir.File("gone.txt")));
  EXPECT_EQ(gone.status, 1);
  EXPECT_NE(gone.out.find(dir.File("gone.txt") + " does not exist"), std::string::npos) << gone.out;
  EXPECT_EQ(Qvtool("shuffle " + Quoted(dir.Path())).status, 1);
}

// The batch appends its puzzles beside the program, or in the user's data
// folder when the program's folder is read-only; it reads its word data from
// the program's folder either way.
TEST(Qvtool, BatchWritesBesideItselfOrInTheUsersDataFolder) {
  namespace fs = std::filesystem;
  for (const bool readOnly : {false, true}) {
    SCOPED_TRACE(readOnly ? "read-only program folder" : "writable program folder");
    qvtest::TempDir dir;
    const std::string app = dir.File("app");
    fs::create_directory(app);
    // The word data has to lie beside the copied program, because the batch looks for it in the
    // folder it runs from.
    for (const char* name : {"qvtool", "english3.txt", "mean3456.txt"})
      fs::copy_file(QV_BIN_DIR "/" + std::string(name), app + "/" + name, fs::copy_options::copy_symlinks);
    qvtest::UserHome home(dir.File("home"));
    // Declared after dir and therefore destroyed before it, while the scratch folder still exists.
    std::unique_ptr<qvtest::ReadOnlyFolder> locked;
    if (readOnly) {
      locked = std::make_unique<qvtest::ReadOnlyFolder>(app);
      // The skip leaves the whole test, not just this round; the writable case comes first in the
      // loop, so it has been checked by then.
      if (!locked->Ok()) GTEST_SKIP() << "no read-only folder here: " << locked->Why();
    }
    const ToolRun run = qvtest::RunCommand(Quoted(app + "/qvtool") + " batch");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("done"), std::string::npos) << run.out;
    // DataFolder() is joined to the file name with no separator, so it must end in a slash, as app
    // + "/" does.
    const std::string out = (readOnly ? home.DataFolder() : app + "/") + "puz-18sepsize17D.txt";
    EXPECT_EQ(qv::CountPuzzles(out), qv::kBatchPuzzleCount) << out;
    // Checks both directions: the data folder must appear in the read-only round and must not even
    // be created in the writable one.
    EXPECT_EQ(fs::exists(home.DataFolder()), readOnly) << "the home is used only when it must be";
  }
}

TEST(Qvtool, GenerateWritesSoundRecordsOfTheSize) {
  qvtest::TempDir dir;
  ToolRun run = Qvtool("generate --size 10 --count 3 --seed 7 --jobs 2 --out " +
                   Quoted(dir.File("g.txt")));
  ASSERT_EQ(run.status, 0) << run.out;
  std::vector<std::string> lines;
  ASSERT_TRUE(qv::ReadAllLines(dir.File("g.txt"), lines));
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& l : lines) EXPECT_EQ(l.substr(0, 3), "10;");
  ToolRun check = Qvtool("check " + Quoted(dir.File("g.txt")) + " " + Quoted(dir.File("c.txt")));
  EXPECT_EQ(check.status, 0) << check.out;
  // A size that is not offered is bad usage, not a failed generation.
  EXPECT_EQ(Qvtool("generate --size 12").status, 2);
}

TEST(Qvtool, CheckNamesAnOverLongLineAndCarriesOn) {
  qvtest::TempDir dir;
  std::vector<std::string> lines = Shipped(2);
  // One byte over the limit, which brings the message about length instead of the plain one. The
  // reader must then find the start of the next line, or the third record would be lost from the
  // counts.
  lines.insert(lines.begin() + 1, std::string(qv::kMaxLineLength + 1, '7'));
  qvtest::WriteLines(dir.File("in.txt"), lines);
  ToolRun run = Qvtool("check " + Quoted(dir.File("in.txt")) + " " + Quoted(dir.File("out.txt")));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("line 2 is longer than 1048576 bytes: not a valid puzzle record"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("3 records, 2 valid, 1 invalid"), std::string::npos) << run.out;
  std::vector<std::string> out;
  ASSERT_TRUE(qv::ReadAllLines(dir.File("out.txt"), out));
  EXPECT_EQ(out, Shipped(2));
}

TEST(Qvtool, AnEndlessStreamEndsWithMemoryToSpare) {
  qvtest::TempDir dir;
  // Its peak memory measured by a small helper beside this test program:
  // anything made from this (large) process would count its size too.
  const std::string maxrss =
      (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "qv_maxrss").string();
  // /dev/zero never sends a line end, so the reader has to give up by itself, after 268435456
  // bytes, which is 256 times the longest line allowed.
  std::string command = "cat /dev/zero | " + Quoted(maxrss) + " " QV_BIN_DIR "/qvtool check /dev/stdin " +
                        Quoted(dir.File("o.txt"));
#ifndef __SANITIZE_ADDRESS__
  // Should the reader ever keep the stream again, it fails here rather than
  // taking the machine's memory (the address sanitizer needs its own).
  command = "ulimit -v 1000000; " + command;
#endif
  // The whole pipeline is one argument of sh -c, so the time limit covers it all, and a ulimit put
  // in front applies to both sides of the pipe.
  ToolRun run = qvtest::RunCommand("timeout 120 sh -c " + Quoted(command));
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("line 1 is longer than 1048576 bytes and has no line end in its first 268435456 "
                         "bytes: not a text file"),
            std::string::npos)
      << run.out;
  // "maxrss " is seven characters long, so the number starts at at + 7, and stol stops at the
  // first character that is no digit. The bound of 102400 kB is well below the 256 MiB read, so a
  // reader that kept the stream would fail here.
  const size_t at = run.out.find("maxrss ");
  ASSERT_NE(at, std::string::npos) << run.out;
  EXPECT_LT(std::stol(run.out.substr(at + 7)), 100 * 1024) << "kB at most";
}

TEST(Qvtool, CommandsRefuseToWriteIntoTheirOwnInput) {
  namespace fs = std::filesystem;
  qvtest::TempDir dir;
  const std::string in = dir.File("in.txt");
  qvtest::WriteLines(in, Shipped(2));
  const std::string before = qvtest::ReadBytes(in);
  fs::create_hard_link(in, dir.File("hard.txt"));
  fs::create_symlink(in, dir.File("soft.txt"));
  // Four ways to reach one file. Comparing the names as text would catch only the first; the links
  // and the "/./" path need the files themselves compared.
  for (const std::string& out : {in, dir.File("hard.txt"), dir.File("soft.txt"), dir.Path() + "/./in.txt"}) {
    ToolRun run = Qvtool("check " + Quoted(in) + " " + Quoted(out));
    EXPECT_EQ(run.status, 2) << out;
    EXPECT_NE(run.out.find("is the input"), std::string::npos) << run.out;
  }
  EXPECT_EQ(qvtest::ReadBytes(in), before);

  // The dictionary as the output, named or through standard output.
  const std::string dict = dir.File("dict.txt");
  fs::copy_file(QV_BIN_DIR "/english3.txt", dict);
  const std::string words = qvtest::ReadBytes(dict);
  const std::string args = "generate --size 7 --seed 1 --dict " + Quoted(dict);
  EXPECT_EQ(Qvtool(args + " --out " + Quoted(dict)).status, 2);
  // No output path is given here, so the tool has to recognise the dictionary behind its open
  // standard output. It must be >> and not >: the shell would empty the file for > before the tool
  // started, and the comparison below would fail whatever the tool did.
  EXPECT_EQ(qvtest::RunCommand("sh -c " + Quoted(QV_BIN_DIR "/qvtool " + args + " >>" + dict)).status, 2);
  EXPECT_EQ(qvtest::ReadBytes(dict), words);
}

TEST(Qvtool, DictionaryLinesPuzzleFilesCannotHoldAreSkippedAndPuzzlesStaySound) {
  // Beside every shipped word, copies with a character of the record
  // format or a control character in place of a letter: plenty of them
  // would be placed if they were taken.
  std::vector<std::string> words, dict;
  ASSERT_TRUE(qv::ReadAllLines(QV_BIN_DIR "/english3.txt", words));
  long spoiled = 0;
  for (const auto& w : words) {
    dict.push_back(w);
    for (const char bad : {';', '.', '#', '\x01'}) {
      std::string copy = w;
      // The middle byte is replaced and the length kept, so CAT becomes C;T and would still fit
      // wherever the sound word does.
      copy[copy.size() / 2] = bad;
      dict.push_back(copy);
      ++spoiled;
    }
  }
  qvtest::TempDir dir;
  qvtest::WriteLines(dir.File("d.txt"), dict);
  for (const char* size : {"7", "22"}) {
    const std::string out = dir.File(std::string("g") + size + ".txt");
    ToolRun run = Qvtool(std::string("generate --size ") + size + " --count 5 --seed 3 --dict " +
                         Quoted(dir.File("d.txt")) + " --out " + Quoted(out));
    ASSERT_EQ(run.status, 0) << run.out;
    // The count must match exactly, four for each shipped word: a higher one would mean sound
    // words were dropped, a lower one that spoiled copies got in.
    EXPECT_NE(run.out.find("Dictionary read, " + std::to_string(spoiled) + " lines skipped"),
              std::string::npos)
        << run.out;
    // A ; or . taken into a word would upset the fields of the record, so reading the puzzles back
    // shows whether one slipped through.
    ToolRun check = Qvtool("check " + Quoted(out) + " " + Quoted(dir.File("c.txt")));
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_NE(check.out.find("5 records, 5 valid, 0 invalid"), std::string::npos) << check.out;
  }
}

}  // namespace

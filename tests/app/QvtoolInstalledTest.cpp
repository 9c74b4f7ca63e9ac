// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool installed as Debian lays it out: the program in <prefix>/games,
// the game's data in <prefix>/share/quilvane, which it reads and never
// writes; what it writes goes to the user's data folder, root's too. And
// its messages: progress in plain lines off a terminal, none of Qt's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Commands.h"
#include "common/TestFiles.h"
#include "common/UserHome.h"
#include "creation/BatchCreation.h"
#include "files/PuzzleFiles.h"
#include "platform/TextFile.h"

namespace {

namespace fs = std::filesystem;
using qvtest::CommandRun;
using qvtest::Quoted;

class QvtoolInstalledTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Games());
    fs::create_directories(Data());
    fs::copy_file(QV_BIN_DIR "/qvtool", Games() + "qvtool");
    for (const char* name : {"english3.txt", "mean3456.txt"})
      fs::copy_file(QV_BIN_DIR "/" + std::string(name), Data() + name);
    std::vector<std::string> lines;
    qv::LineReader reader(QV_BIN_DIR "/puzzles.txt");
    std::string line;
    while (lines.size() < 4 && reader.ReadLine(line)) lines.push_back(line);
    lines.push_back(lines.front());  // a repeat for the shuffle to drop
    qvtest::WriteLines(Data() + "puzzles.txt", lines);
  }
  std::string Games() const { return dir.File("usr/games") + "/"; }
  std::string Data() const { return dir.File("usr/share/quilvane") + "/"; }
  // The installed qvtool, run from an unrelated folder.
  CommandRun Run(const std::string& args) {
    return qvtest::RunCommand("cd " + Quoted(dir.File("elsewhere")) + " && env -u XDG_RUNTIME_DIR " +
                              Quoted(Games() + "qvtool") + " " + args);
  }
  std::vector<std::string> DataFiles() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(Data())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  qvtest::TempDir dir;
  qvtest::UserHome home{dir.File("home")};
  bool made_ = fs::create_directories(dir.File("elsewhere"));
};

TEST_F(QvtoolInstalledTest, ReadsTheInstalledDataAndWritesOnlyIntoTheUsersFolder) {
  const std::vector<std::string> shipped = DataFiles();
  // The game's dictionary and clues, found from the program's own place.
  const std::string out = dir.File("made.txt");
  CommandRun run = Run("generate --size 7 --count 2 --seed 5 --out " + Quoted(out));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(qv::CountPuzzles(out), 2);

  // The shuffled copy of the game's own puzzles, in the user's data folder,
  // though this process may write the data folder itself.
  run = Run("shuffle " + Quoted(Data() + "puzzles.txt"));
  ASSERT_EQ(run.status, 0) << run.out;
  const std::string copy = home.DataFolder() + "puzzles-noduprandom.txt";
  EXPECT_NE(run.out.find(copy), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("read 5, kept 4, dropped 1"), std::string::npos) << run.out;
  EXPECT_EQ(qv::CountPuzzles(copy), 4);
  // A file of the user's own: the copy beside it, as always.
  std::vector<std::string> made;
  ASSERT_TRUE(qv::ReadAllLines(out, made));
  qvtest::WriteLines(dir.File("elsewhere/mine.txt"), made);
  ASSERT_EQ(Run("shuffle mine.txt").status, 0);
  EXPECT_TRUE(fs::exists(dir.File("elsewhere/mine-noduprandom.txt")));

  run = Run("batch");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(qv::CountPuzzles(qv::BatchOutputFile(home.DataFolder())), qv::kBatchPuzzleCount);

  // build-data does not write over the installed data unasked.
  run = Run("build-data");
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find("--out DIR is needed"), std::string::npos) << run.out;
  EXPECT_EQ(DataFiles(), shipped);
}

TEST_F(QvtoolInstalledTest, ProgressIsPlainLinesOffATerminalAndQtSaysNothing) {
  // Standard error is a pipe here: no carriage returns, whole lines.
  CommandRun run = Run("generate --size 7 --count 3 --seed 1 --jobs 1 --out " + Quoted(dir.File("g.txt")));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.find('\r'), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("made 3 of 3 puzzles\n"), std::string::npos) << run.out;
  // Drawing commands start Qt's window system, which warns about a missing
  // runtime folder (as for root); none of that in the command's output.
  run = Run("picture " + Quoted(dir.File("g.txt")) + " 1 --png " + Quoted(dir.File("p.png")));
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.rfind(dir.File("p.png") + ": ", 0), 0u) << "its own report alone: " << run.out;
  EXPECT_EQ(run.out.find("XDG_RUNTIME_DIR"), std::string::npos) << run.out;
}

}  // namespace

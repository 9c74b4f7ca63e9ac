// SPDX-License-Identifier: GPL-3.0-or-later
// qvtool build-data run as a real program from a folder of its own: it
// reads the lists of words to leave out from wordlists/ beside itself (or
// where it is told), never from a source tree, and says which one is
// missing or malformed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Commands.h"
#include "common/TestFiles.h"
#include "platform/TextFile.h"

namespace {

namespace fs = std::filesystem;
using qvtest::Quoted;

const char* const kLists[] = {"offensive-words.txt", "naughty-words-en.txt", "word-decisions.txt"};

// A copy of qvtool in a folder of its own, with the lists beside it or not.
class BuildData : public ::testing::Test {
 protected:
  void SetUp() override {
    app_ = dir_.File("app");
    fs::create_directory(app_);
    fs::copy_file(QV_BIN_DIR "/qvtool", app_ + "/qvtool");
  }

  void CopyLists(size_t count) {
    fs::create_directories(app_ + "/wordlists");
    for (size_t i = 0; i < count; ++i)
      fs::copy_file(std::string(QV_BIN_DIR "/wordlists/") + kLists[i], app_ + "/wordlists/" + kLists[i]);
  }

  qvtest::CommandRun Run(const std::string& args = "") const {
    return qvtest::RunCommand(Quoted(app_ + "/qvtool") + " build-data --count-per-size 0 --out " +
                              Quoted(dir_.File("out")) + args);
  }

  qvtest::TempDir dir_;
  std::string app_;
};

TEST_F(BuildData, AMissingListIsNamedWithTheOptionThatNamesAnother) {
  const struct {
    size_t listsBeside;
    const char* what;
    const char* option;
  } cases[] = {
      {0, "own list of offensive words", "--offensive FILE"},
      {1, "public list of offensive words", "--public-list FILE"},
      {2, "decision table", "--decisions FILE"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.listsBeside > 0) {
      fs::remove_all(app_ + "/wordlists");
      CopyLists(c.listsBeside);
    }
    const qvtest::CommandRun run = Run();
    EXPECT_EQ(run.status, 1) << run.out;  // a missing file: a failure
    EXPECT_NE(run.out.find(std::string(c.what) + " " + app_ + "/wordlists/" + kLists[c.listsBeside] +
                           " not found (name it with " + c.option + ")"),
              std::string::npos)
        << run.out;
    EXPECT_FALSE(fs::exists(dir_.File("out/english3.txt")));
  }
}

TEST_F(BuildData, ListsBesideTheProgramMakeTheDataAndTheReportNamesTheirSources) {
  CopyLists(3);
  const qvtest::CommandRun run = Run();
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("left out by source (a word may have several): WordNet's usage marks "),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(", naughty-words 1.2.0 "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("most common words left out (tag count): "), std::string::npos) << run.out;
  std::vector<std::string> words;
  ASSERT_TRUE(qv::ReadAllLines(dir_.File("out/english3.txt"), words));
  EXPECT_NE(std::find(words.begin(), words.end(), "BOY"), words.end());
  EXPECT_EQ(std::find(words.begin(), words.end(), "RETARD"), words.end());

  // Another table, named: a word it keeps comes back.
  qvtest::WriteLines(dir_.File("table.txt"), {"retard keep only for this test"});
  const qvtest::CommandRun named = Run(" --decisions " + Quoted(dir_.File("table.txt")));
  ASSERT_EQ(named.status, 0) << named.out;
  ASSERT_TRUE(qv::ReadAllLines(dir_.File("out/english3.txt"), words));
  EXPECT_NE(std::find(words.begin(), words.end(), "RETARD"), words.end());
}

TEST_F(BuildData, AMalformedDecisionTableIsNamedWithItsLine) {
  CopyLists(3);
  qvtest::WriteLines(app_ + "/wordlists/word-decisions.txt", {"# reviewed", "taco maybe the food"});
  const qvtest::CommandRun run = Run();
  EXPECT_EQ(run.status, 1) << run.out;  // a file that cannot be used: a failure
  EXPECT_NE(run.out.find("decision table " + app_ +
                         "/wordlists/word-decisions.txt, line 2: the decision after \"taco\" must be "
                         "keep or drop"),
            std::string::npos)
      << run.out;
  EXPECT_FALSE(fs::exists(dir_.File("out/english3.txt")));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Where the programs write: beside themselves in a program folder that can
// be written, in the user's own folders when it is read-only.
#include "platform/UserFolders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/Mounts.h"
#include "common/TestFiles.h"
#include "common/UserHome.h"

namespace {

namespace fs = std::filesystem;

class UserFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(App()); }
  std::string App() const { return dir_.File("app"); }

  qvtest::TempDir dir_;
  qvtest::UserHome home_{dir_.File("home")};
};

TEST_F(UserFoldersTest, WritableProgramFolderKeepsEverythingBesideThePrograms) {
  for (const std::string& given : {App(), App() + "/"}) {
    const qv::WritableFolders f = qv::FindWritableFolders(given);
    EXPECT_FALSE(f.perUser);
    EXPECT_EQ(f.config, App() + "/");
    EXPECT_EQ(f.data, App() + "/");
    EXPECT_EQ(f.documents, App() + "/");
  }
  EXPECT_FALSE(fs::exists(home_.Path() + "/.config")) << "nothing made in the home";
  EXPECT_FALSE(fs::exists(home_.Path() + "/.local"));
}

TEST_F(UserFoldersTest, ReadOnlyProgramFolderUsesTheUsersFoldersAndMakesThem) {
  qvtest::ReadOnlyFolder locked(App());
  if (!locked.Ok()) GTEST_SKIP() << "no read-only folder here: " << locked.Why();
  EXPECT_TRUE(qv::FolderReadOnly(App()));

  qv::WritableFolders f = qv::FindWritableFolders(App() + "/");
  EXPECT_TRUE(f.perUser);
  EXPECT_EQ(f.config, home_.ConfigFolder());
  EXPECT_EQ(f.data, home_.DataFolder());
  EXPECT_TRUE(fs::is_directory(f.config));
  EXPECT_TRUE(fs::is_directory(f.data));
  // No documents folder: the home itself; once there is one, that.
  EXPECT_EQ(f.documents, home_.Path() + "/");
  fs::create_directory(home_.Documents());
  EXPECT_EQ(qv::FindWritableFolders(App()).documents, home_.Documents());
  EXPECT_TRUE(fs::is_empty(App()));
}

TEST_F(UserFoldersTest, XdgFolderVariablesAreFollowed) {
  home_.Set("XDG_CONFIG_HOME", dir_.File("settings"));
  home_.Set("XDG_DATA_HOME", dir_.File("keep"));
  qvtest::ReadOnlyFolder locked(App());
  if (!locked.Ok()) GTEST_SKIP() << "no read-only folder here: " << locked.Why();
  const qv::WritableFolders f = qv::FindWritableFolders(App());
  EXPECT_EQ(f.config, dir_.File("settings") + "/quilvane/");
  EXPECT_EQ(f.data, dir_.File("keep") + "/quilvane/");
}

TEST_F(UserFoldersTest, MissingFolderIsNotReadOnly) {
  // Nothing to fall back from: the writes fail there and say so.
  const std::string missing = dir_.File("none");
  EXPECT_FALSE(qv::FolderReadOnly(missing));
  EXPECT_FALSE(qv::FindWritableFolders(missing).perUser);
  EXPECT_FALSE(qv::FolderReadOnly(""));
  EXPECT_EQ(qv::FindWritableFolders("").config, "");
}

// The data folder is found from where the programs live: beside them in a
// build folder, <prefix>/share/quilvane for programs in <prefix>/games
// (or <prefix>/bin).
TEST_F(UserFoldersTest, DataFolderIsBesideTheProgramsOrInTheInstalledTree) {
  EXPECT_EQ(qv::FindDataFolder(App()), App() + "/");
  EXPECT_FALSE(qv::IsInstalledDataFolder(App()));
  const std::string prefix = dir_.File("usr");
  fs::create_directories(prefix + "/games");
  fs::create_directories(prefix + "/bin");
  EXPECT_EQ(qv::FindDataFolder(prefix + "/games"), prefix + "/games/") << "no data folder yet";
  fs::create_directories(prefix + "/share/quilvane");
  for (const std::string& programs : {prefix + "/games", prefix + "/games/", prefix + "/bin"}) {
    EXPECT_EQ(qv::FindDataFolder(programs), prefix + "/share/quilvane/") << programs;
  }
  EXPECT_TRUE(qv::IsInstalledDataFolder(prefix + "/share/quilvane"));
  EXPECT_TRUE(qv::IsInstalledDataFolder(prefix + "/share/quilvane/"));
  EXPECT_FALSE(qv::IsInstalledDataFolder(prefix + "/share"));
  EXPECT_FALSE(qv::IsInstalledDataFolder(prefix + "/share/quilvanes"));
  EXPECT_FALSE(qv::IsInstalledDataFolder(""));
}

// Installed is decided from the layout, never from whether the folder can
// be written: root's files, like anyone's, go to its own home.
TEST_F(UserFoldersTest, InstalledDataFolderIsNeverWrittenEvenWhenItCanBe) {
  const std::string data = dir_.File("usr/share/quilvane");
  fs::create_directories(data);
  ASSERT_FALSE(qv::FolderReadOnly(data));
  const qv::WritableFolders f = qv::FindWritableFolders(data);
  EXPECT_TRUE(f.perUser);
  EXPECT_EQ(f.installed, data + "/");
  EXPECT_EQ(f.config, home_.ConfigFolder());
  EXPECT_EQ(f.data, home_.DataFolder());
  EXPECT_EQ(f.documents, home_.Path() + "/");
  EXPECT_TRUE(fs::is_empty(data));
}

// Where a shuffled copy goes: beside its source, unless the user's own
// folders are in use and the source lies in the installed data or in a
// folder that cannot be written.
TEST_F(UserFoldersTest, CopiesOfTheInstalledDataGoToTheUsersDataFolder) {
  const std::string data = dir_.File("usr/share/quilvane");
  fs::create_directories(data);
  const std::string mine = dir_.File("mine");
  fs::create_directories(mine);
  const qv::WritableFolders installed = qv::FindWritableFolders(data);
  EXPECT_EQ(qv::CopyFolderFor(installed, data + "/puzzles.txt"), home_.DataFolder());
  EXPECT_EQ(qv::CopyFolderFor(installed, mine + "/puzzles.txt"), "");
  const qv::WritableFolders build = qv::FindWritableFolders(App());
  EXPECT_EQ(qv::CopyFolderFor(build, App() + "/puzzles.txt"), "");
  qvtest::ReadOnlyFolder locked(mine);
  if (!locked.Ok()) GTEST_SKIP() << "no read-only folder here: " << locked.Why();
  EXPECT_EQ(qv::CopyFolderFor(installed, mine + "/puzzles.txt"), home_.DataFolder());
  EXPECT_EQ(qv::CopyFolderFor(build, mine + "/puzzles.txt"), "") << "a build folder's game as before";
}

}  // namespace

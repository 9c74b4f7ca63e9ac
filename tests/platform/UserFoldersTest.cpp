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

}  // namespace

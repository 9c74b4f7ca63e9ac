// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window writes. An installed game's folder cannot be
// written by its players: the configuration, the kept progress, the
// temporary puzzle, shuffled copies of its own puzzles and the batch go to
// the player's own folders, the file dialogs open in their documents, and
// the shipped data is still read from the program's folder. A program
// folder that can be written keeps all of it beside the program.
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>

#include "app/Form1Fixture.h"
#include "common/Mounts.h"
#include "common/UserHome.h"
#include "creation/BatchCreation.h"
#include "files/PuzzleFiles.h"
#include "settings/Config.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

// The names of the files in a folder, and in the folders inside it.
std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    names.insert(fs::relative(e.path(), folder).string());
  return names;
}

std::vector<std::string> Lines(const std::string& path) {
  std::vector<std::string> lines;
  qv::ReadAllLines(path, lines);
  return lines;
}

class Form1UserFoldersTest : public Form1Fixture {
 protected:
  // A program folder of its own beside the current folder (the fixture's
  // scratch folder, which holds no puzzles.txt): the word data, the schemes
  // and three readymade puzzles.
  void SetUp() override {
    Form1Fixture::SetUp();
    fs::create_directories(App());
    for (const char* name : {"english3.txt", "mean3456.txt", "all.col"})
      fs::copy_file(kShipped + name, App() + name);
    WriteLines(App() + "puzzles.txt", ShippedPuzzles(3));
    shipped = FilesIn(App());
  }
  std::string App() const { return dir.File(appFolder) + "/"; }
  // Locks the program's folder; false (the test then skips) where nothing
  // can lock it.
  bool LockProgramFolder() {
    locked = std::make_unique<ReadOnlyFolder>(App());
    return locked->Ok();
  }
  Form1& StartInApp() {
    window = std::make_unique<Form1>(App());
    window->show();
    window->DeferredStartUp();
    return *window;
  }
  void Trigger(const char* action) { window->findChild<QAction*>(action)->trigger(); }
  // Runs a command that must show no message: the text of any message it
  // shows (answered, so a wrong turn fails the test rather than hangs it).
  std::string MessageOf(const std::function<void()>& command) {
    QString shown;
    ModalAnswer answer({[&](QWidget* modal) {
      for (auto* l : modal->findChildren<QLabel*>()) shown += l->text();
      modal->close();
    }});
    command();
    return shown.toStdString();
  }
  std::pair<int, int> TypeInto(int h, char letter) {
    auto cell = OpenCell(h);
    QWidget* canvas = Child<QWidget>("Picture1");
    MouseMove(canvas, CellPoint(cell.first, cell.second));
    KeyClicks(canvas, QString(QChar(letter)));
    return cell;
  }
  // The folder the open dialog of "Load Puzzle file" starts in (cancelled).
  std::string DialogFolder() {
    QString folder;
    ModalAnswer answer({[&](QWidget* modal) {
      if (auto* d = qobject_cast<QFileDialog*>(modal)) folder = d->directory().canonicalPath();
      modal->close();
    }});
    Trigger("mnuloadpuzfile");
    EXPECT_TRUE(answer.Done());
    return folder.toStdString();
  }
  // Makes the size shown 7, the quickest to create.
  void CreateSmall() {
    Child<QLabel>("Label3")->setText("7");
    Click("cmdcreate");
    EXPECT_EQ(Text("Statx"), "Puzzle created ...");
    EXPECT_EQ(Text("Label4"), "tempquilvanepuzzle.txt");
  }

  std::string appFolder = "app";  // within the scratch folder
  UserHome home{dir.File("home")};
  std::unique_ptr<ReadOnlyFolder> locked;
  std::set<std::string> shipped;
};

TEST_F(Form1UserFoldersTest, ReadOnlyProgramFolderKeepsTheSettingsInTheUsersFolder) {
  if (!LockProgramFolder()) GTEST_SKIP() << "no read-only folder here: " << locked->Why();
  const std::string cfg = home.ConfigFolder() + "quilvane.cfg";
  StartInApp();
  // The shipped puzzles beside the program, found from another folder.
  EXPECT_EQ(State().puzzle.PuzFile, App() + "puzzles.txt");
  EXPECT_EQ(Text("Label1"), "p# 1 of 3");
  EXPECT_EQ(State().words.DictFile, App() + "english3.txt");
  ASSERT_TRUE(fs::exists(cfg)) << "the first start writes the defaults";

  Click("cmdarrow2");
  EXPECT_EQ(MessageOf([&] { Trigger("mnusaveopts"); }), "") << "Save Options reported a failure";
  std::vector<std::string> lines = Lines(cfg);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[1], App() + "puzzles.txt");
  EXPECT_EQ(lines[2], App() + "english3.txt");
  EXPECT_EQ(lines[4].substr(0, 3), " 2 ");

  // An unfinished save of an earlier run is cleared where the file is.
  const std::string stale = cfg + ".tmp-a1B2c3";
  WriteBytes(stale, "half");
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(1));
  window->close();
  StartInApp();
  EXPECT_EQ(Text("Label1"), "p# 2 of 3") << "read back from the user's folder";
  EXPECT_FALSE(fs::exists(stale));

  // Exit saves there too, and nothing ever lands in the program's folder.
  Click("cmdarrow2");
  {
    ModalAnswer answer({qvtest::Click("Yes")});
    window->ExitCommand();
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(Lines(cfg)[4].substr(0, 3), " 3 ");
  EXPECT_EQ(FilesIn(App()), shipped);
}

TEST_F(Form1UserFoldersTest, ReadOnlyProgramFolderKeepsProgressAndCreatesInTheUsersDataFolder) {
  if (!LockProgramFolder()) GTEST_SKIP() << "no read-only folder here: " << locked->Why();
  const std::string progress = home.DataFolder() + "quilvane.progress";
  StartInApp();
  const auto cell = TypeInto(1, 'q');
  EXPECT_EQ(MessageOf([&] { Click("cmdarrow2"); }), "");
  EXPECT_TRUE(fs::exists(progress));
  Click("cmdarrow0");
  EXPECT_EQ(State().board.UserLetter[cell.first][cell.second], 'Q') << "the kept letter is back";

  EXPECT_EQ(MessageOf([&] { CreateSmall(); }), "");
  const std::string temp = home.DataFolder() + "tempquilvanepuzzle.txt";
  EXPECT_EQ(State().puzzle.PuzFile, temp);
  EXPECT_EQ(Lines(temp).size(), 1u);
  EXPECT_FALSE(fs::exists(dir.File("tempquilvanepuzzle.txt"))) << "not in the current folder";
  EXPECT_EQ(FilesIn(App()), shipped);
}

TEST_F(Form1UserFoldersTest, ReadOnlyProgramFolderSendsCopiesAndTheBatchToTheUsersDataFolder) {
  if (!LockProgramFolder()) GTEST_SKIP() << "no read-only folder here: " << locked->Why();
  StartInApp();
  QString said;
  {
    ModalAnswer answer({[&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) said = box->text();
      ClickCaption(modal, "OK");
    }});
    Trigger("mnushuffle");
    EXPECT_TRUE(answer.Done());
  }
  const std::string copy = home.DataFolder() + "puzzles-noduprandom.txt";
  EXPECT_EQ(said.toStdString(), copy + " randomized");
  EXPECT_EQ(qv::CountPuzzles(copy), 3);

  {
    ModalAnswer answer({qvtest::Click("OK")});
    Click("Command3");
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(Lines(qv::BatchOutputFile(home.DataFolder())).size(),
            static_cast<size_t>(qv::kBatchPuzzleCount));
  EXPECT_EQ(FilesIn(App()), shipped);
}

TEST_F(Form1UserFoldersTest, ReadOnlyProgramFolderOpensDialogsInTheDocuments) {
  if (!LockProgramFolder()) GTEST_SKIP() << "no read-only folder here: " << locked->Why();
  fs::create_directory(home.Documents());
  StartInApp();
  EXPECT_EQ(DialogFolder(), fs::canonical(home.Documents()).string());
}

TEST_F(Form1UserFoldersTest, WritableProgramFolderKeepsEverythingBesideTheProgram) {
  fs::create_directory(home.Documents());
  StartInApp();
  EXPECT_EQ(MessageOf([&] { Trigger("mnusaveopts"); }), "");
  EXPECT_TRUE(fs::exists(App() + "quilvane.cfg"));
  TypeInto(1, 'q');
  EXPECT_EQ(MessageOf([&] { Click("cmdarrow2"); }), "");
  EXPECT_TRUE(fs::exists(App() + "quilvane.progress"));
  EXPECT_EQ(MessageOf([&] { CreateSmall(); }), "");
  // The temporary puzzle in the current folder, as before.
  EXPECT_EQ(State().puzzle.PuzFile, "tempquilvanepuzzle.txt");
  EXPECT_TRUE(fs::exists(dir.File("tempquilvanepuzzle.txt")));
  EXPECT_EQ(DialogFolder(), fs::canonical(App()).string());
  // Nothing of the game's in the home (Qt's file dialog keeps its own
  // history in ~/.config/QtProject.conf).
  for (const std::string& name : FilesIn(home.Path()))
    EXPECT_EQ(name.find("quilvane"), std::string::npos) << name;
}

// The data of an installed game, <prefix>/share/quilvane: never written,
// though this test (as root, or as the folder's owner) could write it.
class Form1InstalledTest : public Form1UserFoldersTest {
 protected:
  Form1InstalledTest() { appFolder = "usr/share/quilvane"; }
};

TEST_F(Form1InstalledTest, InstalledDataIsNeverWrittenWhoeverCanWriteIt) {
  ASSERT_EQ(::access(App().c_str(), W_OK), 0) << "the folder itself can be written";
  StartInApp();
  EXPECT_TRUE(State().folders.perUser);
  EXPECT_EQ(State().puzzle.PuzFile, App() + "puzzles.txt");
  EXPECT_EQ(MessageOf([&] { Trigger("mnusaveopts"); }), "");
  EXPECT_TRUE(fs::exists(home.ConfigFolder() + "quilvane.cfg"));
  TypeInto(1, 'q');
  EXPECT_EQ(MessageOf([&] { Click("cmdarrow2"); }), "");
  EXPECT_TRUE(fs::exists(home.DataFolder() + "quilvane.progress"));
  // A created puzzle goes to the player's data, never the current folder.
  EXPECT_EQ(MessageOf([&] { CreateSmall(); }), "");
  EXPECT_EQ(State().puzzle.PuzFile, home.DataFolder() + "tempquilvanepuzzle.txt");
  EXPECT_FALSE(fs::exists(dir.File("tempquilvanepuzzle.txt")));
  // The shuffled copy of the game's own puzzles, in the player's data.
  window->close();
  fs::remove(home.ConfigFolder() + "quilvane.cfg");
  StartInApp();
  ASSERT_EQ(State().puzzle.PuzFile, App() + "puzzles.txt");
  {
    ModalAnswer answer({[&](QWidget* modal) { ClickCaption(modal, "OK"); }});
    Trigger("mnushuffle");
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(qv::CountPuzzles(home.DataFolder() + "puzzles-noduprandom.txt"), 3);
  EXPECT_EQ(FilesIn(App()), shipped);
}

}  // namespace

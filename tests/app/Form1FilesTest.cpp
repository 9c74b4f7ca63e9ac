// Puzzle files through the main window: stepping, the recent-files menu,
// saving, the shuffled copy, the configuration, and files that go wrong.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "app/Form1Fixture.h"
#include "files/PuzzleFiles.h"
#include "settings/Config.h"

namespace {

using namespace qvtest;

class Form1FilesTest : public Form1Fixture {
 protected:
  QAction* Recent(int i) {
    return window->findChild<QAction*>(QString("mnuoldfiles%1").arg(i));
  }
  QStringList RecentCaptions() {
    QStringList out;
    for (int i = 0; i < 5; ++i)
      if (Recent(i)->isVisible()) out << Recent(i)->text();
    return out;
  }
  // Opens a puzzle file through the File menu's dialog.
  void Open(const std::string& path, std::vector<ModalAnswer::Step> more = {}) {
    std::vector<ModalAnswer::Step> steps{TypeFileName(path)};
    steps.insert(steps.end(), more.begin(), more.end());
    ModalAnswer answer(steps);
    window->LoadPuzzleFileCommand();
    EXPECT_TRUE(answer.Done());
  }
};

TEST_F(Form1FilesTest, StepsWrapAroundAndRightClickJumps) {
  WritePuzzles(5);
  Start();
  Click("cmdarrow0");
  EXPECT_EQ(Text("Label1"), "p# 5 of 5");
  EXPECT_EQ(Text("Statx"), "Puzzle read");
  Click("cmdarrow2");
  EXPECT_EQ(Text("Label1"), "p# 1 of 5");
  Click("cmdarrow2", Qt::RightButton);
  EXPECT_EQ(State().puzzle.PuzNo, 5);
  Click("cmdarrow0", Qt::RightButton);
  EXPECT_EQ(State().puzzle.PuzNo, 1);
  Click("cmdarrow2");
  Click("cmdarrow2");
  EXPECT_EQ(State().puzzle.PuzNo, 3);
}

TEST_F(Form1FilesTest, RandomInATwoPuzzleFileGivesBoth) {
  WritePuzzles(2);
  Start();
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    Click("cmdarrow1");
    seen.insert(State().puzzle.PuzNo);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

TEST_F(Form1FilesTest, OnePuzzleFileDoesNotStep) {
  WritePuzzles(1);
  Start();
  Click("cmdarrow2");
  EXPECT_EQ(Text("Statx"), "Ready ...");
}

TEST_F(Form1FilesTest, OpenedFilesFillTheRecentList) {
  Start();
  std::vector<std::string> files;
  for (int i = 1; i <= 6; ++i) files.push_back(WritePuzzles(i, "p" + std::to_string(i) + ".txt"));
  for (const auto& f : files) Open(f);
  EXPECT_EQ(Text("Statx"), "Puzzle file read");
  EXPECT_EQ(Text("Label1"), "p# 1 of 6");
  QStringList expected;
  for (int i = 5; i >= 1; --i) expected << QString::fromStdString(files[i]);
  EXPECT_EQ(RecentCaptions(), expected);  // the oldest dropped out
  EXPECT_TRUE(Recent(5)->isVisible());

  // Opening a listed file again leaves the order; another case is new.
  Open(files[3]);
  EXPECT_EQ(RecentCaptions(), expected);
  std::string upper = dir.File("P6.txt");
  WritePuzzles(2, "P6.txt");
  Open(upper);
  EXPECT_EQ(RecentCaptions().front(), QString::fromStdString(upper));

  // A recent entry reopens its file at the first puzzle, without reordering.
  Recent(3)->trigger();
  EXPECT_EQ(State().puzzle.PuzFile, RecentCaptions()[3].toStdString());
  EXPECT_EQ(State().puzzle.PuzNo, 1);
  EXPECT_EQ(RecentCaptions().front(), QString::fromStdString(upper));
}

TEST_F(Form1FilesTest, MissingRecentFileIsReported) {
  Start();
  std::string f = WritePuzzles(2, "gone.txt");
  Open(f);
  std::filesystem::remove(f);
  QString shown;
  ModalAnswer answer({ReadAndClick(shown, "Ok")});
  Recent(0)->trigger();
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(shown.contains("File does not exist:")) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QString::fromStdString(f)));
  EXPECT_EQ(RecentCaptions().front(), QString::fromStdString(f));  // the entry stays
}

TEST_F(Form1FilesTest, UnreadableRecordsAndVanishingFiles) {
  WritePuzzles(3);
  Start();
  // A binary file: lines are counted, but no record is sound.
  qvtest::WriteBytes(dir.File("junk.txt"), std::string("\x01\x02\xff\r\n\x00zz;\r\n", 10));
  Open(dir.File("junk.txt"));
  EXPECT_EQ(Text("Statx"), "Error loading puzzle file");
  // The file vanishes between opening and stepping.
  Open(dir.File("puzzles.txt"));
  std::filesystem::remove(dir.File("puzzles.txt"));
  ModalAnswer answer({qvtest::Click("Ok")});
  Click("cmdarrow2");
  EXPECT_TRUE(answer.Done());  // "... does not appear to have any puzzles"
}

TEST_F(Form1FilesTest, SaveAppendsToANameWithoutExtension) {
  WritePuzzles(1);
  Start();
  for (int i = 0; i < 2; ++i) {
    ModalAnswer answer({TypeFileName(dir.File("clues")), qvtest::Click("OK")});
    window->SavePuzzleCommand();
    EXPECT_TRUE(answer.Done());
  }
  std::vector<std::string> lines;
  ASSERT_TRUE(qv::ReadAllLines(dir.File("clues.txt"), lines));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], qv::FormatPuzzleRecord(State().board));
  EXPECT_EQ(lines[1], lines[0]);
  EXPECT_EQ(State().puzzle.PuzFile, dir.File("puzzles.txt"));  // saving changes no current file
}

TEST_F(Form1FilesTest, SaveIntoAFolderThatCannotBeWrittenIsReported) {
  WritePuzzles(1);
  Start();
  // A plain file where a folder should be: the write fails whoever runs it.
  ModalAnswer answer({TypeFileName(dir.File("puzzles.txt/inside.txt")), qvtest::Click("Ok")});
  window->SavePuzzleCommand();
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(qv::CountPuzzles(dir.File("puzzles.txt")), 1);
}

TEST_F(Form1FilesTest, ShuffleWritesACopyBesideTheFile) {
  std::string f = WritePuzzles(5);
  qv::LineWriter more(f, qv::LineWriter::Mode::Append);
  std::vector<std::string> lines;
  qv::ReadAllLines(f, lines);
  more.WriteLine(lines[1]);  // a repeat
  more.Close();
  Start();
  ModalAnswer answer({qvtest::Click("OK")});
  window->findChild<QAction*>("mnushuffle")->trigger();
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(qv::CountPuzzles(dir.File("puzzles-noduprandom.txt")), 5);
  EXPECT_EQ(window->windowTitle(), "random 5");
}

TEST_F(Form1FilesTest, ExitSavesTheConfigurationTheCloseBoxDoesNot) {
  std::string f = WritePuzzles(4);
  Start();
  const std::string cfg = qv::ConfigFilePath(dir.Path() + "/");
  const std::string firstStart = qvtest::ReadBytes(cfg);  // the defaults, written at start
  Click("cmdarrow2");
  Click("cmdarrow2");
  window->close();
  EXPECT_EQ(qvtest::ReadBytes(cfg), firstStart);

  Start();
  Click("cmdarrow2");
  Open(f);
  Click("cmdarrow2");
  Click("cmdarrow2");
  {
    ModalAnswer answer({qvtest::Click("Yes")});
    window->ExitCommand();
    EXPECT_TRUE(answer.Done());
  }
  std::vector<std::string> lines;
  ASSERT_TRUE(qv::ReadAllLines(cfg, lines));
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[1], f);
  EXPECT_EQ(lines[4].substr(0, 3), " 3 ");
  EXPECT_EQ(lines[5], f);

  // The next start opens the remembered file at the remembered puzzle.
  Start();
  EXPECT_EQ(State().puzzle.PuzFile, f);
  EXPECT_EQ(Text("Label1"), "p# 3 of 4");
  EXPECT_EQ(RecentCaptions(), QStringList{QString::fromStdString(f)});
}

TEST_F(Form1FilesTest, RememberedFileGoneFallsBackToPuzzlesTxt) {
  WritePuzzles(3);
  qv::Settings s = qv::DefaultSettings(dir.Path() + "/");
  s.PuzFile = dir.File("elsewhere.txt");
  s.PuzNo = 2;
  ASSERT_TRUE(qv::SavecfgFile(dir.Path() + "/", s, {}));
  Start();
  EXPECT_EQ(Text("Label1"), "p# 1 of 3");
  EXPECT_EQ(State().puzzle.PuzFile, dir.File("puzzles.txt"));
}

TEST_F(Form1FilesTest, RecentEntryNamingAFolderIsReportedAsMissing) {
  qv::RecentLines recent{dir.Path(), " ", "", "   ", ""};
  ASSERT_TRUE(qv::SavecfgFile(dir.Path() + "/", qv::DefaultSettings(dir.Path() + "/"), recent));
  Start();
  EXPECT_EQ(RecentCaptions(), QStringList{QString::fromStdString(dir.Path())});
  ModalAnswer answer({qvtest::Click("Ok")});
  Recent(0)->trigger();
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(State().puzzle.PuzFile, "");
}

TEST_F(Form1FilesTest, RememberedPuzzleNumbersOutsideTheFile) {
  const std::string f = WritePuzzles(3, "mine.txt");
  struct Case {
    int stored;
    const char* status;
    const char* position;
  };
  // Number 0 opens the first puzzle; a number beyond the file opens none.
  for (const Case& c : {Case{0, "Ready ...", "p# 1 of 3"}, Case{9, "", ""}}) {
    qv::Settings s = qv::DefaultSettings(dir.Path() + "/");
    s.PuzFile = f;
    s.PuzNo = c.stored;
    ASSERT_TRUE(qv::SavecfgFile(dir.Path() + "/", s, {}));
    Start();
    EXPECT_EQ(Text("Statx"), c.status) << c.stored;
    EXPECT_EQ(Text("Label1"), c.position) << c.stored;
    window.reset();
  }
}

}  // namespace

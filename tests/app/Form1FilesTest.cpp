// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle files through the main window: stepping, the recent-files menu,
// saving, the shuffled copy, the configuration, and files that go wrong.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QMessageBox>
#include <chrono>
#include <iostream>
#include <memory>
#include <set>

#include "app/Form1Fixture.h"
#include "common/Mounts.h"
#include "files/PuzzleFiles.h"
#include "settings/Config.h"
#include "ui/FitLabel.h"

namespace {

using namespace qvtest;

// Checks how the main window handles puzzle files, by driving it as a player would and then
// comparing its labels, its state and the bytes on disk. A test first writes the files that
// start-up should find, then calls Start(), then clicks buttons or triggers menu entries. A
// command that opens a dialog or message box does not return until the box is answered, so a
// ModalAnswer holding the replies is set up before the command and checked with Done() after it.
// The helpers here open a file through the dialog and read the recent-files entries back from the
// menu.
class Form1FilesTest : public Form1Fixture {
 protected:
  // Looks an entry up by its object name. Numbers 0 to 4 are the files and 5 is their separator;
  // for a name that does not exist findChild gives null, which the callers do not expect.
  QAction* Recent(int i) {
    return window->findChild<QAction*>(QString("mnuoldfiles%1").arg(i));
  }
  // Collects the captions of visible file entries only, from slot 0 up. A position in the result
  // equals the slot number as long as no hidden entry comes before it.
  QStringList RecentCaptions() {
    QStringList out;
    for (int i = 0; i < 5; ++i)
      if (Recent(i)->isVisible()) out << Recent(i)->text();
    return out;
  }
  // Opens a puzzle file through the File menu's dialog.
  void Open(const std::string& path, std::vector<ModalAnswer::Step> more = {}) {
    // The first step answers the file dialog; those in more answer, in order, further boxes the
    // same command brings up.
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
  // Start-up shows puzzle 1, so one step back has to wrap to 5.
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

TEST_F(Form1FilesTest, NextAndPreviousFromEveryPosition) {
  WritePuzzles(5);
  Start();
  struct Case {
    const char* button;
    int from;
    int to;
  };
  const Case cases[] = {
      {"cmdarrow2", 1, 2}, {"cmdarrow2", 2, 3}, {"cmdarrow2", 3, 4}, {"cmdarrow2", 4, 5},
      {"cmdarrow2", 5, 1}, {"cmdarrow0", 1, 5}, {"cmdarrow0", 2, 1}, {"cmdarrow0", 3, 2},
      {"cmdarrow0", 4, 3}, {"cmdarrow0", 5, 4},
  };
  for (const Case& c : cases) {
    // Sets the position directly, so each case starts from its own number whatever the case before
    // it left. The step must count from this value: from 5 the next is 1, from 1 the previous is
    // 5.
    State().puzzle.PuzNo = c.from;
    Click(c.button);
    EXPECT_EQ(State().puzzle.PuzNo, c.to) << c.button << " from " << c.from;
    EXPECT_EQ(Text("Label1").toStdString(), "p# " + std::to_string(c.to) + " of 5")
        << c.button << " from " << c.from;
  }
}

TEST_F(Form1FilesTest, RandomInATwoPuzzleFileGivesBoth) {
  WritePuzzles(2);
  Start();
  std::set<int> seen;
  // If the draws are even and independent, one of the two numbers stays away through 40 draws only
  // about twice in 2^40 runs. Comparing the whole set also catches a number outside 1 and 2.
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
  // A step that reads a puzzle sets "Puzzle read", so the unchanged start-up text shows that the
  // click read nothing.
  EXPECT_EQ(Text("Statx"), "Ready ...");
}

TEST_F(Form1FilesTest, OpenedFilesFillTheRecentList) {
  Start();
  std::vector<std::string> files;
  // File p1.txt holds one puzzle, p2.txt two and so on, so the count in "p# 1 of 6" also tells
  // which file is open.
  for (int i = 1; i <= 6; ++i) files.push_back(WritePuzzles(i, "p" + std::to_string(i) + ".txt"));
  for (const auto& f : files) Open(f);
  EXPECT_EQ(Text("Statx"), "Puzzle file read");
  EXPECT_EQ(Text("Label1"), "p# 1 of 6");
  QStringList expected;
  // Six files go into five slots, newest first: indexes 5 down to 1 are p6.txt to p2.txt, and
  // files[0], p1.txt, has no slot left.
  for (int i = 5; i >= 1; --i) expected << QString::fromStdString(files[i]);
  EXPECT_EQ(RecentCaptions(), expected);  // the oldest dropped out
  EXPECT_TRUE(Recent(5)->isVisible());
  // In the File menu, before Help, in order, with their separator.
  const QList<QAction*> entries = window->findChild<QMenu*>("mnumain")->actions();
  const qsizetype help = entries.indexOf(window->findChild<QAction*>("mnuhelp"));
  // Six entries must stand before Help, or the index help - 6 below would be negative. With Help
  // at 9, for instance, entries 3 to 8 are compared.
  ASSERT_GE(help, 6);
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(entries[help - 6 + i], Recent(i)) << i;

  // Opening a listed file again leaves the order; another case is new.
  Open(files[3]);
  EXPECT_EQ(RecentCaptions(), expected);
  std::string upper = dir.File("P6.txt");
  WritePuzzles(2, "P6.txt");
  Open(upper);
  // The list is now P6, p6, p5, p4, p3, so slot 3, triggered next, is p4.txt, neither the newest
  // file nor the one open.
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
  // Removed only after opening, so that the menu still lists a file that is gone.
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
  // The window still shows a puzzle of this file; the step has to read the file again and so finds
  // it missing.
  std::filesystem::remove(dir.File("puzzles.txt"));
  ModalAnswer answer({qvtest::Click("Ok")});
  Click("cmdarrow2");
  EXPECT_TRUE(answer.Done());  // "... does not appear to have any puzzles"
}

TEST_F(Form1FilesTest, SaveAppendsToANameWithoutExtension) {
  WritePuzzles(1);
  Start();
  // The first round creates clues.txt, the second must append to it, which gives two equal lines.
  // The box after a finished save has the button "OK", the one after a failed save "Ok".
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
  // The file standing where the folder should be must come through the failed save with its one
  // puzzle.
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
  // Six records go in, one of them a repeat, and five come out; the window title gives the same
  // count.
  EXPECT_EQ(qv::CountPuzzles(dir.File("puzzles-noduprandom.txt")), 5);
  EXPECT_EQ(window->windowTitle(), "random 5");
}

TEST_F(Form1FilesTest, ExitSavesTheConfigurationTheCloseBoxDoesNot) {
  std::string f = WritePuzzles(4);
  Start();
  const std::string cfg = qv::ConfigFilePath(dir.Path() + "/");
  // These bytes are the baseline: closing the window after two steps must leave them as they are,
  // while ExitCommand further down must change them.
  const std::string firstStart = qvtest::ReadBytes(cfg);  // the defaults, written at start
  Click("cmdarrow2");
  Click("cmdarrow2");
  window->close();
  EXPECT_EQ(qvtest::ReadBytes(cfg), firstStart);

  Start();
  Click("cmdarrow2");
  // Opening the file puts it in the recent list and goes back to puzzle 1, so the two clicks that
  // follow end at 3 despite the step taken before.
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
  // The number is compared with its space on either side, so that 30 or 13 would not pass for 3.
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
  // The remembered number belongs to the lost file. Were it carried over to puzzles.txt, the label
  // would read "p# 2 of 3" instead of "p# 1 of 3".
  s.PuzNo = 2;
  ASSERT_TRUE(qv::SavecfgFile(dir.Path() + "/", s, {}));
  Start();
  EXPECT_EQ(Text("Label1"), "p# 1 of 3");
  EXPECT_EQ(State().puzzle.PuzFile, dir.File("puzzles.txt"));
}

TEST_F(Form1FilesTest, RecentEntryNamingAFolderIsReportedAsMissing) {
  // Only the first slot names something; the empty and the blank ones must stay hidden in the
  // menu. The folder does exist on disk, so a bare test for existence would not be enough to
  // report it.
  qv::RecentLines recent{dir.Path(), " ", "", "   ", ""};
  ASSERT_TRUE(qv::SavecfgFile(dir.Path() + "/", qv::DefaultSettings(dir.Path() + "/"), recent));
  Start();
  EXPECT_EQ(RecentCaptions(), QStringList{QString::fromStdString(dir.Path())});
  ModalAnswer answer({qvtest::Click("Ok")});
  Recent(0)->trigger();
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(State().puzzle.PuzFile, "");
}

// Number 0 opens the first puzzle. A number beyond the file, or a record
// that cannot be read, shows no puzzle but says why; the file and the
// number are kept for the next save, and stepping goes on from there.
TEST_F(Form1FilesTest, RememberedPuzzlesThatCannotBeShownSayWhy) {
  const std::string f = WritePuzzles(3, "mine.txt");
  std::vector<std::string> lines = ShippedPuzzles(3);
  // Overwrites one capital letter of the second record with a null character. The file still has
  // three lines and counts as three puzzles, but record 2 is no longer sound. The record needs a
  // capital at index 3 or later, or find_first_of would give no usable index.
  lines[1][lines[1].find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 3)] = '\0';
  const std::string damaged = dir.File("damaged.txt");
  WriteLines(damaged, lines);
  struct Case {
    std::string file;
    int stored;
    std::string status;
    const char* position;
  };
  const Case cases[] = {
      {f, 0, "Ready ...", "p# 1 of 3"},
      {f, 9, "Puzzle 9 of mine.txt cannot be shown: the file holds 3 puzzles", "p# 9 of 3"},
      {damaged, 2, "Puzzle 2 of damaged.txt cannot be shown: its line is not a sound puzzle record", "p# 2 of 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    qv::Settings s = qv::DefaultSettings(dir.Path() + "/");
    s.PuzFile = c.file;
    s.PuzNo = c.stored;
    ASSERT_TRUE(qv::SavecfgFile(dir.Path() + "/", s, {}));
    Start();
    EXPECT_EQ(Child<qv::FitLabel>("Statx")->FullText().toStdString(), c.status);
    EXPECT_EQ(Text("Label1"), c.position);
    EXPECT_EQ(Child<qv::FitLabel>("Label4")->FullText().toStdString(), qv::FileNamePart(c.file));
    // Kept for the next save.
    window->SaveOptionsCommand();
    qv::Settings saved;
    qv::RecentLines recent;
    ASSERT_TRUE(qv::ReadcfgFile(dir.Path() + "/", saved, recent).read);
    EXPECT_EQ(saved.PuzFile, c.file);
    // A stored 0 opened puzzle 1 and is saved as 1; 9 and 2 go back unchanged although neither
    // could be shown.
    EXPECT_EQ(saved.PuzNo, c.stored == 0 ? 1 : c.stored);
    if (c.stored == 2) {
      Click("cmdarrow2");  // on to puzzle 3
      EXPECT_EQ(Text("Label1"), "p# 3 of 3");
    }
    window.reset();
  }
}

// A step that keeps the text of the open message box (the program's own or
// the system's), then presses its button.
ModalAnswer::Step ReadAndPress(QString& text, const QString& caption) {
  // The text is captured by reference, so the caller's string must outlive the ModalAnswer; the
  // caption is copied. The text is read before the press, because the press closes the box.
  return [&text, caption](QWidget* modal) {
    // The cast gives null for a box that is not a QMessageBox, and the text then comes from its
    // Label1. With neither present the text stays as it was and the button is still pressed.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      text = box->text();
    } else if (auto* label = modal->findChild<QLabel*>("Label1")) {
      text = label->text();
    }
    qvtest::ClickCaption(modal, caption);
  };
}

TEST_F(Form1FilesTest, SaveOntoAFileWithoutAFinalLineEndKeepsBothPuzzles) {
  WritePuzzles(2);
  Start();
  const std::string target = dir.File("mine.txt");
  const std::string first = WritePuzzles(1, "one.txt");
  std::string bytes = qvtest::ReadBytes(first);
  // Without a line end here, a plain append would join the new record to the old one and leave a
  // single line.
  bytes.resize(bytes.size() - 2);  // the last line without its CR LF
  qvtest::WriteBytes(target, bytes);
  QString report;
  ModalAnswer answer({TypeFileName(target), ReadAndPress(report, "OK")});
  window->SavePuzzleCommand();
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(report.endsWith("\r\n 2 puzzles")) << report.toStdString();
  std::vector<std::string> lines;
  ASSERT_TRUE(qv::ReadAllLines(target, lines));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0] + "\r\n", qvtest::ReadBytes(first));
  EXPECT_EQ(lines[1], qv::FormatPuzzleRecord(State().board));
}

TEST_F(Form1FilesTest, SaveOnAFullDiskSaysNothingWasSavedAndLeavesTheFile) {
  WritePuzzles(1);
  Start();
  const std::string folder = dir.File("disk");
  std::filesystem::create_directory(folder);
  const std::string target = folder + "/mine.txt";
  // Room for part of the record only: the file ends 50 bytes before its
  // last block is full.
  const std::string before = std::string(qvtest::SmallFileSystem::kBlock - 50 - 2, 'p') + "\r\n";
  // The file system is set up on the folder, so the folder has to exist before this and the target
  // is written after it.
  qvtest::SmallFileSystem disk(folder, 8 * qvtest::SmallFileSystem::kBlock);
  qvtest::WriteBytes(target, before);
  // before is kBlock - 52 letters plus CR LF, that is kBlock - 50 bytes, so adding 50 gives
  // exactly one block. The save can begin its record but not finish it.
  auto limit = qvtest::FillUpOrLimit(disk, static_cast<off_t>(before.size() + 50));
  QString report;
  ModalAnswer answer({TypeFileName(target), ReadAndPress(report, "Ok")});
  window->SavePuzzleCommand();
  // Lifted as soon as the save is over, so that the checks do not run under it.
  limit.reset();
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(report.contains("Nothing was saved.")) << report.toStdString();
  // The part of the record that did fit must be gone again, leaving the file byte for byte as
  // before.
  EXPECT_EQ(qvtest::ReadBytes(target), before);
}

TEST_F(Form1FilesTest, StepsSeeAFileThatChangedBetweenThem) {
  const std::string f = WritePuzzles(3);
  Start();
  Click("cmdarrow2", Qt::RightButton);
  EXPECT_EQ(Text("Label1"), "p# 3 of 3");
  // Two more puzzles appended behind the game's back.
  const std::vector<std::string> more = [&] {
    std::vector<std::string> lines;
    qv::ReadAllLines(WritePuzzles(5, "five.txt"), lines);
    // Skips the first three records and keeps the fourth and fifth, the two that puzzles.txt does
    // not have yet.
    return std::vector<std::string>(lines.begin() + 3, lines.end());
  }();
  {
    // The inner block ends the writer's life before the next click reads the file.
    qv::LineWriter writer(f, qv::LineWriter::Mode::Append);
    for (const auto& l : more) writer.WriteLine(l);
  }
  Click("cmdarrow2");
  // With the old count of 3 the step would have wrapped to puzzle 1; reaching 4 shows that the
  // file was counted again.
  EXPECT_EQ(Text("Label1"), "p# 4 of 5");
  EXPECT_EQ(qv::FormatPuzzleRecord(State().board), more[0]);
  // Replaced by a shorter file: counted anew.
  WritePuzzles(2);
  Click("cmdarrow2", Qt::RightButton);
  EXPECT_EQ(Text("Label1"), "p# 2 of 2");
}

TEST_F(Form1FilesTest, StaleTemporaryConfigurationFileIsRemovedAtStartUp) {
  namespace fs = std::filesystem;
  const std::string stale = dir.File("quilvane.cfg.tmp-Ab3dE9");
  qvtest::WriteBytes(stale, "xp.col\r\n");
  fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(2));
  // Shares the beginning "quilvane.cfg." with the stale file but not the ".tmp-" part, so the
  // clean-up must not go by that beginning alone.
  qvtest::WriteBytes(dir.File("quilvane.cfg.backup"), "mine");
  Start();
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(dir.File("quilvane.cfg.backup")));
}

TEST_F(Form1FilesTest, MissingMeaningsFileIsReportedOnce) {
  std::filesystem::remove(dir.File("mean3456.txt"));
  WritePuzzles(3);
  QString report;
  {
    ModalAnswer answer({ReadAndPress(report, "Ok")});
    Start();
    // The box may come up only after Start() has returned, so events are processed until it is
    // answered. The five-second limit turns a box that never comes into a failed check instead of
    // an endless wait.
    QElapsedTimer waited;
    waited.start();
    while (!answer.Done() && waited.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_TRUE(report.contains("mean3456.txt")) << report.toStdString();
  EXPECT_TRUE(report.contains("clues will be empty")) << report.toStdString();
  EXPECT_EQ(Text("Label1"), "p# 1 of 3");
  // Told once: stepping on shows no box again.
  Click("cmdarrow2");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Text("Label1"), "p# 2 of 3");
}

}  // namespace

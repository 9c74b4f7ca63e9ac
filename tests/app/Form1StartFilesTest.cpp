// SPDX-License-Identifier: GPL-3.0-or-later
// What the game's start makes of the files it reads: settings that cannot
// all be used (told once, the rest kept), FIFOs where its files should be
// (no waiting), and file names as the system encodes them.
#include <QAction>
#include <QtTest/QTest>
#include <sys/stat.h>

#include <filesystem>

#include "app/Form1Fixture.h"
#include "settings/Config.h"
#include "ui/FitLabel.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

class Form1StartFilesTest : public Form1Fixture {
 protected:
  std::string Cfg() const { return dir.File("quilvane.cfg"); }
  // A step that keeps the text of the program's message box and presses Ok.
  static ModalAnswer::Step Read(QString& into) {
    return [&into](QWidget* modal) {
      if (auto* label = modal->findChild<QLabel*>("Label1")) into = label->text();
      ClickCaption(modal, "Ok");
    };
  }
  // Starts the game and waits for the report it gives once started: its
  // text into `told`, answered with Ok.
  void StartReadingItsReport(QString& told) {
    ModalAnswer answer({Read(told)});
    Start();
    QTRY_VERIFY_WITH_TIMEOUT(answer.Done(), 10000);
  }
  // Lets the events the start-up left run: a timer posted now fires after
  // every report the start-up posted.
  void LetStartUpReportsRun() {
    bool after = false;
    QTimer::singleShot(0, window.get(), [&after] { after = true; });
    QTRY_VERIFY_WITH_TIMEOUT(after, 10000);
  }
};

// A value out of its range goes back to its own default alone: the puzzle
// file and number, the recent files and the other values stay; the player
// is told once what was reset, and the next start says nothing.
TEST_F(Form1StartFilesTest, ASettingOutOfRangeIsResetAloneAndToldOnce) {
  const std::string f = WritePuzzles(4, "mine.txt");
  WriteLines(Cfg(), {"xp.col", f, dir.File("english3.txt"), "Arial", " 3  5000  0  255  0  -5  16777215  2  0 ",
                     f, "", "", "", ""});
  const std::string before = ReadBytes(Cfg());
  QString told;
  StartReadingItsReport(told);
  EXPECT_TRUE(told.contains("FontSize 5000 (now 10)")) << told.toStdString();
  EXPECT_TRUE(told.contains("UserColour -5 (now 8388608)")) << told.toStdString();
  EXPECT_TRUE(told.contains(QString::fromStdString(Cfg() + ".bad"))) << told.toStdString();
  EXPECT_EQ(State().settings.FontSize, 10);
  EXPECT_EQ(State().settings.UserColour, qv::DefaultSettings(dir.Path() + "/").UserColour);
  EXPECT_EQ(State().puzzle.PuzFile, f);
  EXPECT_EQ(Text("Label1"), "p# 3 of 4");
  EXPECT_TRUE(window->findChild<QAction*>("mnuoldfiles0")->isVisible());
  EXPECT_EQ(ReadBytes(Cfg() + ".bad"), before);
  window.reset();

  int reports = 0;
  ModalAnswer none({[&reports](QWidget* modal) {
    ++reports;
    ClickCaption(modal, "Ok");
  }});
  Start();
  LetStartUpReportsRun();
  EXPECT_EQ(reports, 0) << "told once";
  EXPECT_EQ(Text("Label1"), "p# 3 of 4");
}

// A file too short falls back as a whole, as it always did, but the old
// file is kept and the player is told.
TEST_F(Form1StartFilesTest, AShortSettingsFileFallsBackAndIsKept) {
  WritePuzzles(2);
  WriteLines(Cfg(), {"xp.col", dir.File("puzzles.txt"), dir.File("english3.txt")});
  const std::string before = ReadBytes(Cfg());
  QString told;
  StartReadingItsReport(told);
  EXPECT_TRUE(told.contains("every setting is back at its default")) << told.toStdString();
  EXPECT_EQ(ReadBytes(Cfg() + ".bad"), before);
  EXPECT_EQ(State().settings.FontSize, 10);
}

// FIFOs in place of the settings file and the scheme list: the start does
// not wait for a writer; it tells the player about both and goes on with
// the defaults, leaving the FIFOs as they are.
TEST_F(Form1StartFilesTest, FifosInPlaceOfTheSettingsAndTheSchemesDoNotStopTheStart) {
  WritePuzzles(2);
  fs::remove(dir.File("all.col"));
  ASSERT_EQ(::mkfifo(Cfg().c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(dir.File("all.col").c_str(), 0600), 0);
  QString scheme, settings;
  {
    ModalAnswer answer({Read(scheme), Read(settings)});
    Start();
    QTRY_VERIFY_WITH_TIMEOUT(answer.Done(), 10000);
  }
  EXPECT_TRUE(scheme.contains("all.col: is a FIFO, not a regular file")) << scheme.toStdString();
  EXPECT_TRUE(settings.contains("is a FIFO, not a regular file")) << settings.toStdString();
  EXPECT_TRUE(settings.contains("the file is left as it is")) << settings.toStdString();
  EXPECT_EQ(Text("Label1"), "p# 1 of 2");
  EXPECT_TRUE(fs::is_fifo(Cfg()));
  EXPECT_TRUE(fs::is_fifo(dir.File("all.col")));
  // Saving the options to a FIFO nobody reads says so at once.
  QString saved;
  ModalAnswer answer({Read(saved)});
  window->SaveOptionsCommand();
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(saved.contains("nobody reads from this FIFO")) << saved.toStdString();
  EXPECT_TRUE(fs::is_fifo(Cfg()));
}

// A FIFO chosen as a puzzle file is not waited on: the status line says
// what it is, and the puzzle on the board stays.
TEST_F(Form1StartFilesTest, AFifoChosenAsAPuzzleFileIsToldWhatItIs) {
  WritePuzzles(2);
  Start();
  const std::string fifo = dir.File("fifo.txt");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ModalAnswer answer({TypeFileName(fifo)});
  window->LoadPuzzleFileCommand();
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(Child<qv::FitLabel>("Statx")->FullText(), "fifo.txt is a FIFO, not a regular file");
  EXPECT_EQ(State().puzzle.PuzFile, dir.File("puzzles.txt"));
}

// A puzzle file whose name is not plain ASCII shows in the labels as the
// system spells it.
TEST_F(Form1StartFilesTest, FileNamesShowAsTheSystemEncodesThem) {
  const std::string name = "p\xC3\xBC z \xC3\x9F.txt";  // "pü z ß.txt" in UTF-8
  const std::string f = WritePuzzles(2, name);
  qv::Settings s = qv::DefaultSettings(dir.Path() + "/");
  s.PuzFile = f;
  s.PuzNo = 2;
  ASSERT_TRUE(qv::SavecfgFile(dir.Path() + "/", s, {f, "", "", "", ""}));
  Start();
  EXPECT_EQ(Child<qv::FitLabel>("Label4")->FullText(), QString::fromUtf8("p\u00fc z \u00df.txt"));
  EXPECT_EQ(Child<qv::FitLabel>("Label4")->toolTip(), QString::fromStdString(f));
  EXPECT_EQ(window->findChild<QAction*>("mnuoldfiles0")->text(), QString::fromStdString(f));
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The two buttons outside the visible part of the main window: the check of
// the meanings look-up and the batch of 2000 puzzles of size 17.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "app/Form1Fixture.h"
#include "board/PuzzleRecord.h"
#include "creation/BatchCreation.h"

namespace {

using namespace qvtest;

class Form1HiddenTest : public Form1Fixture {
 protected:
  // Clicks the hidden button and returns the text of the message it shows,
  // answered with its OK: the system's plain message box, or else the
  // program's own.
  QString ClickForMessage(const char* button, bool systemBox = true) {
    QString text;
    bool plain = false;
    ModalAnswer answer({[&](QWidget* modal) {
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        text = box->text();
        plain = box->icon() == QMessageBox::NoIcon;
      } else {
        for (auto* l : modal->findChildren<QLabel*>()) text += l->text();
      }
      ClickCaption(modal, systemBox ? "OK" : "Ok");
    }});
    Click(button);
    EXPECT_TRUE(answer.Done()) << "no message";
    EXPECT_EQ(plain, systemBox) << "which message box: " << text.toStdString();
    return text;
  }
  std::vector<std::string> BatchLines() {
    std::vector<std::string> lines;
    qv::ReadAllLines(qv::BatchOutputFile(dir.Path()), lines);
    return lines;
  }
};

TEST_F(Form1HiddenTest, ButtonsLieOutsideTheVisibleArea) {
  Start();
  QWidget* client = window->centralWidget();
  for (const auto& [name, caption] : {std::pair{"Command1", "verifyclues"}, std::pair{"Command3", "CreateMulti"}}) {
    auto* b = Child<QPushButton>(name);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), caption);
    EXPECT_FALSE(client->rect().intersects(b->geometry())) << name;
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << name << " reachable by Tab";
  }
}

TEST_F(Form1HiddenTest, VerifyCluesShowsTheMeaningOfMoon) {
  Start();
  // Before any puzzle the meanings are not read yet.
  EXPECT_EQ(ClickForMessage("Command1"), "-1\n");
  WritePuzzles(1);
  {
    ModalAnswer answer({TypeFileName(dir.File("puzzles.txt"))});
    window->LoadPuzzleFileCommand();
    ASSERT_TRUE(answer.Done());
  }
  const QStringList shown = ClickForMessage("Command1").split("\n");
  ASSERT_EQ(shown.size(), 2);
  const int i = shown[0].toInt();
  ASSERT_GE(i, 0) << shown[0].toStdString();
  EXPECT_EQ(shown[1].toStdString(), State().words.Meanings.list(i));
  EXPECT_TRUE(shown[1].startsWith("MOON:")) << shown[1].toStdString();
}

TEST_F(Form1HiddenTest, CreateMultiAppendsTheBatchWhileTheProgramIsBusy) {
  WritePuzzles(1);
  Start();
  const BoardModel before = State().board;
  const std::string puzzleFile = State().puzzle.PuzFile;
  qvtest::WriteLines(qv::BatchOutputFile(dir.Path()), {"an earlier line"});
  // Meanwhile: the program is busy, and neither a creation nor a second
  // batch starts.
  bool busy = false;
  QTimer::singleShot(0, window.get(), [&] {
    busy = window->Busy();
    Click("cmdcreate");
    Click("Command3");
  });
  EXPECT_EQ(ClickForMessage("Command3"), "done");
  EXPECT_TRUE(busy);
  EXPECT_FALSE(window->Busy());
  EXPECT_NE(Text("Statx"), "Puzzle created ...");

  const auto lines = BatchLines();
  ASSERT_EQ(lines.size(), 2001u);
  EXPECT_EQ(lines[0], "an earlier line");
  for (size_t i = 1; i < lines.size(); ++i) {
    qv::PuzzleRecord record;
    ASSERT_TRUE(qv::ParsePuzzleRecord(lines[i], record)) << "line " << i + 1;
    ASSERT_EQ(record.size, 17) << "line " << i + 1;
  }
  // The progress stays in the caption; the player's puzzle is untouched.
  EXPECT_EQ(window->windowTitle(), "2000");
  EXPECT_EQ(State().puzzle.PuzFile, puzzleFile);
  EXPECT_EQ(State().board.BoardSize, before.BoardSize);
  EXPECT_EQ(State().board.SolLetter, before.SolLetter);
  EXPECT_EQ(Text("Label3").toInt(), before.BoardSize);
}

TEST_F(Form1HiddenTest, EscapeStopsCreateMulti) {
  Start();
  // Escape once the first puzzles are in the file (the caption counts them):
  // the batch holds fewer records ahead than it makes, so it is still running.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, window.get(), [&] {
    if (window->windowTitle().toInt() <= 0) return;
    watch.stop();
    KeyClick(window.get(), Qt::Key_Escape);
  });
  watch.start(0);
  const QString shown = ClickForMessage("Command3", false);
  EXPECT_TRUE(shown.contains("cancelled")) << shown.toStdString();
  EXPECT_FALSE(window->Busy());
  // What was made before the stop is in the file, whole records only, and
  // the message says how many.
  const auto lines = BatchLines();
  EXPECT_LT(lines.size(), 2000u);
  for (size_t i = 0; i < lines.size(); ++i) {
    qv::PuzzleRecord record;
    ASSERT_TRUE(qv::ParsePuzzleRecord(lines[i], record)) << "line " << i + 1;
  }
  EXPECT_TRUE(shown.contains(QString::number(lines.size()) + " of 2000 puzzles were appended"))
      << shown.toStdString();
}

}  // namespace

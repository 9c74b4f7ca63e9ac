// SPDX-License-Identifier: GPL-3.0-or-later
// Printing, the clue file and the clipboard through the main window's
// commands, with the print window, the printer dialog, the message boxes
// and the file dialog answered as a player would. The printer writes PDF
// files, read back with poppler's tools; no installed printer is visible to
// these tests.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QRadioButton>
#include <filesystem>

#include "app/Form1Fixture.h"
#include "common/Commands.h"
#include "common/NoPrinters.h"
#include "files/ClipboardPicture.h"
#include "files/ClueSheet.h"
#include "platform/gui/Printers.h"
#include "platform/gui/ScreenUnits.h"

namespace {

using namespace qvtest;

class Form1PrintTest : public Form1Fixture {
 protected:
  static void SetUpTestSuite() { HideInstalledPrinters(); }

  // Starts the game on a file of 7 puzzles.
  void StartOnSeven() {
    WritePuzzles(7);
    Start();
  }
  void PrintToPdf() { qv::UsePdfFile(window->Printer(), pdf); }

  // A step that reads the message box's text into `into` and presses a button.
  static ModalAnswer::Step Read(QString& into, const QString& button = "Ok") {
    return [&into, button](QWidget* modal) {
      for (auto* l : modal->findChildren<QLabel*>()) into += l->text();
      ClickCaption(modal, button);
    };
  }
  static ModalAnswer::Step Range(const QString& text) {
    return [text](QWidget* modal) {
      MouseClick(modal->findChild<QRadioButton*>("Option2"));
      modal->findChild<QLineEdit*>("Text1")->setText(text);
    };
  }
  // The printer dialog: `file` (when not empty) typed as the file to print
  // to, then Print.
  static ModalAnswer::Step PrinterDialog(const std::string& file = "") {
    return [file](QWidget* modal) {
      auto* name = modal->findChild<QLineEdit*>("filename");
      ASSERT_NE(name, nullptr) << "not the printer dialog";
      if (!file.empty()) name->setText(QString::fromStdString(file));
      ClickCaption(modal, "Print");
    };
  }
  // Presses Print in the print window with the steps for the windows that
  // opens from there (a question, the printer dialog's own messages).
  static ModalAnswer::Step PrintAnswering(std::vector<ModalAnswer::Step> inner, const QString& button = "Print") {
    return [inner, button](QWidget* modal) {
      ModalAnswer answer(inner);
      ClickCaption(modal, button);
      EXPECT_TRUE(answer.Done());
    };
  }
  void Run(void (Form1::*command)(), std::vector<ModalAnswer::Step> steps) {
    ModalAnswer answer(std::move(steps));
    (window.get()->*command)();
    EXPECT_TRUE(answer.Done());
  }

  std::string pdf = dir.File("printed.pdf");
};

TEST_F(Form1PrintTest, PrintClipboardAndClueEntriesAreEnabled) {
  Start();
  for (const char* name : {"mnuprint", "mnucopy2clip", "mnucopyclipsol", "mnuprint1", "mnuprintclues",
                           "mnuprint2file"}) {
    QAction* a = window->findChild<QAction*>(name);
    ASSERT_NE(a, nullptr) << name;
    EXPECT_TRUE(a->isEnabled()) << name;
  }
}

TEST_F(Form1PrintTest, RangeIsPrintedAndTheBoardStaysAsItWas) {
  StartOnSeven();
  window->ZoomCommand(1);  // a zoom of the player's own
  BoardModel& b = State().board;
  const auto [r, c] = OpenCell(1);
  b.UserLetter[r][c] = 'Q';
  const BoardModel before = b;
  const QSize canvas = Child<QWidget>("Picture1")->size();
  PrintToPdf();

  QString question, message;
  // 5-10 runs past the file's end: asked, then printed up to its last; the
  // file is named afresh for this printout.
  Run(&Form1::PrintPuzzleFileCommand,
      {Range("5-10"), PrintAnswering({Read(question, "Yes")}), TypeFileName(pdf), Read(message)});
  EXPECT_EQ(question, "The file holds 7 puzzles, so there is no puzzle 10.\nPrint puzzles 5 to 7?");
  EXPECT_TRUE(message.contains(" 3 puzzles printed")) << message.toStdString();
  EXPECT_TRUE(message.contains(QString::fromStdString(pdf)));
  EXPECT_EQ(PdfPages(pdf), 3);
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Quilvane Puzzle - Puz# 5: puzzles.txt"), std::string::npos) << text;
  EXPECT_NE(text.find("page 3 of 3"), std::string::npos) << text;

  EXPECT_EQ(State().puzzle.PuzNo, 1);
  EXPECT_EQ(Text("Label1"), "p# 1 of 7");
  EXPECT_EQ(b.UserLetter, before.UserLetter);
  EXPECT_EQ(b.SolLetter, before.SolLetter);
  EXPECT_EQ(b.CellW, before.CellW);
  EXPECT_EQ(b.CellH, before.CellH);
  EXPECT_EQ(Child<QWidget>("Picture1")->size(), canvas);
  EXPECT_TRUE(Child<BoxControl>("cmdcreate")->isEnabled());
}

TEST_F(Form1PrintTest, CurrentPuzzleIsOnePage) {
  StartOnSeven();
  for (int i = 0; i < 3; ++i) Click("cmdarrow2");
  PrintToPdf();
  QString message;
  Run(&Form1::PrintPuzzleFileCommand, {qvtest::Click("Print"), TypeFileName(pdf), Read(message)});
  EXPECT_TRUE(message.contains(" 1 puzzles printed")) << message.toStdString();
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_NE(PdfText(pdf).find("- Puz# 4: puzzles.txt"), std::string::npos);
}

TEST_F(Form1PrintTest, WrongRangeIsShownAndTheWindowStaysOpen) {
  StartOnSeven();
  PrintToPdf();
  QString message;
  bool stillOpen = false;
  Run(&Form1::PrintPuzzleFileCommand,
      {Range("8-9"),
       [&](QWidget* modal) {
         // The message box opens from inside the print window's button.
         ModalAnswer inner({Read(message)});
         ClickCaption(modal, "Print");
         EXPECT_TRUE(inner.Done());
       },
       [&](QWidget* modal) {
         stillOpen = modal->windowTitle() == "Print Puzzles";
         ClickCaption(modal, "Cancel");
       }});
  EXPECT_EQ(message, "Print range not correct: there is no puzzle 8.\n"
                     "The file holds 7 puzzles: give a number such as 7, or a range such as 1-7.");
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(Form1PrintTest, PrintWindowClosedByItsCloseBoxStartsAfresh) {
  StartOnSeven();
  PrintToPdf();
  Run(&Form1::PrintPuzzleFileCommand, {Range("2-3"), [](QWidget* modal) { modal->close(); }});
  EXPECT_FALSE(std::filesystem::exists(pdf));
  bool current = false;
  QString range = "?";
  Run(&Form1::PrintPuzzleFileCommand, {[&](QWidget* modal) {
        current = modal->findChild<QRadioButton*>("Option1")->isChecked();
        range = modal->findChild<QLineEdit*>("Text1")->text();
        ClickCaption(modal, "Cancel");
      }});
  EXPECT_TRUE(current);
  EXPECT_EQ(range, "");
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(Form1PrintTest, WithoutAPrinterThePlayerNamesAPdfFile) {
  StartOnSeven();
  ASSERT_TRUE(qv::NeedsPdfFileName(window->Printer()));
  // The printer dialog after the question: the file to print to.
  QString message;
  Run(&Form1::PrintPuzzleAndSolutionCommand, {qvtest::Click("Yes"), PrinterDialog(pdf), Read(message)});
  EXPECT_EQ(message.toStdString(), "Puzzle printed to file:\n" + pdf);
  EXPECT_EQ(PdfPages(pdf), 1);

  // The next printout proposes that file, and asks before it writes over it.
  const std::string before = ReadBytes(pdf);
  QString proposed, overwrite;
  Run(&Form1::PrintPuzzleAndSolutionCommand,
      {qvtest::Click("Yes"),
       [&](QWidget* modal) {
         proposed = modal->findChild<QLineEdit*>("filename")->text();
         PrintAnswering({Read(overwrite, "No")})(modal);
         ClickCaption(modal, "Cancel");
       }});
  EXPECT_EQ(proposed.toStdString(), pdf);
  EXPECT_TRUE(overwrite.contains("already exists")) << overwrite.toStdString();
  EXPECT_EQ(ReadBytes(pdf), before);
}

TEST_F(Form1PrintTest, APrintToAFileNamedEarlierIsNamedAfresh) {
  StartOnSeven();
  const std::string earlier = dir.File("earlier.pdf");
  WriteBytes(earlier, "kept");
  qv::UsePdfFile(window->Printer(), earlier);

  // The file dialog proposes the earlier file; another is chosen.
  QString proposed;
  Run(&Form1::PrintPuzzleFileCommand,
      {qvtest::Click("Print"),
       [&](QWidget* modal) {
         auto* edit = modal->findChild<QLineEdit*>("fileNameEdit");
         ASSERT_NE(edit, nullptr);
         proposed = edit->text();
         // Typed over the proposal, as a player does: in the focused field.
         QApplication::setActiveWindow(modal);
         edit->setFocus(Qt::OtherFocusReason);
         EXPECT_TRUE(edit->hasFocus());
         edit->selectAll();
         edit->insert(QString::fromStdString(pdf));
         KeyClick(edit, Qt::Key_Return);
       },
       qvtest::Click("Ok")});
  EXPECT_TRUE(proposed.endsWith("earlier.pdf")) << proposed.toStdString();
  EXPECT_EQ(ReadBytes(earlier), "kept");
  EXPECT_EQ(PdfPages(pdf), 1);

  // The earlier file chosen again: asked before it is written over.
  Run(&Form1::PrintPuzzleFileCommand, {qvtest::Click("Print"), TypeFileName(earlier), qvtest::Click("No")});
  EXPECT_EQ(ReadBytes(earlier), "kept");

  // Told to keep the file (the one printed to last): no name asked, but
  // still whether to replace it.
  QString question;
  Run(&Form1::PrintPuzzleFileCommand,
      {[](QWidget* modal) {
         auto* ask = modal->findChild<QCheckBox*>("Check1");
         ASSERT_TRUE(ask && ask->isVisible());
         EXPECT_TRUE(ask->isChecked());
         ask->setChecked(false);
         ClickCaption(modal, "Print");
       },
       Read(question, "Yes"), qvtest::Click("Ok")});
  EXPECT_TRUE(question.contains("printed.pdf")) << question.toStdString();
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_EQ(ReadBytes(earlier), "kept");
}

TEST_F(Form1PrintTest, PrinterFailureIsReportedAndNothingCountsAsPrinted) {
  StartOnSeven();
  const std::string bad = dir.File("no-such-folder/x.pdf");
  qv::UsePdfFile(window->Printer(), bad);
  // The printer dialog refuses a file it cannot write, and nothing is printed.
  QString refused;
  Run(&Form1::PrintPuzzleAndSolutionCommand, {qvtest::Click("Yes"), [&](QWidget* modal) {
                                                PrintAnswering({Read(refused, "OK")})(modal);
                                                ClickCaption(modal, "Cancel");
                                              }});
  EXPECT_TRUE(refused.contains("not writable")) << refused.toStdString();
  // Printing on to that file without being asked for a name: the failure is told.
  QString range;
  Run(&Form1::PrintPuzzleFileCommand,
      {Range("1-7"),
       [](QWidget* modal) {
         modal->findChild<QCheckBox*>("Check1")->setChecked(false);
         ClickCaption(modal, "Print");
       },
       Read(range)});
  // Told before any page is made, with the file and why.
  EXPECT_EQ(range.toStdString(), "The printout could not be written to:\n" + bad + "\nNo such file or directory");
}

TEST_F(Form1PrintTest, CluesGoToThePrinter) {
  StartOnSeven();
  PrintToPdf();
  QString message;
  Run(&Form1::PrintCluesCommand, {qvtest::Click("Yes"), PrinterDialog(), Read(message)});
  EXPECT_EQ(message.toStdString(), "Clues printed to file:\n" + pdf);
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("INSIDE CLUES:"), std::string::npos);
  EXPECT_NE(text.find("OUTSIDE CLUES:"), std::string::npos);
  const std::string clue = State().board.ClueText[2];
  EXPECT_NE(text.find(clue.substr(0, clue.find(' '))), std::string::npos) << clue;
  // The puzzle named once, without a web address.
  EXPECT_NE(text.find("Quilvane Puzzle - Puz# 1: puzzles.txt"), std::string::npos) << text;
  EXPECT_EQ(text.find("Puz# 1 -"), std::string::npos) << text;
  EXPECT_EQ(text.find("example.org"), std::string::npos);

  // Answered No, nothing is printed.
  std::filesystem::remove(pdf);
  Run(&Form1::PrintCluesCommand, {qvtest::Click("No")});
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(Form1PrintTest, CluesToFile) {
  StartOnSeven();
  const std::string path = dir.File("clues.txt");
  QString message;
  Run(&Form1::CluesToFileCommand, {TypeFileName(dir.File("clues")), Read(message)});
  EXPECT_EQ(message.toStdString(), "Puzzle printed to file:\n" + path);
  qv::PrintContext context;
  context.PuzFile = State().puzzle.PuzFile;
  context.PuzNo = 1;
  std::string expected;
  for (const auto& line : qv::CluesFileLines(State().board, context)) expected += line + "\r\n";
  EXPECT_EQ(ReadBytes(path), expected);
  EXPECT_NE(expected.find(" 01. " + State().board.ClueText[2] + "\r\n"), std::string::npos);

  // An existing file answered No: nothing written, no message.
  WriteBytes(path, "old");
  Run(&Form1::CluesToFileCommand, {TypeFileName(path), qvtest::Click("No")});
  EXPECT_EQ(ReadBytes(path), "old");
  // Answered Yes, it is replaced.
  Run(&Form1::CluesToFileCommand, {TypeFileName(path), qvtest::Click("Yes"), qvtest::Click("Ok")});
  EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(Form1PrintTest, ClueFileThatCannotBeWrittenIsReported) {
  StartOnSeven();
  const std::string path = dir.File("taken.txt");
  std::filesystem::create_directory(path);  // a folder in the file's place
  QString message;
  Run(&Form1::CluesToFileCommand, {TypeFileName(dir.File("taken")), Read(message)});
  EXPECT_TRUE(message.startsWith(QString::fromStdString("The clues could not be written to:\n" + path + "\n")))
      << message.toStdString();
  EXPECT_TRUE(message.contains("is a folder, not a file")) << message.toStdString();
  EXPECT_FALSE(message.contains("printed"));
}

TEST_F(Form1PrintTest, ClipboardPicturesFollowTheCellSize) {
  StartOnSeven();
  BoardModel& b = State().board;
  const auto givenBefore = b.GivenCell;
  auto expectedSize = [&] {
    const qv::TwipsSize t = qv::ClipboardPictureSize(b);
    return QSize(static_cast<int>(std::lround(t.width / qv::ScreenTwipsPerPixelX())),
                 static_cast<int>(std::lround(t.height / qv::ScreenTwipsPerPixelY())));
  };
  window->findChild<QAction*>("mnucopyclipsol")->trigger();
  const QImage solution = QGuiApplication::clipboard()->image();
  EXPECT_EQ(solution.size(), expectedSize());
  EXPECT_EQ(b.GivenCell, givenBefore);

  window->ZoomCommand(1);
  window->findChild<QAction*>("mnucopy2clip")->trigger();
  const QImage puzzle = QGuiApplication::clipboard()->image();
  EXPECT_EQ(puzzle.size(), expectedSize());
  EXPECT_GT(puzzle.width(), solution.width());
  ASSERT_NE(window->Picture2(), nullptr);
  EXPECT_EQ(window->Picture2()->Image().size(), puzzle.size());
}

}  // namespace

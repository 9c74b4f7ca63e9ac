// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls in the situations a new player meets: a button
// whose press opens a message box, leaving while a long operation runs,
// labels with long texts and the clue page under the mouse wheel.
#include <QLabel>
#include <QTimer>
#include <fstream>
#include <QWheelEvent>
#include <filesystem>

#include "app/Form1Fixture.h"
#include "common/MenuEvents.h"

namespace {

using namespace qvtest;
using Form1ControlsTest = Form1Fixture;

// One notch of a mouse wheel over w (negative turns towards the player,
// which scrolls down).
void Wheel(QWidget* w, int notches, QPoint pos = {}) {
  if (pos.isNull()) pos = w->rect().center();
  QWheelEvent e(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, 120 * notches),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QSpontaneKeyEvent::setSpontaneous(&e);
  QApplication::instance()->notify(w, &e);
}

TEST_F(Form1ControlsTest, ButtonWhosePressOpenedAMessageBoxLooksReleasedAfterwards) {
  WritePuzzles(1);
  Start();
  BoardModel& b = State().board;
  for (int r = 1; r <= b.GridRows; ++r)
    for (int c = 1; c <= b.GridCols; ++c) b.UserLetter[r][c] = b.SolLetter[r][c];
  auto* verify = Child<BoxControl>("cmdverify");
  int ups = 0;
  QObject::connect(verify, &BoxControl::MouseUp, [&ups](int, int, int, int) { ++ups; });
  {
    // The player lets go of the mouse while "All done !" is up (the release
    // goes to the box), then clicks its Ok.
    ModalAnswer answer({[](QWidget* modal) {
                          MouseRelease(modal);
                          ClickCaption(modal, "Ok");
                        }});
    Press("cmdverify");
    EXPECT_TRUE(answer.Done());
  }
  EXPECT_EQ(Text("Statx"), "All Done ...");
  EXPECT_EQ(verify->BorderStyle(), 0) << "still drawn pressed";
  EXPECT_EQ(ups, 1) << "the press ended once";

  // A later click works as usual: pressed while held, released after.
  auto [row, col] = OpenCell(1);
  QWidget* canvas = Child<QWidget>("Picture1");
  MouseMove(canvas, CellPoint(row, col));
  KeyClicks(canvas, b.SolLetter[row][col] == 'Q' ? "x" : "q");
  Press("cmdverify");
  EXPECT_EQ(verify->BorderStyle(), 1);
  EXPECT_EQ(Text("Statx"), "Not done yet");
  Release("cmdverify");
  EXPECT_EQ(verify->BorderStyle(), 0);
  EXPECT_EQ(ups, 2);
}

// Word lists that pass every check before the start but never fill a
// board: the three-letter words' letters are in no six-letter word.
std::vector<std::string> UnfillableWords() {
  std::vector<std::string> words(60, "XYZ");
  words.push_back("ABCD");
  words.push_back("ABCDE");
  words.insert(words.end(), 60, "ABCDEF");
  return words;
}

// A dictionary big enough that reading it takes a good while.
std::vector<std::string> HugeDictionary() {
  std::vector<std::string> words;
  words.reserve(600000);
  std::string w = "AAAAAA";
  for (int i = 0; i < 600000; ++i) {
    for (int k = 5; k >= 0 && ++w[k] > 'Z'; --k) w[k] = 'A';
    words.push_back(w.substr(0, 3 + i % 4));
  }
  return words;
}

TEST_F(Form1ControlsTest, ExitWhileBusyStopsTheOperationThenAsks) {
  // While the dictionary is read at start-up: answered No, the program goes
  // on without the half-read dictionary.
  WriteLines(dir.File("english3.txt"), HugeDictionary());
  window = std::make_unique<Form1>(dir.Path() + "/");
  window->show();
  const std::string config = dir.File("quilvane.cfg");
  std::filesystem::remove(config);
  {
    QTimer::singleShot(0, window.get(), [this] { ChooseMenuEntry(window.get(), "mnumain", "cmdexitx"); });
    ModalAnswer answer({qvtest::Click("No")});
    window->DeferredStartUp();
    EXPECT_TRUE(answer.Done()) << "no Exit? question";
  }
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->Busy());
  EXPECT_EQ(State().words.Words3.ListCount(), 0) << "the dictionary read was not stopped";
  EXPECT_FALSE(std::filesystem::exists(config));

  // While a creation runs: answered Yes, the creation stops and the
  // program ends with the configuration saved.
  WriteLines(dir.File("english3.txt"), UnfillableWords());
  window.reset();
  Start();
  std::filesystem::remove(config);
  Child<QLabel>("Label3")->setText("7");
  {
    QTimer::singleShot(50, window.get(), [this] { ChooseMenuEntry(window.get(), "mnumain", "cmdexitx"); });
    ModalAnswer answer({qvtest::Click("Yes")});
    Click("cmdcreate");
    EXPECT_TRUE(answer.Done()) << "no Exit? question";
  }
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(window->Busy());
  EXPECT_EQ(State().board.BoardSize, -1) << "nothing half-made on the board";
  EXPECT_TRUE(std::filesystem::exists(config));
}

TEST_F(Form1ControlsTest, MouseWheelScrollsTheCluePageAndDraggingStillWorks) {
  WritePuzzles(1);
  Start();
  QWidget* page = Child<QWidget>("picinner");
  QWidget* viewport = Child<QWidget>("picouter");
  const int lowest = viewport->height() - page->height();  // page bottom at the viewport's bottom
  ASSERT_LT(lowest, -60) << "the page must be longer than its viewport";

  Wheel(page, 1);
  EXPECT_EQ(page->y(), 0) << "the top of the page stays at the top";
  Wheel(page, -1);
  const int step = -page->y();
  EXPECT_GT(step, 10);
  EXPECT_LT(step, viewport->height());
  Wheel(viewport, -1, QPoint(2, 2));  // on the strip around the page
  EXPECT_EQ(page->y(), -2 * step);
  Wheel(page, 1);
  EXPECT_EQ(page->y(), -step);
  for (int i = 0; i < 200; ++i) Wheel(page, -1);
  EXPECT_EQ(page->y(), lowest) << "the end of the page stays at the bottom";
  Wheel(page, 200);
  EXPECT_EQ(page->y(), 0);

  // Dragging as before, from where the wheel left the page: up scrolls on,
  // a top below the viewport's top is refused. The pointer is given in the
  // viewport, which stays put.
  Wheel(page, -1);
  auto at = [&](int viewportY) { return QPoint(20, viewportY - page->y()); };
  MousePress(page, Qt::LeftButton, {}, at(100));  // grabbed 100 + step below the top
  SendMouse(page, QEvent::MouseMove, Qt::NoButton, {}, at(70));
  EXPECT_EQ(page->y(), -step - 30);
  SendMouse(page, QEvent::MouseMove, Qt::NoButton, {}, at(100 + step + 1));
  EXPECT_EQ(page->y(), -step - 30);
  SendMouse(page, QEvent::MouseMove, Qt::NoButton, {}, at(100 + step));
  EXPECT_EQ(page->y(), 0);
  MouseRelease(page, Qt::LeftButton, {}, at(100 + step));
  // The board canvas does not take the wheel for the clue page.
  Wheel(Child<QWidget>("Picture1"), -1);
  EXPECT_EQ(page->y(), 0);
}

// Whether the label's text, in its font, fits inside its frame and indent.
bool FitsItsLabel(const QLabel* l) {
  return l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width() - l->indent();
}

TEST_F(Form1ControlsTest, LabelsShowTheirWholeTextForHugeCountsAndLongNames) {
  // Ten million lines, real records first and last, under a long name.
  const std::string record = [&] {
    WritePuzzles(1, "one.txt");
    std::vector<std::string> lines;
    qv::ReadAllLines(dir.File("one.txt"), lines);
    return lines.at(0);
  }();
  const std::string big =
      dir.File("a-collection-of-ten-million-hexagonal-puzzles-kept-for-the-long-winter.txt");
  {
    std::ofstream out(big, std::ios::binary);
    out << record << "\r\n";
    std::string block;
    for (int i = 0; i < 64 * 1024; ++i) block += "x\r\n";
    const int fillers = 10000000 - 2;
    for (int i = 0; i < fillers / (64 * 1024); ++i) out << block;
    for (int i = 0; i < fillers % (64 * 1024); ++i) out << "x\r\n";
    out << record << "\r\n";
  }
  Start();
  {
    ModalAnswer answer({TypeFileName(big)});
    ChooseMenuEntry(window.get(), "mnumain", "mnuloadpuzfile");
    EXPECT_TRUE(answer.Done());
  }
  auto* position = Child<QLabel>("Label1");
  auto* name = Child<QLabel>("Label4");
  EXPECT_EQ(position->text(), "p# 1 of 10000000");
  EXPECT_TRUE(FitsItsLabel(position));
  Click("cmdarrow2", Qt::RightButton);
  EXPECT_EQ(position->text(), "p# 10000000 of 10000000");
  EXPECT_TRUE(FitsItsLabel(position)) << "cut off";
  // The long name: shown whole or with its middle elided, the full path
  // in the tool tip.
  EXPECT_TRUE(FitsItsLabel(name)) << name->text().toStdString();
  EXPECT_TRUE(name->text().startsWith("a-col")) << name->text().toStdString();
  EXPECT_TRUE(name->text().endsWith("winter.txt")) << name->text().toStdString();
  EXPECT_EQ(name->toolTip().toStdString(), big);

  // A dictionary of a long name likewise.
  const std::string dict = dir.File("the-complete-dictionary-of-three-to-six-letter-words.txt");
  std::filesystem::copy_file(kShipped + "english3.txt", dict);
  {
    ModalAnswer answer({TypeFileName(dict)});
    Click("cmdloaddict");
    EXPECT_TRUE(answer.Done());
  }
  auto* dictionary = Child<QLabel>("Label2");
  EXPECT_TRUE(FitsItsLabel(dictionary)) << dictionary->text().toStdString();
  EXPECT_TRUE(dictionary->text().startsWith("the-c") && dictionary->text().endsWith(".txt")) << dictionary->text().toStdString();
  EXPECT_EQ(dictionary->toolTip().toStdString(), dict);
  // The short names of every day are shown whole.
  Child<QLabel>("Label3")->setText("7");
  Click("cmdcreate");
  EXPECT_EQ(name->text(), "tempquilvanepuzzle.txt");
  EXPECT_TRUE(FitsItsLabel(name));
  EXPECT_EQ(position->text(), "p# 1 of 1");
}

}  // namespace

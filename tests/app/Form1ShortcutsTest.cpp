// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard shortcuts and the menus' access keys, pressed on the real
// window as the window system delivers keys (shortcuts and all): each runs
// its command, none does anything while the program is busy, and the keys
// the board uses keep working.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <functional>

#include "app/Form1Fixture.h"
#include "common/Commands.h"
#include "common/MenuEvents.h"
#include "common/NoPrinters.h"
#include "files/PuzzleFiles.h"

namespace {

using namespace qvtest;

// Fixture for the shortcut tests: a window on a file of five puzzles, made active, with keys sent
// to the canvas through QTest::keyClick, which offers a key to the shortcuts before the widget
// sees it.
class Form1ShortcutsTest : public Form1Fixture {
 protected:
  // Runs once before each suite's first test. The table suite below inherits it, so its print case
  // meets the same printer dialog with a file name field on every machine.
  static void SetUpTestSuite() { HideInstalledPrinters(); }

  void StartOnFive() {
    WritePuzzles(5);
    Start();
    window->activateWindow();
    // Qt matches a window's shortcuts only while that window is active, and activation arrives as
    // an event, hence the wait. A failed ASSERT leaves this helper alone; the calling test goes on
    // with the failure recorded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // A key pressed and released on the board canvas, which has the focus.
  void Press(int key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(Child<QWidget>("Picture1"), static_cast<Qt::Key>(key), mods);
  }
  // The pointer is moved first because a typed letter goes to the cell it last pointed at. Returns
  // that cell as row and column, ready to index UserLetter.
  std::pair<int, int> TypeInto(int h, const char* letter) {
    auto cell = OpenCell(h);
    MouseMove(Child<QWidget>("Picture1"), CellPoint(cell.first, cell.second));
    KeyClicks(Child<QWidget>("Picture1"), letter);
    return cell;
  }
};

// One row of the table. The name picks the check in RunsItsCommand, so several keys for one
// command share a name and are held to the same result.
struct ShortcutCase {
  const char* name;
  int key;
  Qt::KeyboardModifiers mods;
};

class Form1ShortcutTable : public Form1ShortcutsTest, public ::testing::WithParamInterface<ShortcutCase> {};

// What each shortcut's command does, seen from outside.
TEST_P(Form1ShortcutTable, RunsItsCommand) {
  const ShortcutCase& c = GetParam();
  StartOnFive();
  const std::string name = c.name;
  // A reference, not a copy: what is read through b after press() is what the command left behind.
  qv::BoardModel& b = State().board;
  auto press = [&] { Press(c.key, c.mods); };
  if (name == "undo") {
    auto cell = TypeInto(1, "q");
    press();
    // 0 is the value of a cell without a letter.
    EXPECT_EQ(b.UserLetter[cell.first][cell.second], 0);
  } else if (name == "open") {
    WritePuzzles(2, "other.txt");
    // The answers must be in place before the key is pressed, since a modal dialog holds up
    // press() until it is closed. Checking Done() afterwards catches a dialog that never came.
    ModalAnswer answer({TypeFileName(dir.File("other.txt"))});
    press();
    EXPECT_TRUE(answer.Done());
    EXPECT_EQ(Text("Label4"), "other.txt");
  } else if (name == "save") {
    ModalAnswer answer({TypeFileName(dir.File("kept.txt")), qvtest::Click("OK")});
    press();
    EXPECT_TRUE(answer.Done());
    // The loaded file holds five puzzles, but the new one gets a single record: the puzzle on the
    // board.
    EXPECT_EQ(qv::CountPuzzles(dir.File("kept.txt")), 1);
  } else if (name == "print") {
    QString message;
    // Three windows in this order: the question, the printer dialog, then the closing message. Its
    // text is collected only to explain a wrong page count.
    ModalAnswer answer({qvtest::Click("Yes"),
                        [&](QWidget* printerDialog) {
                          printerDialog->findChild<QLineEdit*>("filename")->setText(
                              QString::fromStdString(dir.File("printed.pdf")));
                          ClickCaption(printerDialog, "Print");
                        },
                        [&](QWidget* modal) {
                          for (auto* l : modal->findChildren<QLabel*>()) message += l->text();
                          ClickCaption(modal, "Ok");
                        }});
    press();
    EXPECT_TRUE(answer.Done());
    EXPECT_EQ(PdfPages(dir.File("printed.pdf")), 1) << message.toStdString();
  } else if (name == "create") {
    auto* size = Child<QLabel>("Label3");
    while (size->text() != "7") MouseClick(size);
    press();
    EXPECT_EQ(Text("Statx"), "Puzzle created ...");
    EXPECT_EQ(b.BoardSize, 7);
  } else if (name == "previous" || name == "next" || name == "first" || name == "last") {
    Click("cmdarrow2");
    Click("cmdarrow2");  // puzzle 3 of 5
    press();
    // Starting from 3 of 5, the four commands end on four different numbers (2, 4, 1 and 5), so a
    // key wired to the wrong one of them cannot pass.
    const int expected = name == "previous" ? 2 : name == "next" ? 4 : name == "first" ? 1 : 5;
    EXPECT_EQ(State().puzzle.PuzNo, expected);
    EXPECT_EQ(Text("Label1"), QString("p# %1 of 5").arg(expected));
  } else if (name == "help") {
    QString title;
    ModalAnswer answer({[&](QWidget* help) {
      title = help->windowTitle();
      help->close();
    }});
    press();
    EXPECT_TRUE(answer.Done());
    // True when the name begins with "zoom", which takes in all three zoom names.
    EXPECT_EQ(title, "Quilvane Help");
  } else if (name.rfind("zoom", 0) == 0) {
    Click("cmdzoom1");  // away from the layout's size, so that reset shows
    const int w = b.CellW;
    press();
    // Computed from the width just before the key. With w = 33, zooming in expects 36.3 rounded to
    // 36 and zooming out 29.7 rounded to 30; reset does not depend on w.
    const int expected = name == "zoom in" ? qv::RoundHalfEven(w * 1.1)
                         : name == "zoom out" ? qv::RoundHalfEven(w * 0.9)
                                              : b.BaseCellW;
    EXPECT_EQ(b.CellW, expected);
  } else {
    // A row added to the table without a check here fails instead of passing unchecked.
    FAIL() << "no check for " << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Form1ShortcutTable,
    ::testing::Values(ShortcutCase{"undo", Qt::Key_Z, Qt::ControlModifier},
                      ShortcutCase{"open", Qt::Key_O, Qt::ControlModifier},
                      ShortcutCase{"save", Qt::Key_S, Qt::ControlModifier},
                      ShortcutCase{"print", Qt::Key_P, Qt::ControlModifier},
                      ShortcutCase{"create", Qt::Key_N, Qt::ControlModifier},
                      ShortcutCase{"previous", Qt::Key_PageUp, {}},
                      ShortcutCase{"next", Qt::Key_PageDown, {}},
                      ShortcutCase{"first", Qt::Key_Home, Qt::ControlModifier},
                      ShortcutCase{"last", Qt::Key_End, Qt::ControlModifier},
                      ShortcutCase{"help", Qt::Key_F1, {}},
                      ShortcutCase{"zoom in", Qt::Key_Plus, Qt::ControlModifier},
                      ShortcutCase{"zoom in", Qt::Key_Equal, Qt::ControlModifier},
                      // Ctrl and the main keyboard's + typed with Shift reaches
                      // the shortcuts as Ctrl++ too only through the window
                      // system's keyboard map, which a key event made here
                      // lacks: zoom-keys.sh types it in a real X window.
                      ShortcutCase{"zoom in", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier},
                      ShortcutCase{"zoom out", Qt::Key_Minus, Qt::ControlModifier},
                      ShortcutCase{"zoom out", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier},
                      ShortcutCase{"zoom reset", Qt::Key_0, Qt::ControlModifier}),
    [](const auto& info) {
      // GoogleTest wants unique names made of letters, digits and underscores. The index tells
      // rows with the same name apart, and spaces are replaced: the first "zoom in" row, at index
      // 10, becomes zoom_in_10.
      std::string n = info.param.name + std::string("_") + std::to_string(info.index);
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

TEST_F(Form1ShortcutsTest, MenuEntriesShowTheirShortcuts) {
  StartOnFive();
  const std::pair<const char*, const char*> shown[] = {{"mnuloadpuzfile", "Ctrl+O"}, {"mnusave", "Ctrl+S"},
                                                       {"mnuprint1", "Ctrl+P"},      {"mnucreate", "Ctrl+N"},
                                                       {"mnuhelp", "F1"}};
  // toString() gives the portable spelling by default, so the comparison does not depend on the
  // system's language.
  for (const auto& [entry, keys] : shown)
    EXPECT_EQ(window->findChild<QAction*>(entry)->shortcut().toString(), keys) << entry;
}

TEST_F(Form1ShortcutsTest, AltAndTheUnderlinedLetterOpenTheMenus) {
  StartOnFive();
  auto* file = window->findChild<QMenu*>("mnumain");
  auto* puzzle = window->findChild<QMenu*>("mnudictx");
  EXPECT_EQ(ShownText(file->title()), "File");
  EXPECT_EQ(ShownText(puzzle->title()), "Puzzle");
  // Every entry of a menu has an access key of its own.
  for (QMenu* menu : window->findChildren<QMenu*>()) {
    // A new list for each menu: a letter may serve again in another menu, but not twice in the
    // same one.
    QStringList keys;
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || a->text().isEmpty()) continue;
      // mnemonic() turns the letter marked with & into its Alt sequence, such as Alt+F for
      // "&File", and gives an empty sequence when no letter is marked.
      const QKeySequence key = QKeySequence::mnemonic(a->text());
      EXPECT_FALSE(key.isEmpty()) << a->text().toStdString();
      EXPECT_FALSE(keys.contains(key.toString())) << a->text().toStdString() << " in " << menu->objectName().toStdString();
      keys << key.toString();
    }
  }

  // Alt+P opens Puzzle, Escape closes it again.
  QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
  // qWaitFor keeps events running until the menu shows, for up to 2 seconds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return puzzle->isVisible(); }, 2000));
  QTest::keyClick(puzzle, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !puzzle->isVisible(); }, 2000));

  // Alt+F opens File; there, X chooses Exit.
  bool asked = false;
  // Prepared before the menu opens, so that the question raised by X finds its answer. No is
  // pressed to keep the window open, which the last check relies on.
  ModalAnswer answer({[&](QWidget* modal) {
    for (auto* l : modal->findChildren<QLabel*>()) asked = asked || l->text() == "Exit?";
    ClickCaption(modal, "No");
  }});
  // The menu just closed was a popup of its own, so the window is made active again before the
  // next Alt key.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }, 2000));
  QTest::keyClick(file, Qt::Key_X);
  // Waits for the answer rather than checking at once, as the question may come up after the key
  // click has returned.
  EXPECT_TRUE(QTest::qWaitFor([&] { return answer.Done(); }, 5000));
  EXPECT_TRUE(asked);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(Form1ShortcutsTest, ARecentFileNamedWithAnAmpersandShowsItWhole) {
  StartOnFive();
  const std::string path = WritePuzzles(1, "this & that.txt");
  ModalAnswer answer({TypeFileName(path)});
  window->LoadPuzzleFileCommand();
  ASSERT_TRUE(answer.Done());
  auto* recent = window->findChild<QAction*>("mnuoldfiles0");
  // Qt takes a single & in an action's text as the access key mark and does not show it; a literal
  // one has to be doubled. The path must therefore read whole once the marks are resolved.
  EXPECT_EQ(ShownText(recent->text()).toStdString(), path);
  EXPECT_TRUE(QKeySequence::mnemonic(recent->text()).isEmpty()) << "no access key";
}

TEST_F(Form1ShortcutsTest, TheBoardsOwnKeysStillWork) {
  StartOnFive();
  QWidget* canvas = Child<QWidget>("Picture1");
  auto [row, col] = OpenCell(1);
  MouseMove(canvas, CellPoint(row, col));
  QTest::keyClick(canvas, Qt::Key_A);
  EXPECT_EQ(State().board.UserLetter[row][col], 'A');
  QTest::keyClick(canvas, Qt::Key_Period);
  EXPECT_EQ(State().board.UserLetter[row][col], 0);
  QTest::keyClick(canvas, Qt::Key_B);
  QTest::keyClick(canvas, Qt::Key_Escape);
  EXPECT_EQ(State().board.UserLetter[row][col], 0);
  // The arrows, Home and End move and show the marker; plain Home and End
  // are no shortcut.
  MouseMove(canvas, CellPoint(2, 7));
  QTest::keyClick(canvas, Qt::Key_Right);
  EXPECT_EQ(State().board.CurCol, 8);
  QTest::keyClick(canvas, Qt::Key_Left);
  QTest::keyClick(canvas, Qt::Key_Home);
  QTest::keyClick(canvas, Qt::Key_End);
  EXPECT_EQ(State().board.CurCol, 7);
  EXPECT_EQ(State().puzzle.PuzNo, 1);
  // Clearing a cell is an undo step of its own, just like typing a letter, while moving the marker
  // adds none.
  EXPECT_EQ(State().undo.size(), 4u);  // A, ".", B and Escape
}

TEST_F(Form1ShortcutsTest, ShortcutsDoNothingWhileBusy) {
  // Word lists that never fill a board: the creation runs until Escape.
  std::vector<std::string> words(60, "XYZ");
  words.push_back("ABCD");
  words.push_back("ABCDE");
  words.insert(words.end(), 60, "ABCDEF");
  WriteLines(dir.File("english3.txt"), words);
  StartOnFive();
  Child<QLabel>("Label3")->setText("7");
  // A full copy, so that the board can be compared after the creation has been cancelled.
  const qv::BoardModel before = State().board;
  bool modalSeen = false;
  // Set up before the click on cmdcreate, which does not return until the creation ends; the timer
  // fires while it is still running. Capturing locals by reference works because they outlive that
  // click.
  QTimer::singleShot(150, window.get(), [&] {
    EXPECT_TRUE(window->Busy());
    for (auto [key, mods] : {std::pair{Qt::Key_PageDown, Qt::KeyboardModifiers{}},
                             std::pair{Qt::Key_End, Qt::KeyboardModifiers{Qt::ControlModifier}},
                             std::pair{Qt::Key_Plus, Qt::KeyboardModifiers{Qt::ControlModifier}},
                             std::pair{Qt::Key_Z, Qt::KeyboardModifiers{Qt::ControlModifier}},
                             std::pair{Qt::Key_O, Qt::KeyboardModifiers{Qt::ControlModifier}},
                             std::pair{Qt::Key_S, Qt::KeyboardModifiers{Qt::ControlModifier}},
                             std::pair{Qt::Key_N, Qt::KeyboardModifiers{Qt::ControlModifier}}}) {
      Press(key, mods);
      // Looked at after each key and never set back, so one dialog among the seven keys is enough
      // to fail the test. F1 is kept out of the loop because its dialog is expected.
      modalSeen = modalSeen || QApplication::activeModalWidget() != nullptr;
    }
    // The keys do arrive: F1 opens the help, as its menu entry does while
    // busy.
    Press(Qt::Key_F1);
    // Ends the creation, and with it the wait in Click below. It comes after F1 so that the help
    // is opened while the program is still busy.
    KeyClick(window.get(), Qt::Key_Escape);
  });
  QString help;
  // The steps follow the order of the keys: the help from F1 first, then the message that Escape
  // brings.
  ModalAnswer answer({[&](QWidget* modal) {
                        help = modal->windowTitle();
                        modal->close();
                      },
                      qvtest::Click("Ok")});  // "Puzzle creation cancelled"
  Click("cmdcreate");
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(help, "Quilvane Help");
  EXPECT_FALSE(modalSeen) << "no dialog opened while busy";
  // The number would show a PageDown or Ctrl+End that got through, the cell width a Ctrl++. The
  // unchanged solution and the absent file show that the cancelled creation left nothing behind.
  EXPECT_EQ(State().puzzle.PuzNo, 1);
  EXPECT_EQ(State().board.CellW, before.CellW);
  EXPECT_EQ(State().board.SolLetter, before.SolLetter);
  EXPECT_FALSE(std::filesystem::exists(dir.File("tempquilvanepuzzle.txt")));
}

}  // namespace

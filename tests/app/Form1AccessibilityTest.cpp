// SPDX-License-Identifier: GPL-3.0-or-later
// The main window for a player who uses the keyboard only, or a screen
// reader: the buttons as assistive technology sees them, the Tab order,
// what the labels say, the selected cell described after a key move, the
// clue page as text, and a whole game played with keys alone.
#include <QAccessible>
#include <QGroupBox>
#include <QtTest/QTest>
#include <deque>
#include <map>

#include "app/Form1Fixture.h"
#include "board/CellDescription.h"
#include "common/Accessibility.h"
#include "files/ClueLayout.h"
#include "platform/gui/controls/Announce.h"

namespace {

using namespace qvtest;

// Counts the mouse events anywhere in the program while it lives.
class MouseWatch : public QObject {
 public:
  MouseWatch() { qApp->installEventFilter(this); }
  ~MouseWatch() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
        ++count;
        break;
      default:
        break;
    }
    return false;
  }
};

class Form1AccessTest : public Form1Fixture {
 protected:
  void StartOn(int puzzles) {
    WritePuzzles(puzzles);
    Start();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  static QWidget* Focused() { return QApplication::focusWidget(); }
  static QString FocusedName() { return Focused() ? Focused()->objectName() : QString("(none)"); }
  // A key pressed and released where the keyboard focus is.
  static void Key(int key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(Focused(), static_cast<Qt::Key>(key), mods);
  }
  QAccessibleInterface* Access(const char* name) {
    return QAccessible::queryAccessibleInterface(Child<QWidget>(name));
  }
  // The cell assistive technology is told has the focus, nullptr for none
  // (the board itself, or something else, has it).
  QAccessibleInterface* FocusedCell() {
    QAccessibleInterface* f = Access("Picture1")->focusChild();
    return f && f->role() == QAccessible::Cell ? f : nullptr;
  }
  // Goes from the first button to the board, as the player would.
  void TabToTheBoard() {
    Child<QWidget>("cmdload")->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 20 && FocusedName() != "Picture1"; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(FocusedName(), "Picture1");
  }

  // The arrow keys from the selected cell to (row, col), found by a search
  // over the moves the board allows; empty when it cannot be reached.
  std::vector<int> ArrowsTo(int row, int col) {
    const BoardModel& b = State().board;
    struct Step {
      int dr, dc, key;
    };
    const Step steps[] = {{0, 1, Qt::Key_Right}, {0, -1, Qt::Key_Left}, {1, 0, Qt::Key_Down}, {-1, 0, Qt::Key_Up}};
    std::map<std::pair<int, int>, std::pair<std::pair<int, int>, int>> from;
    const std::pair<int, int> start{b.CurRow, b.CurCol}, goal{row, col};
    std::deque<std::pair<int, int>> queue{start};
    from[start] = {start, 0};
    while (!queue.empty() && !from.count(goal)) {
      const auto at = queue.front();
      queue.pop_front();
      for (const Step& s : steps) {
        const std::pair<int, int> next{at.first + s.dr, at.second + s.dc};
        if (!b.InGrid(next.first, next.second) || b.HexAt[next.first][next.second] < 1 ||
            b.GivenCell[next.first][next.second] == 1 || from.count(next))
          continue;
        from[next] = {at, s.key};
        queue.push_back(next);
      }
    }
    std::vector<int> keys;
    if (!from.count(goal)) return keys;
    for (auto at = goal; at != start; at = from[at].first) keys.insert(keys.begin(), from[at].second);
    return keys;
  }
};

// --- The buttons --------------------------------------------------------------

struct ButtonCase {
  const char* name;
  const char* spoken;   // the accessible name: the tool tip, as none has a caption
  bool rightClick;      // a right click of its own, offered as the show-menu action
};

std::ostream& operator<<(std::ostream& os, const ButtonCase& c) { return os << c.name; }

const ButtonCase kButtons[] = {
    {"cmdload", "Load a puzzle file", false},
    {"cmdarrow0", "Previous puzzle; rightclick for first", true},
    {"cmdarrow1", "Random puzzle", false},
    {"cmdarrow2", "Next puzzle; rightclick for last", true},
    {"cmdcreate", "Create a new puzzle", false},
    {"cmdshowsol", "Show Solution", false},
    {"cmdloaddict", "Load a Dictionary file", false},
    {"cmdverify", "Verify solution", false},
    {"cmdzoom2", "Reset zoom", false},
    {"cmdzoom1", "Zoom in", false},
    {"cmdzoom0", "Zoom out", false},
    {"cmdundo", "Undo user entry, rightclick to reset", true},
};

class Form1Buttons : public Form1AccessTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(Form1Buttons, PushButtonWithItsNameAndActions) {
  const ButtonCase& c = GetParam();
  StartOn(3);
  QAccessibleInterface* iface = Access(c.name);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Button);
  EXPECT_EQ(iface->text(QAccessible::Name), c.spoken);
  EXPECT_TRUE(iface->state().focusable);
  ASSERT_NE(iface->actionInterface(), nullptr);
  const QStringList actions = iface->actionInterface()->actionNames();
  EXPECT_EQ(actions.value(0), QAccessibleActionInterface::pressAction());
  EXPECT_EQ(actions.contains(QAccessibleActionInterface::showMenuAction()), c.rightClick);
}

INSTANTIATE_TEST_SUITE_P(All, Form1Buttons, ::testing::ValuesIn(kButtons),
                         [](const auto& info) { return std::string(info.param.name); });

// The actions run the very handlers of the left and the right button.
TEST_F(Form1AccessTest, ButtonActionsRunTheLeftAndTheRightClick) {
  StartOn(5);
  auto act = [&](const char* button, const QString& action) {
    Access(button)->actionInterface()->doAction(action);
  };
  act("cmdarrow2", QAccessibleActionInterface::pressAction());
  QTRY_COMPARE(State().puzzle.PuzNo, 2);
  act("cmdarrow2", QAccessibleActionInterface::showMenuAction());
  QTRY_COMPARE(State().puzzle.PuzNo, 5);
  act("cmdarrow0", QAccessibleActionInterface::showMenuAction());
  QTRY_COMPARE(State().puzzle.PuzNo, 1);
  const double font = State().canvasFontSize;
  act("cmdzoom1", QAccessibleActionInterface::pressAction());
  QTRY_VERIFY(State().canvasFontSize > font);
}

// From the keyboard: Enter and Space as the left button, Shift+F10 and the
// context-menu key as the right; Space held holds the solution up.
TEST_F(Form1AccessTest, KeysClickTheButtonWithTheFocus) {
  StartOn(5);
  Child<QWidget>("cmdarrow2")->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Return);
  EXPECT_EQ(State().puzzle.PuzNo, 2);
  Key(Qt::Key_Space);
  QTRY_COMPARE(State().puzzle.PuzNo, 3);
  Key(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(State().puzzle.PuzNo, 5);
  Child<QWidget>("cmdarrow0")->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Menu);
  EXPECT_EQ(State().puzzle.PuzNo, 1);

  auto* frame = Child<QGroupBox>("Frame1");
  QWidget* showsol = Child<QWidget>("cmdshowsol");
  showsol->setFocus(Qt::TabFocusReason);
  QTest::keyPress(showsol, Qt::Key_Space);
  EXPECT_EQ(frame->title(), "Solution");
  QTest::keyRelease(showsol, Qt::Key_Space);
  QTRY_COMPARE(frame->title(), "Clues");
}

// --- Tab order ------------------------------------------------------------------

TEST_F(Form1AccessTest, TabGoesAlongBothRowsOfButtonsAndOntoTheBoard) {
  StartOn(3);
  const std::vector<QString> chain{"cmdload",    "cmdarrow0", "cmdarrow1",   "cmdarrow2", "Label3",
                                   "cmdcreate",  "cmdshowsol", "cmdloaddict", "cmdverify", "cmdzoom2",
                                   "cmdzoom1",   "cmdzoom0",  "cmdundo",     "Picture1",  "cmdload"};
  Child<QWidget>("cmdload")->setFocus(Qt::TabFocusReason);
  for (size_t i = 1; i < chain.size(); ++i) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusedName(), chain[i]) << "Tab number " << i;
  }
  for (size_t i = chain.size() - 1; i-- > 0;) {
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedName(), chain[i]) << "Shift+Tab back to " << chain[i].toStdString();
  }
}

// The size label is in the chain as a button of its own.
TEST_F(Form1AccessTest, LabelsSayWhatTheyAre) {
  StartOn(5);
  QAccessibleInterface* size = Access("Label3");
  EXPECT_EQ(size->role(), QAccessible::Button);
  const QString boardSize = QString::number(State().board.BoardSize);
  EXPECT_EQ(size->text(QAccessible::Name), "Puzzle size " + boardSize);
  EXPECT_EQ(Access("Label1")->text(QAccessible::Name), "Puzzle 1 of 5");
  EXPECT_EQ(Access("Label4")->text(QAccessible::Name), "Puzzle file: puzzles.txt");
  EXPECT_EQ(Access("Label2")->text(QAccessible::Name), "Dictionary: english3.txt");
  EXPECT_EQ(Access("Statx")->text(QAccessible::Name), "Status: Ready ...");
  EXPECT_EQ(Access("List2a")->text(QAccessible::Name), "Solution: inside words");
  EXPECT_EQ(Access("List2b")->text(QAccessible::Name), "Solution: outside words");
  Key(Qt::Key_PageDown);
  EXPECT_EQ(Access("Label1")->text(QAccessible::Name), "Puzzle 2 of 5");

  Child<QWidget>("Label3")->setFocus(Qt::TabFocusReason);
  const QString before = Text("Label3");
  AccessibilityOn access;
  Key(Qt::Key_Space);
  EXPECT_NE(Text("Label3"), before) << "Space changes the size as a click does";
  EXPECT_EQ(size->text(QAccessible::Name), "Puzzle size " + Text("Label3"));
  EXPECT_EQ(qv::LastAnnouncement(window.get()), "Puzzle size " + Text("Label3")) << "and says so";
}

// --- The board ------------------------------------------------------------------

TEST_F(Form1AccessTest, SelectedCellIsDescribedAfterAKeyMove) {
  StartOn(3);
  AccessibilityOn access;
  ASSERT_TRUE(access.Active());
  BoardModel& b = State().board;
  TabToTheBoard();
  // Tab onto the board selects the first open cell of hexagon 1.
  const auto first = OpenCell(1);
  EXPECT_EQ(b.CurRow, first.first);
  EXPECT_EQ(b.CurCol, first.second);
  EXPECT_TRUE(Child<qv::BoardCanvas>("Picture1")->MarkerVisible());
  EXPECT_EQ(Text("Statx"), "Hex = 1");

  // One move the board allows from there.
  int key = 0;
  for (int k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
    const int r = b.CurRow + (k == Qt::Key_Down) - (k == Qt::Key_Up);
    const int c = b.CurCol + (k == Qt::Key_Right) - (k == Qt::Key_Left);
    if (b.InGrid(r, c) && b.HexAt[r][c] > 0 && !b.GivenCell[r][c]) key = k;
  }
  ASSERT_NE(key, 0);
  QAccessibleInterface* firstCell = FocusedCell();
  ASSERT_NE(firstCell, nullptr);
  EXPECT_EQ(firstCell->text(QAccessible::Description),
            QString::fromLatin1(qv::CellClues(b, first.first, first.second).c_str()))
      << "arriving on the board: both clues";
  access.Clear();
  Key(key);
  ASSERT_NE(std::make_pair(b.CurRow, b.CurCol), first);
  const QString name = QString::fromLatin1(qv::CellName(b, b.CurRow, b.CurCol).c_str());
  EXPECT_TRUE(name.startsWith("Hexagon ")) << name.toStdString();
  QAccessibleInterface* cell = FocusedCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->role(), QAccessible::Cell);
  EXPECT_EQ(cell->text(QAccessible::Name), name);
  // Only the clues the step brings that were not just heard.
  EXPECT_EQ(cell->text(QAccessible::Description),
            QString::fromLatin1(qv::NewCellClues(b, first.first, first.second, b.CurRow, b.CurCol).c_str()));
  EXPECT_TRUE(cell->state().focused);
  // The move was told, so that a screen reader speaks the new cell.
  const SeenEvent* focus = access.Last(QAccessible::Focus, Child<QWidget>("Picture1"));
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->name, name);
  // The cell left describes both its clues again.
  QAccessibleInterface* board = Access("Picture1");
  QAccessibleInterface* left = board->child(qv::LetterCellIndex(b, first.first, first.second));
  EXPECT_EQ(left->text(QAccessible::Description),
            QString::fromLatin1(qv::CellClues(b, first.first, first.second).c_str()));

  // A letter typed is told: the cell, with its letter as value, focused
  // once more as a new object, so that a screen reader speaks it again,
  // without its clues, heard already.
  access.Clear();
  const QAccessible::Id before = QAccessible::uniqueId(cell);
  QTest::keyClick(Focused(), Qt::Key_K, {});
  EXPECT_EQ(b.UserLetter[b.CurRow][b.CurCol], 'K');
  cell = FocusedCell();
  ASSERT_NE(cell, nullptr);
  EXPECT_NE(QAccessible::uniqueId(cell), before);
  EXPECT_EQ(QAccessible::accessibleInterface(before), nullptr) << "the old object is gone";
  EXPECT_EQ(cell->text(QAccessible::Value), "K") << "the letter, not the whole name";
  EXPECT_TRUE(cell->text(QAccessible::Name).contains(": K")) << cell->text(QAccessible::Name).toStdString();
  EXPECT_EQ(cell->text(QAccessible::Description), "");
  focus = access.Last(QAccessible::Focus, Child<QWidget>("Picture1"));
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->name, cell->text(QAccessible::Name));
  EXPECT_FALSE(access.Saw(QAccessible::ValueChanged, Child<QWidget>("Picture1")))
      << "a cell has no value interface";
  EXPECT_FALSE(access.Saw(QAccessible::NameChanged, Child<QWidget>("Picture1")));
}

// After a puzzle is loaded nothing is selected (pointing works as before);
// an arrow key then starts at the first open cell.
TEST_F(Form1AccessTest, ArrowWithNothingSelectedStartsAtTheFirstOpenCell) {
  StartOn(3);
  TabToTheBoard();
  Key(Qt::Key_PageDown);
  BoardModel& b = State().board;
  ASSERT_EQ(b.CurRow, 0);
  EXPECT_EQ(FocusedName(), "Picture1");
  EXPECT_EQ(FocusedCell(), nullptr);
  Key(Qt::Key_Down);
  EXPECT_EQ(std::make_pair(b.CurRow, b.CurCol), OpenCell(1));
  ASSERT_NE(FocusedCell(), nullptr);
  EXPECT_TRUE(FocusedCell()->text(QAccessible::Name).startsWith("Hexagon 1, inside word, letter "));
}

TEST_F(Form1AccessTest, CluePageIsReadableAsText) {
  StartOn(2);
  QAccessibleInterface* page = Access("picinner");
  EXPECT_EQ(page->text(QAccessible::Name), "Clues");
  const QString text = QString::fromLatin1(qv::CluePageText(State().board).c_str());
  EXPECT_TRUE(text.startsWith("INSIDE CLUES:\n01. ")) << text.left(40).toStdString();
  EXPECT_EQ(page->text(QAccessible::Value), text);
  ASSERT_NE(page->textInterface(), nullptr);
  EXPECT_EQ(page->textInterface()->text(0, -1), text);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(page->text(QAccessible::Value), QString::fromLatin1(qv::CluePageText(State().board).c_str()))
      << "the next puzzle's clues";
}

// --- A whole game with the keys alone -----------------------------------------

TEST_F(Form1AccessTest, KeyboardOnlyGame) {
  MouseWatch mouse;
  StartOn(3);
  BoardModel& b = State().board;

  // Tab to the board: from it, once round to it again.
  ASSERT_EQ(FocusedName(), "Picture1") << "a loaded puzzle gives the board the focus";
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FocusedName(), "cmdundo");
  Key(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "Picture1");
  ASSERT_GT(b.CurRow, 0) << "the first open cell is selected";

  // Every open cell gets its solution letter, reached with the arrows.
  int typed = 0;
  for (const qv::CellPlace& c : qv::LetterCells(b)) {
    if (b.GivenCell[c.row][c.col]) continue;
    for (int key : ArrowsTo(c.row, c.col)) Key(key);
    ASSERT_EQ(std::make_pair(b.CurRow, b.CurCol), std::make_pair(c.row, c.col))
        << "cell " << c.row << "," << c.col << " reached with the arrows";
    const char letter = b.SolLetter[c.row][c.col];
    QTest::keyClick(Focused(), static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')));
    ASSERT_EQ(b.UserLetter[c.row][c.col], letter);
    ++typed;
  }
  EXPECT_GT(typed, 20);
  // A cell cleared and put back, as a player mends a slip.
  Key(Qt::Key_Period);
  EXPECT_EQ(b.UserLetter[b.CurRow][b.CurCol], 0);
  QTest::keyClick(Focused(), static_cast<Qt::Key>(Qt::Key_A + (b.SolLetter[b.CurRow][b.CurCol] - 'A')));

  // Back along the bottom row to the verify button, and Enter.
  for (const char* name : {"cmdundo", "cmdzoom0", "cmdzoom1", "cmdzoom2", "cmdverify"}) {
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(FocusedName(), name);
  }
  QString description, focusedButton;
  ModalAnswer answer({[&](QWidget* modal) {
    // What a screen reader reads of the box, then Enter on its button.
    auto* message = modal->findChild<QWidget*>("Label1");
    description = message ? QAccessible::queryAccessibleInterface(message)->text(QAccessible::Name) : QString();
    focusedButton = modal->focusWidget() ? QAccessible::queryAccessibleInterface(modal->focusWidget())
                                               ->text(QAccessible::Name)
                                         : QString();
    KeyClick(modal->focusWidget(), Qt::Key_Return);
  }});
  Key(Qt::Key_Return);
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(description, "All done !");
  EXPECT_EQ(focusedButton, "Ok");
  EXPECT_EQ(Text("Statx"), "All Done ...");
  EXPECT_EQ(Access("Statx")->text(QAccessible::Name), "Status: All Done ...");
  EXPECT_EQ(Child<BoxControl>("cmdverify")->BorderStyle(), 0);
  EXPECT_EQ(mouse.count, 0) << "no mouse event anywhere";
}

}  // namespace

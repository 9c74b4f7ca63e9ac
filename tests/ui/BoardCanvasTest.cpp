// SPDX-License-Identifier: GPL-3.0-or-later
// The board canvas: keyboard and mouse input in the game's codes, the cell
// marker on top of the picture, the focus frame, and what assistive
// technology is told of its items and of a page of text.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <vector>

#include <QAccessible>
#include <QTest>

#include "common/Accessibility.h"
#include "ui/BoardCanvas.h"

namespace {

using qv::BoardCanvas;

// Delivers the press straight to the widget before returning, so the canvas needs neither to be
// shown nor to have the focus. The text is separate from the key code, as in real Qt key events: a
// test can type a character that no key constant stands for, and a key given no text carries an
// empty string.
void Press(QWidget& w, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&w, &press);
}

// With autoRepeat set, the release looks like one of those some platforms send again and again
// while a key is held down, and not like the real letting go.
void Release(QWidget& w, int key, bool autoRepeat = false) {
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
  QApplication::sendEvent(&w, &release);
}

TEST(BoardCanvas, TypedCharactersIncludeEscapeAndDot) {
  BoardCanvas canvas;
  std::vector<char> typed;
  QObject::connect(&canvas, &BoardCanvas::characterTyped, [&](char ch) { typed.push_back(ch); });
  Press(canvas, Qt::Key_A, "a");
  Press(canvas, Qt::Key_Period, ".");
  // Escape is sent without text here, so its code 27 has to come from the key and not from the
  // event's text.
  Press(canvas, Qt::Key_Escape);
  // A letter beyond ASCII must arrive as its single Latin-1 byte. The expected value needs the
  // cast because 0xE9 is 233, which does not fit where char is signed and becomes -23 there.
  Press(canvas, Qt::Key_E, QString(QChar(0xE9)));
  Press(canvas, Qt::Key_Shift);  // types nothing
  EXPECT_EQ(typed, (std::vector<char>{'a', '.', 27, static_cast<char>(0xE9)}));
}

// Each of the six keys is pressed and released, and one code per pair is expected, in the order of
// the loop: Left 37, Right 39, Up 38, Down 40, Home 36, End 35. These are the Windows virtual key
// codes, not Qt's own key values. The two releases after the loop must add nothing to them.
TEST(BoardCanvas, NavigationKeysReportedOnReleaseOnce) {
  BoardCanvas canvas;
  std::vector<int> codes;
  std::vector<char> typed;
  QObject::connect(&canvas, &BoardCanvas::keyReleased, [&](int code) { codes.push_back(code); });
  QObject::connect(&canvas, &BoardCanvas::characterTyped, [&](char ch) { typed.push_back(ch); });
  for (int key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End}) {
    Press(canvas, key);
    Release(canvas, key);
  }
  Release(canvas, Qt::Key_Right, true);  // auto-repeat while held
  // A letter is reported through characterTyped when pressed; its release is no navigation code.
  Release(canvas, Qt::Key_A);
  EXPECT_EQ(codes, (std::vector<int>{37, 39, 38, 40, 36, 35}));
  EXPECT_TRUE(typed.empty());
}

TEST(BoardCanvas, ChordsWithCtrlAltOrMetaAreNeitherLettersNorMoves) {
  BoardCanvas canvas;
  std::vector<int> codes;
  std::vector<char> typed;
  QObject::connect(&canvas, &BoardCanvas::keyReleased, [&](int code) { codes.push_back(code); });
  QObject::connect(&canvas, &BoardCanvas::characterTyped, [&](char ch) { typed.push_back(ch); });
  for (Qt::KeyboardModifier chord : {Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier}) {
    // Q keeps its text even under the modifier, so an empty text cannot be what stops it: the
    // canvas has to look at the modifiers themselves.
    for (auto [key, text] : {std::pair{Qt::Key_Home, ""}, std::pair{Qt::Key_End, ""}, std::pair{Qt::Key_Q, "q"}}) {
      QKeyEvent press(QEvent::KeyPress, key, chord, QString::fromLatin1(text));
      QApplication::sendEvent(&canvas, &press);
      // A key event starts out accepted, so false here means the canvas ignored it on purpose. Qt
      // hands an ignored key event on to the parent widget, which is how the window gets the
      // chord.
      EXPECT_FALSE(press.isAccepted()) << key << " left to the window";
      QKeyEvent release(QEvent::KeyRelease, key, chord);
      QApplication::sendEvent(&canvas, &release);
    }
  }
  EXPECT_TRUE(codes.empty());
  EXPECT_TRUE(typed.empty());
  // Shift still types capitals and moves.
  QKeyEvent shifted(QEvent::KeyPress, Qt::Key_Q, Qt::ShiftModifier, "Q");
  QApplication::sendEvent(&canvas, &shifted);
  // Both handlers have been connected since the start and typed was empty until now, so this one
  // letter comes from the shifted press alone.
  EXPECT_EQ(typed, std::vector<char>{'Q'});
}

// Buttons and modifiers reach the handlers as plain numbers. The right button comes as 2, and
// Shift with Control as the single value 3.
TEST(BoardCanvas, MouseButtonsAndModifiersInGameCodes) {
  BoardCanvas canvas;
  canvas.resize(100, 100);
  int pressed = 0, shift = 0, moved = 0;
  QPoint at;
  QObject::connect(&canvas, &BoardCanvas::mousePressed, [&](int b, int s, QPoint p) {
    pressed = b;
    shift = s;
    at = p;
  });
  QObject::connect(&canvas, &BoardCanvas::mouseMoved, [&](int b, int, QPoint) { moved = b; });
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 34), QPointF(12, 34), Qt::RightButton,
                    Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
  QApplication::sendEvent(&canvas, &press);
  EXPECT_EQ(pressed, 2);
  EXPECT_EQ(shift, 3);
  EXPECT_EQ(at, QPoint(12, 34));
  // A move has no button of its own, so Qt passes NoButton and lists the held ones separately. The
  // code must come from that second set: left is 1 and middle is 4, which together give 5.
  QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20), Qt::NoButton,
                   Qt::LeftButton | Qt::MiddleButton, Qt::NoModifier);
  QApplication::sendEvent(&canvas, &move);
  EXPECT_EQ(moved, 5);
}

TEST(BoardCanvas, MarkerIsPaintedOverThePicture) {
  BoardCanvas canvas;
  canvas.Surface().Resize(1500, 1500);
  canvas.Surface().Clear(qv::Rgb(255, 255, 255));
  // The widget takes its size from the surface's pixel size, not from the 1500 given to Resize, so
  // that the picture and the widget cover the same area.
  canvas.resize(canvas.Surface().WidthPx(), canvas.Surface().HeightPx());
  canvas.SetMarkerColour(qv::Rgb(200, 0, 0));
  // The marker covers pixels 10 to 17 both ways, so the sample at 14 lies inside it and the one at
  // 40 well outside.
  canvas.SetMarker(QRect(10, 10, 8, 8), true);
  QImage shot = canvas.grab().toImage();
  // The grabbed image counts device pixels while the marker is placed in logical ones. On a screen
  // with ratio 2, logical 14 is image pixel 28.
  const qreal ratio = shot.devicePixelRatio();
  EXPECT_EQ(shot.pixelColor(static_cast<int>(14 * ratio), static_cast<int>(14 * ratio)), QColor(200, 0, 0));
  EXPECT_EQ(shot.pixelColor(static_cast<int>(40 * ratio), static_cast<int>(40 * ratio)), QColor(Qt::white));
  // White must come back without the surface being redrawn: the marker is laid over the picture
  // when painting and never becomes part of it.
  canvas.SetMarker(QRect(), false);
  shot = canvas.grab().toImage();
  EXPECT_EQ(shot.pixelColor(static_cast<int>(14 * ratio), static_cast<int>(14 * ratio)), QColor(Qt::white));
}

// --- Focus and assistive technology -------------------------------------------

// A canvas inside a viewport beside a button, in a shown window.
class CanvasInWindow : public ::testing::Test {
 protected:
  // The canvas starts at 4 in a viewport 200 wide and is 260 wide itself, so 196 pixels of it are
  // in view each way. The focus frame and the accessible rectangle are both checked against that
  // number.
  void SetUp() override {
    window.resize(300, 200);
    viewport = new QWidget(&window);
    viewport->setGeometry(0, 0, 200, 200);
    canvas = new BoardCanvas(viewport);
    canvas->setGeometry(4, 4, 260, 260);  // reaches past the viewport
    canvas->Surface().Resize(3900, 3900);
    canvas->Surface().Clear(qv::Rgb(255, 255, 255));
    after = new QWidget(&window);
    // A plain QWidget takes no focus by default; without this policy Tab would have nowhere to go
    // from the canvas.
    after->setFocusPolicy(Qt::TabFocus);
    after->setGeometry(210, 10, 40, 20);
    QWidget::setTabOrder(canvas, after);
    window.show();
    window.activateWindow();
    // A widget has the focus only while its window is active, so every later hasFocus check
    // depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    after->setFocus();  // the canvas starts without the focus
  }
  // Only the first item depends on the argument: with "Q" its name ends in ": Q" and its value is
  // "Q". The second is the same on every call, which lets a test tell replaced items from kept
  // ones. The rectangles are in canvas pixels and adjoin at x = 25.
  static std::vector<qv::CanvasItem> Items(const QString& firstLetter) {
    return {{"Hexagon 1, inside word, letter 1 of 6: " + (firstLetter.isEmpty() ? "empty" : firstLetter),
             "Inside clue: a\nOutside clue: b", firstLetter, QRect(10, 10, 15, 25)},
            {"Hexagon 1, inside word, letter 2 of 6: empty", "Inside clue: a\nOutside clue: b", "",
             QRect(25, 10, 15, 25)}};
  }
  QWidget window;
  QWidget* viewport = nullptr;
  BoardCanvas* canvas = nullptr;
  QWidget* after = nullptr;
};

TEST_F(CanvasInWindow, TabLeavesTheCanvasAndItSaysHowTheFocusCame) {
  std::vector<Qt::FocusReason> reasons;
  // Connected before the first setFocus, so that both arrivals are recorded: the one by Tab here
  // and the one by Shift+Tab from the neighbour.
  QObject::connect(canvas, &BoardCanvas::focusEntered, [&](Qt::FocusReason r) { reasons.push_back(r); });
  canvas->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(canvas->hasFocus());
  std::vector<char> typed;
  QObject::connect(canvas, &BoardCanvas::characterTyped, [&](char ch) { typed.push_back(ch); });
  QTest::keyClick(canvas, Qt::Key_Tab);
  EXPECT_TRUE(after->hasFocus()) << "Tab is not a character on the board";
  EXPECT_TRUE(typed.empty());
  QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(canvas->hasFocus());
  EXPECT_EQ(reasons, (std::vector<Qt::FocusReason>{Qt::TabFocusReason, Qt::BacktabFocusReason}));
}

TEST_F(CanvasInWindow, FocusFrameRoundThePartInView) {
  canvas->SetFocusFrameColour(qv::Rgb(0, 0, 200));
  // Compares with thresholds instead of the exact colour, so slight blending at the frame's edge
  // does not matter.
  auto blue = [](QColor c) { return c.blue() > 150 && c.red() < 50 && c.green() < 50; };
  auto shot = [&] { return window.grab().toImage(); };
  EXPECT_FALSE(blue(shot().pixelColor(4, 50)));
  canvas->setFocus(Qt::TabFocusReason);
  // In canvas coordinates: the viewport's 200 pixels less the offset of 4 leave 196. In the window
  // the frame therefore runs from 4 to 199, and the points at 4 and 5, and at 198 and 199, ask for
  // a line at least two pixels thick.
  EXPECT_EQ(canvas->FocusFrameRect(), QRect(0, 0, 196, 196));
  QImage img = shot();
  const qreal r = img.devicePixelRatio();
  // Holds img by reference, so after the canvas has moved it reads the new picture.
  auto at = [&](int x, int y) { return img.pixelColor(static_cast<int>(x * r), static_cast<int>(y * r)); };
  for (QPoint p : {QPoint(4, 50), QPoint(5, 50), QPoint(199, 50), QPoint(198, 50), QPoint(50, 4),
                   QPoint(50, 199)})
    EXPECT_TRUE(blue(at(p.x(), p.y()))) << p.x() << "," << p.y();
  EXPECT_FALSE(blue(at(50, 50)));
  // Dragged, the frame follows the part in view.
  canvas->move(-40, -40);
  // The canvas now spans -40 to 219 in the viewport and fills all of it. The visible part begins
  // 40 pixels into the canvas and is 200 wide.
  EXPECT_EQ(canvas->FocusFrameRect(), QRect(40, 40, 200, 200));
  img = shot();
  EXPECT_TRUE(blue(at(0, 50)));
  EXPECT_TRUE(blue(at(199, 50)));
}

TEST_F(CanvasInWindow, ItemsAreCellsAndTheCurrentOneHasTheFocus) {
  canvas->setAccessibleName("Board");
  canvas->SetItems(Items(""));
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(canvas);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->role(), QAccessible::Canvas);
  EXPECT_EQ(board->text(QAccessible::Name), "Board");
  ASSERT_EQ(board->childCount(), 2);
  QAccessibleInterface* second = board->child(1);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->role(), QAccessible::Cell);
  EXPECT_EQ(second->text(QAccessible::Name), "Hexagon 1, inside word, letter 2 of 6: empty");
  EXPECT_EQ(second->text(QAccessible::Description), "Inside clue: a\nOutside clue: b");
  EXPECT_EQ(second->parent(), board);
  EXPECT_EQ(board->indexOfChild(second), 1);
  EXPECT_EQ(board->child(1), second) << "one interface per item";
  // Item rectangles are given in canvas pixels but reported in screen coordinates, as QAccessible
  // expects.
  EXPECT_EQ(second->rect(), QRect(canvas->mapToGlobal(QPoint(25, 10)), QSize(15, 25)));
  // The board reaches past its viewport: it is where it is in view.
  EXPECT_EQ(board->rect(), QRect(viewport->mapToGlobal(QPoint(4, 4)), QSize(196, 196)));
  // The point (30, 20) lies in the second item, which spans 25 to 39 across and 10 to 34 down.
  const QPoint inSecond = canvas->mapToGlobal(QPoint(30, 20));
  EXPECT_EQ(board->childAt(inSecond.x(), inSecond.y()), second);

  // Being current and having the focus are separate states: selected follows the current item at
  // once, while focused also needs the canvas to hold the keyboard focus.
  canvas->SetCurrentItem(1);
  EXPECT_TRUE(second->state().selected);
  EXPECT_FALSE(second->state().focused) << "the canvas has not the focus";
  canvas->setFocus(Qt::TabFocusReason);
  EXPECT_TRUE(second->state().focused);
  EXPECT_EQ(board->focusChild(), second);
  EXPECT_FALSE(board->child(0)->state().selected);
}

TEST_F(CanvasInWindow, ChangesAreToldToAssistiveTechnology) {
  qvtest::AccessibilityOn access;
  ASSERT_TRUE(access.Active());
  canvas->SetItems(Items(""));
  canvas->setFocus(Qt::TabFocusReason);
  // Forgets the events of the setup and of taking the focus, so that what is found below comes
  // from SetCurrentItem alone.
  access.Clear();

  canvas->SetCurrentItem(1);
  const qvtest::SeenEvent* focus = access.Last(QAccessible::Focus, canvas);
  ASSERT_NE(focus, nullptr) << "a new current item takes the focus";
  EXPECT_EQ(focus->child, 1);
  EXPECT_EQ(focus->name, "Hexagon 1, inside word, letter 2 of 6: empty");
  EXPECT_TRUE(access.Saw(QAccessible::Selection, canvas, 1));

  // An item that changed is a new object, with nothing told about it; the
  // others stay as they are.
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(canvas);
  // Ids are kept rather than interface pointers, because a replaced item's interface is deleted.
  // Looking up an old id then gives null, where an old pointer would dangle.
  const QAccessible::Id firstId = QAccessible::uniqueId(board->child(0));
  const QAccessible::Id secondId = QAccessible::uniqueId(board->child(1));
  access.Clear();
  canvas->SetItems(Items("Q"));
  EXPECT_TRUE(access.Events().empty()) << "no event per item";
  EXPECT_EQ(QAccessible::accessibleInterface(firstId), nullptr) << "the old object is gone";
  EXPECT_NE(QAccessible::uniqueId(board->child(0)), firstId);
  EXPECT_EQ(board->child(0)->text(QAccessible::Name), "Hexagon 1, inside word, letter 1 of 6: Q");
  EXPECT_EQ(board->child(0)->text(QAccessible::Value), "Q");
  EXPECT_EQ(QAccessible::uniqueId(board->child(1)), secondId) << "only what changed";

  // The current item changed: focused again, as its new object.
  std::vector<qv::CanvasItem> changed = Items("Q");
  changed[1].name = "Hexagon 1, inside word, letter 2 of 6: R";
  changed[1].value = "R";
  // Item 1 is already current, yet its object is replaced, so the focus has to be told again;
  // otherwise a screen reader would be left on an object that no longer exists.
  canvas->SetItems(changed, 1);
  const qvtest::SeenEvent* again = access.Last(QAccessible::Focus, canvas);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->child, 1);
  EXPECT_EQ(again->name, "Hexagon 1, inside word, letter 2 of 6: R");
  EXPECT_NE(QAccessible::uniqueId(board->child(1)), secondId);

  access.Clear();
  // Leaving out the second argument keeps item 1 current: had it been dropped, the SetCurrentItem
  // call after this would have sent events.
  canvas->SetItems(changed);
  canvas->SetCurrentItem(1);
  EXPECT_TRUE(access.Events().empty()) << "nothing changed, nothing told";

  // A new board, of another size: every item is new; the current one, gone,
  // leaves the focus on the board itself.
  const QAccessible::Id kept = QAccessible::uniqueId(board->child(0));
  // The one item left has the same content as before, but the number of items went from two to
  // one, and that alone replaces its object. The -1 means no item is current.
  canvas->SetItems({changed[0]}, -1);
  EXPECT_EQ(QAccessible::accessibleInterface(kept), nullptr);
  EXPECT_EQ(board->childCount(), 1);
  const qvtest::SeenEvent* onBoard = access.Last(QAccessible::Focus, canvas);
  ASSERT_NE(onBoard, nullptr);
  // A child of -1 stands for the canvas itself, not for one of its items.
  EXPECT_EQ(onBoard->child, -1);
  EXPECT_TRUE(!board->focusChild() || board->focusChild()->role() != QAccessible::Cell);
  // Puts two items back with none current, so that making item 0 current below is a real change.
  canvas->SetItems(Items(""), -1);

  // Without the focus, a new current item is selected but not focused.
  after->setFocus();
  access.Clear();
  canvas->SetCurrentItem(0);
  EXPECT_TRUE(access.Saw(QAccessible::Selection, canvas, 0));
  EXPECT_FALSE(access.Saw(QAccessible::Focus, canvas));
  // It is once the canvas takes the focus, after the canvas itself is told
  // to have it: the cell is what a screen reader speaks last.
  canvas->setFocus(Qt::TabFocusReason);
  // Waits with the event loop running, since the cell's focus event may come only after setFocus
  // has returned.
  QTRY_VERIFY(access.Saw(QAccessible::Focus, canvas, 0));
  const auto& seen = access.Events();
  // Finds the first focus event of the canvas itself and the first of cell 0, then compares their
  // places in the list. The cell must come second, or the board's name would be spoken over the
  // cell's.
  const auto own = std::find_if(seen.begin(), seen.end(),
                                [&](const auto& e) { return e.type == QAccessible::Focus && e.child < 0; });
  const auto cell = std::find_if(seen.begin(), seen.end(),
                                 [&](const auto& e) { return e.type == QAccessible::Focus && e.child == 0; });
  ASSERT_NE(own, seen.end());
  EXPECT_LT(own - seen.begin(), cell - seen.begin());
}

// A canvas given page text presents itself as static text without children, readable both as its
// value and through the text interface. One without page text offers no text interface at all.
TEST(BoardCanvas, TextPageIsReadableAsPlainText) {
  BoardCanvas page;
  page.setAccessibleName("Clues");
  const QString text = "INSIDE CLUES:\n01. Moon\nOUTSIDE CLUES:\n01. Sun\n";
  page.SetPageText(text);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&page);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::StaticText);
  EXPECT_EQ(iface->text(QAccessible::Name), "Clues");
  EXPECT_EQ(iface->text(QAccessible::Value), text);
  EXPECT_EQ(iface->childCount(), 0);
  QAccessibleTextInterface* t = iface->textInterface();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->characterCount(), text.size());
  EXPECT_EQ(t->text(0, t->characterCount()), text);
  // The first line has 13 characters and a line break, so the second starts at 14; "01. Moon" is 8
  // long and ends before 22. Offset 16, used below, is the dot inside that line.
  EXPECT_EQ(t->text(14, 22), "01. Moon");
  int start = 0, end = 0;
  // Trimmed because the line may be returned with its line break.
  EXPECT_EQ(t->textAtOffset(16, QAccessible::LineBoundary, &start, &end).trimmed(), "01. Moon");

  BoardCanvas board;
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&board)->textInterface(), nullptr)
      << "a board is no text page";
}

}  // namespace

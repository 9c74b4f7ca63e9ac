// SPDX-License-Identifier: GPL-3.0-or-later
// The box button: mouse events with their button and modifiers, the pressed
// look, the disabled state, keyboard use and drawing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <functional>
#include <vector>

#include <QAccessible>
#include <QContextMenuEvent>
#include <QTest>

#include "common/Accessibility.h"
#include "common/ModalAnswer.h"
#include "platform/gui/controls/BoxControl.h"
#include "platform/gui/ControlColour.h"
#include "platform/gui/ScreenUnits.h"

namespace {

using qv::BoxControl;

// One record per signal. Event is a tag the recorder gives, while the numbers are kept as the
// signal passed them, so X and Y are in twips and not in pixels.
struct Raised {
  QString Event;
  int Button, Shift, X, Y;
};

// Records what a button raises.
class Recorder {
 public:
  // The lambdas hold the recorder's own address, so it must stay in place and alive while the
  // button may still raise events. Order matters to the tests: records stand in the order in which
  // the signals came.
  explicit Recorder(BoxControl& b) {
    QObject::connect(&b, &BoxControl::MouseDown, [this](int bt, int sh, int x, int y) {
      events.push_back({"down", bt, sh, x, y});
    });
    QObject::connect(&b, &BoxControl::MouseUp, [this](int bt, int sh, int x, int y) {
      events.push_back({"up", bt, sh, x, y});
    });
    QObject::connect(&b, &BoxControl::MouseMove, [this](int bt, int sh, int x, int y) {
      events.push_back({"move", bt, sh, x, y});
    });
  }
  std::vector<Raised> events;
};

// Counts the paints of a widget.
class PaintCounter : public QObject {
 public:
  // Counting starts here, so paints delivered before the counter was made are not in the count.
  explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++count;
    // False passes the event on to the widget, so the counted paint is still drawn.
    return false;
  }
};

// Set up anew for each test, so a caption, font or disabled state left by one test cannot reach
// the next.
class BoxControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.resize(300, 200);
    // The host owns the button as its child and deletes it, which is why a plain pointer is
    // enough.
    button = new BoxControl(&host);
    // The pixel positions in the tests rest on this size: 80 by 30 puts the centre at (40, 15),
    // the last column at 79 and the last row at 29.
    button->setGeometry(20, 20, 80, 30);
    host.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
    // The look of a button without the keyboard focus; the focus frame has
    // tests of its own.
    button->clearFocus();
  }
  QWidget host;
  BoxControl* button = nullptr;
};

// The bounding box of the pixels that match.
QRect InkBox(const QImage& img, const std::function<bool(QColor)>& ink) {
  // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. Without a
  // match it stays null, so isEmpty() means no ink. Matches at (35, 12) and (44, 17) give a box of
  // 10 by 6.
  QRect box;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (ink(img.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
  return box;
}

// What the button shows, one image pixel per widget pixel whatever the
// screen's scale.
QImage Snapshot(QWidget* w) {
  QImage img(w->size(), QImage::Format_ARGB32);
  // A new QImage holds undefined pixels. Clearing it keeps leftovers from being taken for ink
  // where the widget draws nothing.
  img.fill(Qt::transparent);
  // Draws the widget's present state straight into the image, so a test need not wait for the
  // screen to be repainted.
  w->render(&img);
  return img;
}

// Loose enough for the smoothed edges of red letters on white: a half mix, about (255, 128, 128),
// counts, a quarter mix, about (255, 191, 191), does not. White fails on green and blue, the black
// frame on red.
bool Reddish(QColor c) { return c.red() > 150 && c.green() < 140 && c.blue() < 140; }

TEST_F(BoxControlTest, DefaultsOfANewButton) {
  // A button without a parent that is never shown, so these values must hold from construction on,
  // before a window or a layout has touched it.
  BoxControl fresh;
  EXPECT_EQ(fresh.Caption(), "");
  EXPECT_TRUE(fresh.Enabled());
  EXPECT_EQ(fresh.FontSize(), 8);
  EXPECT_FALSE(fresh.FontBold());
  EXPECT_FALSE(fresh.FontItalic());
  EXPECT_EQ(fresh.ForeColor(), qv::kSysButtonText);
  EXPECT_EQ(fresh.BackColor(), qv::kSysButtonFace);
  EXPECT_EQ(fresh.BorderStyle(), 0);
  EXPECT_TRUE(fresh.Picture().isNull());
  EXPECT_EQ(fresh.ToolTipText(), "");
}

TEST_F(BoxControlTest, RightButtonPressAndReleaseRaiseDownAndUpWithButtonTwo) {
  Recorder rec(*button);
  // The factors are asked of the button because they depend on the screen. At 15 twips to a pixel
  // the press at (10, 12) is told as (150, 180).
  const double tx = qv::TwipsPerPixelX(button), ty = qv::TwipsPerPixelY(button);
  qvtest::MousePress(button, Qt::RightButton, {}, QPoint(10, 12));
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_EQ(rec.events[0].Event, "down");
  EXPECT_EQ(rec.events[0].Button, 2);
  EXPECT_EQ(rec.events[0].X, qRound(10 * tx));
  EXPECT_EQ(rec.events[0].Y, qRound(12 * ty));
  EXPECT_EQ(button->BorderStyle(), 1) << "pressed look while held";
  // The outline of the pressed look replaces the white top-left line.
  EXPECT_EQ(Snapshot(button).pixelColor(0, 15), QColor(Qt::black));

  qvtest::MouseRelease(button, Qt::RightButton, {}, QPoint(11, 13));
  // The release lies one pixel away from the press, and still just two records are expected: no
  // move is made up for the difference.
  ASSERT_EQ(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[1].Event, "up");
  EXPECT_EQ(rec.events[1].Button, 2);
  EXPECT_EQ(button->BorderStyle(), 0);
  EXPECT_EQ(Snapshot(button).pixelColor(0, 15), QColor(Qt::white));
}

// One row of the table: Mouse and Mods are what the test sends, Button and Shift the codes the
// button must raise for them.
struct ButtonCase {
  Qt::MouseButton Mouse;
  Qt::KeyboardModifiers Mods;
  int Button;
  int Shift;
};

// Adds the parameter to the fixture, so each row runs with a host and button of its own.
class BoxControlCodes : public BoxControlTest,
                        public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(BoxControlCodes, ButtonAndShiftCodes) {
  const ButtonCase c = GetParam();
  Recorder rec(*button);
  qvtest::MouseClick(button, c.Mouse, c.Mods);
  ASSERT_EQ(rec.events.size(), 2u);
  // Down and up must carry the same codes, since a listener may act on either of them.
  for (const Raised& r : rec.events) {
    EXPECT_EQ(r.Button, c.Button) << r.Event.toStdString();
    EXPECT_EQ(r.Shift, c.Shift) << r.Event.toStdString();
  }
  EXPECT_EQ(rec.events[0].Event, "down");
  EXPECT_EQ(rec.events[1].Event, "up");
}

// The codes are bits. Buttons are 1 left, 2 right and 4 middle; modifiers are 1 Shift, 2 Control
// and 4 Alt, and they add up, so Shift with Control in the last row is 1 + 2 = 3.
INSTANTIATE_TEST_SUITE_P(
    Table, BoxControlCodes,
    ::testing::Values(ButtonCase{Qt::LeftButton, Qt::NoModifier, 1, 0},
                      ButtonCase{Qt::RightButton, Qt::NoModifier, 2, 0},
                      ButtonCase{Qt::MiddleButton, Qt::NoModifier, 4, 0},
                      ButtonCase{Qt::LeftButton, Qt::ShiftModifier, 1, 1},
                      ButtonCase{Qt::LeftButton, Qt::ControlModifier, 1, 2},
                      ButtonCase{Qt::RightButton, Qt::AltModifier, 2, 4},
                      ButtonCase{Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, 1, 3}));

TEST_F(BoxControlTest, MovesWhileHeldCarryTheHeldButton) {
  Recorder rec(*button);
  qvtest::MousePress(button, Qt::LeftButton);
  // A Qt move event names no button as its cause; the held ones are in buttons(). The 1 expected
  // below therefore has to come from the press that is still held.
  qvtest::MouseMove(button, QPoint(30, 8));
  qvtest::MouseRelease(button, Qt::LeftButton);
  ASSERT_EQ(rec.events.size(), 3u);
  EXPECT_EQ(rec.events[1].Event, "move");
  EXPECT_EQ(rec.events[1].Button, 1);
  EXPECT_EQ(rec.events[1].X, qRound(30 * qv::TwipsPerPixelX(button)));
}

TEST_F(BoxControlTest, DisabledButtonRaisesNothingAndKeepsItsLook) {
  Recorder rec(*button);
  button->SetEnabled(false);
  EXPECT_FALSE(button->Enabled());
  qvtest::MousePress(button, Qt::LeftButton);
  EXPECT_EQ(button->BorderStyle(), 0);
  qvtest::MouseRelease(button, Qt::LeftButton);
  qvtest::MouseClick(button, Qt::RightButton);
  // Return is tried too, because being disabled must stop the keyboard as well as the mouse.
  qvtest::KeyClick(button, Qt::Key_Return);
  EXPECT_TRUE(rec.events.empty());

  button->SetEnabled(true);
  qvtest::MouseClick(button, Qt::LeftButton);
  // One click gives the down and the up. It also proves that the recorder was connected all along,
  // so the empty list above was the button's doing.
  EXPECT_EQ(rec.events.size(), 2u) << "enabled again it reports";
}

TEST_F(BoxControlTest, DisablingWhileHeldDropsThePressedLook) {
  qvtest::MousePress(button, Qt::LeftButton);
  ASSERT_EQ(button->BorderStyle(), 1);
  // Qt gives no mouse events to a disabled widget, so the release cannot be relied on to end the
  // pressed look. Disabling has to end it itself.
  button->SetEnabled(false);
  EXPECT_EQ(button->BorderStyle(), 0);
  // Completes the press, so that no button is left held when the next test begins.
  qvtest::MouseRelease(button, Qt::LeftButton);
}

TEST_F(BoxControlTest, DisabledButtonLooksGreyed) {
  button->SetBackColor(qv::Rgb(255, 255, 255));
  button->SetForeColor(qv::Rgb(0, 0, 0));
  button->SetCaption("Go");
  QPixmap square(10, 10);
  square.fill(QColor(0, 0, 255));
  button->SetPicture(square);
  const QImage enabled = Snapshot(button);
  button->SetEnabled(false);
  const QImage disabled = Snapshot(button);
  // The picture of 10 by 10 is centred, so it covers columns 35 to 44 and rows 10 to 19, and this
  // point lies inside it.
  const QPoint centre(40, 15);
  EXPECT_EQ(enabled.pixelColor(centre), QColor(0, 0, 255));
  EXPECT_NE(disabled.pixelColor(centre), QColor(0, 0, 255)) << "picture greyed";
  // value() is the largest of red, green and blue, so the blue picture counts as 255 and cannot
  // pass for dark text. Leaving out three pixels on each side keeps the black frame lines from
  // being the darkest.
  auto darkest = [](const QImage& img) {
    int d = 255;
    for (int y = 3; y < img.height() - 3; ++y)
      for (int x = 3; x < img.width() - 3; ++x) d = std::min(d, img.pixelColor(x, y).value());
    return d;
  };
  EXPECT_GT(darkest(disabled), darkest(enabled) + 60) << "caption greyed";
}

TEST_F(BoxControlTest, EnterRaisesDownAndUpSpaceOnPressAndRelease) {
  Recorder rec(*button);
  qvtest::KeyClick(button, Qt::Key_Return);
  ASSERT_EQ(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[0].Event, "down");
  EXPECT_EQ(rec.events[1].Event, "up");
  // Enter is told as the left button, code 1, so a listener needs no case of its own for it.
  EXPECT_EQ(rec.events[1].Button, 1);

  rec.events.clear();
  // Unlike Enter, Space is held like a mouse button: the press raises just the down and shows the
  // pressed look, and the up waits for the release.
  qvtest::KeyPress(button, Qt::Key_Space, {}, " ");
  ASSERT_EQ(rec.events.size(), 1u);
  EXPECT_EQ(rec.events[0].Event, "down");
  EXPECT_EQ(button->BorderStyle(), 1);
  qvtest::KeyRelease(button, Qt::Key_Space, {}, " ");
  // Told once no key repeat followed.
  QTRY_COMPARE(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[1].Event, "up");
  EXPECT_EQ(button->BorderStyle(), 0);

  rec.events.clear();
  qvtest::KeyClick(button, Qt::Key_A, {}, "a");
  EXPECT_TRUE(rec.events.empty()) << "other keys raise nothing";
}

TEST_F(BoxControlTest, FlatFrameWhiteTopLeftBlackRightBottom) {
  button->SetBackColor(qv::Rgb(128, 128, 128));
  const QImage img = Snapshot(button);
  // The black lines are 20 twips wide but at least one pixel. With an inset of 1 they are looked
  // for in column 79 and row 29; an inset of 0 would point at column 80, outside the image.
  const int inset = std::max(1, qv::TwipsToPixelsX(button, 20));
  EXPECT_EQ(img.pixelColor(0, 15), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(40, 0), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(80 - inset, 15), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(40, 30 - inset), QColor(Qt::black));
  EXPECT_EQ(img.pixelColor(40, 15), QColor(128, 128, 128)) << "face";
}

TEST_F(BoxControlTest, EverySetterRedrawsAtOnce) {
  QPixmap pm(4, 4);
  pm.fill(Qt::green);
  // Each value differs from the one in place, the font size for example going from 8 to 9 to 11,
  // so nothing is asked here about setting the same value again.
  const std::vector<std::pair<const char*, std::function<void()>>> setters{
      {"Caption", [&] { button->SetCaption("X"); }},
      {"Font", [&] { button->SetFont(QFont("Arial", 9)); }},
      {"FontSize", [&] { button->SetFontSize(11); }},
      {"FontBold", [&] { button->SetFontBold(true); }},
      {"FontItalic", [&] { button->SetFontItalic(true); }},
      {"ForeColor", [&] { button->SetForeColor(qv::Rgb(1, 2, 3)); }},
      {"BackColor", [&] { button->SetBackColor(qv::Rgb(4, 5, 6)); }},
      {"Picture", [&] { button->SetPicture(pm); }},
      {"Refresh", [&] { button->Refresh(); }},
  };
  for (const auto& [name, set] : setters) {
    // A new counter for each setter starts at 0, so one setter's paint cannot count for the next.
    PaintCounter paints(button);
    set();
    // The event loop has not run since the setter was called. A paint merely queued with update()
    // would leave the count at 0; it must have been done inside the call.
    EXPECT_GE(paints.count, 1) << name << " did not redraw before returning";
  }
}

TEST_F(BoxControlTest, FontSizeChangeRecentresTheCaption) {
  button->SetBackColor(qv::Rgb(255, 255, 255));
  button->SetForeColor(qv::Rgb(255, 0, 0));
  button->SetCaption("Hex");
  button->SetFontSize(7);
  const QRect small = InkBox(Snapshot(button), Reddish);
  // Kept as a copy before the size changes. The wider caption must start further left to stay
  // centred.
  const QRect smallRect = button->CaptionRect();
  button->SetFontSize(14);
  const QRect big = InkBox(Snapshot(button), Reddish);
  ASSERT_FALSE(small.isEmpty());
  ASSERT_FALSE(big.isEmpty());
  EXPECT_GT(big.width(), small.width());
  EXPECT_NE(button->CaptionRect().left(), smallRect.left());
  const double centre = button->width() / 2.0;
  // QRect::right() is the last column inside the box, hence the + 1. Ink from column 30 to 49
  // gives (30 + 49 + 1) / 2 = 40, the middle of 80.
  EXPECT_NEAR((small.left() + small.right() + 1) / 2.0, centre, 1.5);
  EXPECT_NEAR((big.left() + big.right() + 1) / 2.0, centre, 1.5);
  const double middle = button->height() / 2.0;
  // More slack than across: the letters of "Hex" have no descenders, so their ink can lie off the
  // middle of the text line even when the line itself is centred.
  EXPECT_NEAR((big.top() + big.bottom() + 1) / 2.0, middle, 4.0);
}

TEST_F(BoxControlTest, CaptionWiderThanTheButtonStaysCentredAndClipped) {
  button->SetBackColor(qv::Rgb(255, 255, 255));
  button->SetForeColor(qv::Rgb(255, 0, 0));
  button->SetFontSize(12);
  button->SetCaption("MMMMMMMMMMMMMMMMMMMM");
  const QRect at = button->CaptionRect();
  // The caption's rectangle is not cut to the button. It runs out on both sides by about the same
  // amount, and just the drawing is clipped.
  EXPECT_LT(at.left(), 0);
  EXPECT_GT(at.right(), button->width());
  EXPECT_NEAR(at.left() + at.width() / 2.0, button->width() / 2.0, 1.0);
  const QRect ink = InkBox(Snapshot(button), Reddish);
  // The outermost columns belong to the frame, so the ink is allowed to begin at column 1 and to
  // end at column 77 of 0 to 79.
  EXPECT_LE(ink.left(), 1);
  EXPECT_GE(ink.right(), button->width() - 3);
}

TEST_F(BoxControlTest, PictureIsDrawnCentred) {
  QPixmap square(10, 6);
  square.fill(QColor(0, 0, 255));
  button->SetBackColor(qv::Rgb(255, 255, 255));
  button->SetPicture(square);
  const QRect ink = InkBox(Snapshot(button), [](QColor c) {
    return c.blue() > 200 && c.red() < 60 && c.green() < 60;
  });
  EXPECT_EQ(ink.size(), QSize(10, 6));
  // (80 - 10) / 2 = 35 and (30 - 6) / 2 = 12. The unchanged size of 10 by 6 shows that the picture
  // is not stretched to the button.
  EXPECT_EQ(ink.topLeft(), QPoint(35, 12));
}

TEST_F(BoxControlTest, ToolTipAndCaptionProperty) {
  button->SetToolTipText("Next puzzle; rightclick for last");
  EXPECT_EQ(button->toolTip(), "Next puzzle; rightclick for last");
  button->SetCaption("Go");
  // Read by name through Qt's property system. An undeclared name would give an invalid value and
  // so an empty string.
  EXPECT_EQ(button->property("Caption").toString(), "Go");
}

// --- Keyboard right click, focus frame and assistive technology -------------

TEST_F(BoxControlTest, ShiftF10AndTheContextMenuKeyAreARightClick) {
  Recorder rec(*button);
  qvtest::KeyClick(button, Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_EQ(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[0].Event, "down");
  EXPECT_EQ(rec.events[0].Button, 2);
  EXPECT_EQ(rec.events[0].Shift, 0) << "the Shift of Shift+F10 names the key";
  EXPECT_EQ(rec.events[1].Event, "up");
  EXPECT_EQ(rec.events[1].Button, 2);
  EXPECT_EQ(button->BorderStyle(), 0);

  rec.events.clear();
  qvtest::KeyClick(button, Qt::Key_Menu);
  ASSERT_EQ(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[1].Button, 2);

  // A window system that tells the key as a context-menu request first:
  // one right click, not two.
  rec.events.clear();
  // The request and the key click after it stand for a single stroke of the key, so together they
  // may add just one down and one up.
  QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(button, &request);
  qvtest::KeyClick(button, Qt::Key_Menu);
  ASSERT_EQ(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[0].Button, 2);

  rec.events.clear();
  qvtest::KeyClick(button, Qt::Key_F10);
  // Disabled after the plain F10 was sent, so each half tests one thing: F10 without Shift on an
  // enabled button, then the menu key on a disabled one.
  button->SetEnabled(false);
  qvtest::KeyClick(button, Qt::Key_Menu);
  EXPECT_TRUE(rec.events.empty()) << "F10 alone, or a disabled button";
}

TEST_F(BoxControlTest, FocusFrameInTheCaptionColourOnlyWhileFocused) {
  button->SetBackColor(qv::Rgb(40, 40, 40));
  // No caption is set, so yellow pixels can come from nothing but the focus frame.
  button->SetForeColor(qv::Rgb(255, 255, 0));
  auto yellow = [](QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 60; };
  EXPECT_TRUE(InkBox(Snapshot(button), yellow).isEmpty());
  // A widget has the keyboard focus only while its window is active, so the window comes first.
  host.activateWindow();
  button->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(button->hasFocus());
  const QImage img = Snapshot(button);
  // A frame two pixels wide round the whole button.
  for (QPoint p : {QPoint(0, 15), QPoint(1, 15), QPoint(40, 0), QPoint(40, 1), QPoint(79, 15),
                   QPoint(78, 15), QPoint(40, 29), QPoint(40, 28)})
    EXPECT_TRUE(yellow(img.pixelColor(p))) << p.x() << "," << p.y();
  EXPECT_EQ(img.pixelColor(40, 15), QColor(40, 40, 40)) << "face";
  button->clearFocus();
  EXPECT_TRUE(InkBox(Snapshot(button), yellow).isEmpty());
}

TEST_F(BoxControlTest, AccessiblePushButtonNamedByCaptionElseToolTip) {
  button->SetToolTipText("Zoom in");
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Button);
  EXPECT_EQ(iface->text(QAccessible::Name), "Zoom in");
  // While the tooltip serves as the name, the description stays empty, so the same words are not
  // told twice. Once there is a caption, the tooltip moves to the description.
  EXPECT_EQ(iface->text(QAccessible::Description), "");
  button->SetCaption("Ok");
  EXPECT_EQ(iface->text(QAccessible::Name), "Ok");
  EXPECT_EQ(iface->text(QAccessible::Description), "Zoom in");
  EXPECT_TRUE(iface->state().focusable);

  QAccessibleActionInterface* actions = iface->actionInterface();
  ASSERT_NE(actions, nullptr);
  EXPECT_EQ(actions->actionNames().first(), QAccessibleActionInterface::pressAction());
  EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
  button->SetRightClickAction(true);
  // The same interface is asked again, so the list of actions has to follow the button's present
  // setting and not the one at the time of the query.
  EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
}

// The actions run from the event loop, as a click, with the button's own
// events: a left click for press, a right click for show-menu.
TEST_F(BoxControlTest, AccessibleActionsClickWithTheLeftOrTheRightButton) {
  Recorder rec(*button);
  button->SetRightClickAction(true);
  QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(rec.events.empty()) << "not inside the call";
  QTRY_COMPARE(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[0].Event, "down");
  EXPECT_EQ(rec.events[0].Button, 1);
  EXPECT_EQ(rec.events[1].Event, "up");
  EXPECT_EQ(rec.events[1].Button, 1);

  rec.events.clear();
  actions->doAction(QAccessibleActionInterface::showMenuAction());
  QTRY_COMPARE(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[0].Button, 2);
  EXPECT_EQ(rec.events[1].Button, 2);

  rec.events.clear();
  button->SetEnabled(false);
  actions->doAction(QAccessibleActionInterface::pressAction());
  // Enabled again, a press arrives after anything the disabled one made.
  button->SetEnabled(true);
  actions->doAction(QAccessibleActionInterface::pressAction());
  // Waits for two or more, so that a press wrongly kept from the disabled button shows up below as
  // four records.
  QTRY_VERIFY(rec.events.size() >= 2u);
  EXPECT_EQ(rec.events.size(), 2u) << "a disabled button was pressed";
}

TEST_F(BoxControlTest, HeldWithSpaceItIsPressedToAssistiveTechnology) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
  qvtest::KeyPress(button, Qt::Key_Space, {}, " ");
  EXPECT_TRUE(iface->state().pressed);
  qvtest::KeyRelease(button, Qt::Key_Space, {}, " ");
  // The release is not told at once, because a key repeat could still follow, so the state is
  // polled.
  QTRY_VERIFY(!iface->state().pressed);
}

// Space held down: the window system repeats it as a release and a press
// at once, which Qt does not always tell from a real release. The button
// stays pressed until Space is really let go; a press right after the last
// release (the repeat arriving in another button, of a box that opened
// meanwhile) is none.
TEST_F(BoxControlTest, SpaceHeldDownStaysOnePress) {
  Recorder rec(*button);
  // Sends Space as the window system would, with a time chosen by the test. notify() is called
  // directly because sendEvent() would clear the spontaneous mark again.
  auto send = [&](QWidget* to, QEvent::Type type, ulong time) {
    QKeyEvent e(type, Qt::Key_Space, Qt::NoModifier, " ");
    e.setTimestamp(time);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(to, &e);
  };
  QTest::qWait(2 * qv::BoxControl::kSpaceRepeatGapMs);  // no release of Space just before
  send(button, QEvent::KeyPress, 1000);
  // Nine repeats, at 1660, 1700 and so on to 1980. Release and press carry the same time, which is
  // how a repeat looks here.
  for (ulong t = 1660; t < 2000; t += 40) {
    send(button, QEvent::KeyRelease, t);
    send(button, QEvent::KeyPress, t);
  }
  // Long enough for a release still waiting to be told to come out, so a single record means that
  // each repeat cancelled its release.
  QTest::qWait(3 * qv::BoxControl::kSpaceRepeatGapMs);
  ASSERT_EQ(rec.events.size(), 1u) << "one press, still held";
  EXPECT_EQ(button->BorderStyle(), 1);
  send(button, QEvent::KeyRelease, 2100);
  QTRY_COMPARE(rec.events.size(), 2u);
  EXPECT_EQ(rec.events[1].Event, "up");

  // A repeat that reaches another button first.
  qv::BoxControl other(button->parentWidget());
  other.show();
  Recorder otherRec(other);
  send(&other, QEvent::KeyRelease, 3000);
  send(&other, QEvent::KeyPress, 3000);
  // Lets go of a press that never counted for this button, so no up may follow either.
  send(&other, QEvent::KeyRelease, 3040);
  QTest::qWait(3 * qv::BoxControl::kSpaceRepeatGapMs);
  EXPECT_TRUE(otherRec.events.empty()) << "no press of its own";
  // Pressed again a while later: a press.
  send(&other, QEvent::KeyPress, 4000);
  ASSERT_EQ(otherRec.events.size(), 1u);
  EXPECT_EQ(otherRec.events[0].Event, "down");
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BoardCanvas.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QTimer>

#include "platform/gui/ScreenUnits.h"
#include "ui/CanvasAccessible.h"

namespace qv {

namespace {

// Paints the image of surface_ with the marker and the focus frame over it, and turns Qt input
// into signals in the game's codes. Characters are signalled on press, the keys of kKeyCodes on
// release. The setters store the new items, current index or text first and then send the
// accessibility events, so a reader that asks back gets the new state. While focusInEvent runs,
// focusArriving_ holds back the focus event, which a timer sends afterwards.
constexpr int kVbLeftButton = 1;
constexpr int kVbRightButton = 2;
constexpr int kVbMiddleButton = 4;
constexpr int kVbShift = 1;
constexpr int kVbCtrl = 2;
constexpr int kVbAlt = 4;
constexpr char kEscape = 27;
constexpr int kFocusFrameWidth = 2;  // pixels

void Tell(QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); }

void TellItem(QObject* canvas, QAccessible::Event type, int index) {
  QAccessibleEvent event(canvas, type);
  event.setChild(index);
  Tell(event);
}

struct KeyCode {
  int qt;
  int vb;
};

constexpr KeyCode kKeyCodes[] = {{Qt::Key_Left, 37},  {Qt::Key_Up, 38},   {Qt::Key_Right, 39},
                                 {Qt::Key_Down, 40},  {Qt::Key_Home, 36}, {Qt::Key_End, 35}};

// The codes are bits, so left and right held together give 1 + 2 = 3.
int VbButtons(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code |= kVbLeftButton;
  if (buttons & Qt::RightButton) code |= kVbRightButton;
  if (buttons & Qt::MiddleButton) code |= kVbMiddleButton;
  return code;
}

int VbShift(Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (modifiers & Qt::ShiftModifier) code |= kVbShift;
  if (modifiers & Qt::ControlModifier) code |= kVbCtrl;
  if (modifiers & Qt::AltModifier) code |= kVbAlt;
  return code;
}

// The one Latin-1 character a key press types, 0 for none.
char TypedCharacter(const QKeyEvent* event) {
  // Tested before the text, so Escape gives 27 whatever text the key event carries.
  if (event->key() == Qt::Key_Escape) return kEscape;
  const QString text = event->text();
  if (text.size() != 1) return 0;
  const char16_t unit = text.at(0).unicode();
  // U+00E9 fits and passes as the byte 0xE9; U+20AC is above 0xFF and gives 0. Where char is
  // signed, bytes from 0x80 up are negative in the signal.
  if (unit == 0 || unit > 0xFF) return 0;
  return static_cast<char>(static_cast<unsigned char>(unit));
}

}  // namespace

int VbKeyCode(int qtKey) {
  for (const auto& k : kKeyCodes)
    if (k.qt == qtKey) return k.vb;
  return 0;
}

BoardCanvas::BoardCanvas(QWidget* parent)
    : QWidget(parent),
      surface_(ScreenTwipsPerPixelX(), ScreenTwipsPerPixelY(), devicePixelRatioF()) {
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  // Qt no longer clears the background first, so paintEvent must cover every pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  InstallCanvasAccessibility();
}

void BoardCanvas::SetMarker(QRect px, bool visible) {
  if (px == marker_ && visible == markerVisible_) return;
  marker_ = px;
  markerVisible_ = visible;
  // Repaints the whole canvas, since both the old and the new place of the marker change.
  update();
}

void BoardCanvas::SetMarkerColour(Colour colour) {
  markerColour_ = colour;
  if (markerVisible_) update(marker_);
}

void BoardCanvas::SetFocusFrameColour(Colour colour) {
  focusColour_ = colour;
  // A flag marks the colour as set because 0, the starting value, is a colour the owner may pass.
  focusColourSet_ = true;
  if (hasFocus()) update();
}

QRect BoardCanvas::FocusFrameRect() const {
  const QWidget* p = parentWidget();
  if (!p || isWindow()) return rect();
  // This is the parent's area in canvas coordinates. A canvas 600 high at y -100 in a parent 300
  // high gives a frame from y 100, 300 high.
  return rect().intersected(QRect(-pos(), p->size()));
}

void BoardCanvas::SetItems(std::vector<CanvasItem> items, int current) {
  if (current < -1 || current >= static_cast<int>(items.size())) current = -1;
  // Items are matched by index. With a different count no match is assumed, and every accessible
  // item is forgotten.
  const bool sameItems = items.size() == items_.size();
  auto* access = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(this));
  bool currentRenewed = false;
  if (!sameItems) {
    if (access) access->ForgetItems();
    currentRenewed = true;
  } else {
    for (size_t i = 0; i < items.size(); ++i) {
      const CanvasItem& now = items[i];
      const CanvasItem& was = items_[i];
      // The rectangle is left out of the test, so an item that only moved keeps its accessible
      // object.
      if (now.name == was.name && now.description == was.description && now.value == was.value) continue;
      if (access) access->ForgetItem(static_cast<int>(i));
      if (static_cast<int>(i) == current) currentRenewed = true;
    }
  }
  // The old items are replaced only after the comparison above, which needs them.
  items_ = std::move(items);
  const bool moved = current != current_;
  current_ = current;
  // If item 4 stays current and its value changes from A to B, it is told again; if there is no
  // current item before and after, nothing is told.
  if (moved || (currentRenewed && current_ >= 0)) TellCurrent();
}

void BoardCanvas::SetCurrentItem(int index) {
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  if (index == current_) return;
  current_ = index;
  TellCurrent();
}

void BoardCanvas::TellCurrent() {
  if (current_ >= 0) {
    TellItem(this, QAccessible::Selection, current_);
  } else {
    QAccessibleEvent event(this, QAccessible::SelectionRemove);
    Tell(event);
  }
  // While the focus is arriving the event waits for the timer of focusInEvent, so the item is not
  // announced twice.
  if (hasFocus() && !focusArriving_) AnnounceCurrent();
}

void BoardCanvas::AnnounceCurrent() {
  if (current_ < 0) {
    QAccessibleEvent event(this, QAccessible::Focus);
    Tell(event);
    return;
  }
  TellItem(this, QAccessible::Focus, current_);
}

void BoardCanvas::SetPageText(const QString& text) {
  // Set before the equality test, so a text equal to the one held still makes this a text page.
  textPage_ = true;
  if (text == pageText_) return;
  const QString old = pageText_;
  pageText_ = text;
  QAccessibleTextUpdateEvent event(this, 0, old, pageText_);
  Tell(event);
}

void BoardCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QImage& image = surface_.Image();
  const QRect imageRect(0, 0, surface_.WidthPx(), surface_.HeightPx());
  // Whatever the image does not cover shows the widget's background.
  const QRegion uncovered = QRegion(rect()).subtracted(imageRect);
  for (const QRect& r : uncovered) p.fillRect(r, palette().window());
  p.drawImage(QPointF(0, 0), image);
  if (markerVisible_ && !marker_.isEmpty()) p.fillRect(marker_, ToQColor(markerColour_));
  if (hasFocus()) {
    const QColor ring = focusColourSet_ ? ToQColor(focusColour_) : palette().color(QPalette::WindowText);
    p.setPen(QPen(ring, kFocusFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    // Half of the 2 pixel pen is 1, so the stroke stays within the rectangle instead of being cut
    // at its edge.
    const double half = kFocusFrameWidth / 2.0;
    p.drawRect(QRectF(FocusFrameRect()).adjusted(half, half, -half, -half));
  }
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
  emit mousePressed(VbButtons(event->button()), VbShift(event->modifiers()), event->position().toPoint());
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
  // A move has no button of its own, so the held buttons are sent, 0 for none; press and release
  // send the one that changed.
  emit mouseMoved(VbButtons(event->buttons()), VbShift(event->modifiers()), event->position().toPoint());
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event) {
  emit mouseReleased(VbButtons(event->button()), VbShift(event->modifiers()), event->position().toPoint());
}

namespace {

// Keys held with Ctrl, Alt or Meta are chords for the window's shortcuts
// and menus, never letters or moves on the board.
bool Chord(const QKeyEvent* event) {
  // Shift is not in the list, so capitals still count as typed characters.
  return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

void BoardCanvas::keyPressEvent(QKeyEvent* event) {
  if (Chord(event)) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (VbKeyCode(event->key()) != 0) {
    // Accepting keeps the press from going on to the parent widget.
    event->accept();  // acted on when released
    return;
  }
  const char ch = TypedCharacter(event);
  if (ch == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  emit characterTyped(ch);
}

void BoardCanvas::keyReleaseEvent(QKeyEvent* event) {
  // The modifiers are read at release: an arrow let go while Ctrl is down sends no signal.
  const int code = Chord(event) ? 0 : VbKeyCode(event->key());
  if (code == 0) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  event->accept();
  // A held key repeats press and release; it counts once, when let go.
  if (!event->isAutoRepeat()) emit keyReleased(code);
}

void BoardCanvas::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The owner may call SetCurrentItem or SetItems from the signal; the flag makes TellCurrent send
  // the selection without the focus event.
  focusArriving_ = true;
  emit focusEntered(event->reason());  // the owner may choose a current item
  focusArriving_ = false;
  // Told once Qt has told that the canvas took the focus, which it does
  // after this event: the cell is what the player hears last.
  QTimer::singleShot(0, this, [this] {
    // Tested again because the focus or the current item may have changed since. With no current
    // item, the focus Qt has told for the canvas stands.
    if (hasFocus() && current_ >= 0) AnnounceCurrent();
  });
  update();
}

void BoardCanvas::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void BoardCanvas::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The part in view changed: so did the focus frame.
  if (hasFocus()) update();
}

void BoardCanvas::showEvent(QShowEvent* event) {
  // The ratio taken in the constructor may not be that of the screen the canvas is shown on, so it
  // is read again before the first paint.
  surface_.SetDevicePixelRatio(devicePixelRatioF());
  QWidget::showEvent(event);
}

}  // namespace qv

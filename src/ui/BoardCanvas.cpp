#include "ui/BoardCanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include "platform/gui/ScreenUnits.h"

namespace qv {

namespace {

constexpr int kVbLeftButton = 1;
constexpr int kVbRightButton = 2;
constexpr int kVbMiddleButton = 4;
constexpr int kVbShift = 1;
constexpr int kVbCtrl = 2;
constexpr int kVbAlt = 4;
constexpr char kEscape = 27;

struct KeyCode {
  int qt;
  int vb;
};

constexpr KeyCode kKeyCodes[] = {{Qt::Key_Left, 37},  {Qt::Key_Up, 38},   {Qt::Key_Right, 39},
                                 {Qt::Key_Down, 40},  {Qt::Key_Home, 36}, {Qt::Key_End, 35}};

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
  if (event->key() == Qt::Key_Escape) return kEscape;
  const QString text = event->text();
  if (text.size() != 1) return 0;
  const char16_t unit = text.at(0).unicode();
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
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardCanvas::SetMarker(QRect px, bool visible) {
  if (px == marker_ && visible == markerVisible_) return;
  marker_ = px;
  markerVisible_ = visible;
  update();
}

void BoardCanvas::SetMarkerColour(Colour colour) {
  markerColour_ = colour;
  if (markerVisible_) update(marker_);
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
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
  emit mousePressed(VbButtons(event->button()), VbShift(event->modifiers()), event->position().toPoint());
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
  emit mouseMoved(VbButtons(event->buttons()), VbShift(event->modifiers()), event->position().toPoint());
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event) {
  emit mouseReleased(VbButtons(event->button()), VbShift(event->modifiers()), event->position().toPoint());
}

namespace {

// Keys held with Ctrl, Alt or Meta are chords for the window's shortcuts
// and menus, never letters or moves on the board.
bool Chord(const QKeyEvent* event) {
  return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

}  // namespace

void BoardCanvas::keyPressEvent(QKeyEvent* event) {
  if (Chord(event)) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (VbKeyCode(event->key()) != 0) {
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
  const int code = Chord(event) ? 0 : VbKeyCode(event->key());
  if (code == 0) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  event->accept();
  // A held key repeats press and release; it counts once, when let go.
  if (!event->isAutoRepeat()) emit keyReleased(code);
}

void BoardCanvas::showEvent(QShowEvent* event) {
  surface_.SetDevicePixelRatio(devicePixelRatioF());
  QWidget::showEvent(event);
}

}  // namespace qv

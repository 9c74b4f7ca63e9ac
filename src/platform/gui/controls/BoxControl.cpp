// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/controls/BoxControl.h"

#include <cmath>

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

#include "platform/Numbers.h"
#include "platform/gui/controls/BoxControlAccessible.h"
#include "platform/gui/ControlColour.h"
#include "platform/gui/ScreenUnits.h"

namespace qv {

namespace {

constexpr int kDesignWidthTw = 315;
constexpr int kDesignHeightTw = 330;
constexpr int kShadeInsetTw = 20;  // the black lines stand this far inside the edge

int ButtonCode(Qt::MouseButtons b) {
  int code = 0;
  if (b & Qt::LeftButton) code |= 1;
  if (b & Qt::RightButton) code |= 2;
  if (b & Qt::MiddleButton) code |= 4;
  return code;
}

int ShiftCode(Qt::KeyboardModifiers m) {
  int code = 0;
  if (m & Qt::ShiftModifier) code |= 1;
  if (m & Qt::ControlModifier) code |= 2;
  if (m & Qt::AltModifier) code |= 4;
  return code;
}

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Shift+F10 or the context-menu key: the keyboard's right click.
bool IsRightClickKey(const QKeyEvent* e) {
  const Qt::KeyboardModifiers chord = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                        Qt::AltModifier | Qt::MetaModifier);
  return e->key() == Qt::Key_Menu || (e->key() == Qt::Key_F10 && chord == Qt::ShiftModifier);
}

// The focus frame: this many pixels wide, just inside the button's edge.
constexpr int kFocusFrameWidth = 2;

// Since the last release of Space on any box button. A press sooner than
// kSpaceRepeatGapMs after it is a repeat's, whichever button it reaches
// (no hand lets go of a key and presses it again that fast). Time stamps
// cannot tell: the key events that pass through the screen reader's bridge
// come without one.
QElapsedTimer& SinceSpaceRelease() {
  static QElapsedTimer since;
  return since;
}

// Notices a modal window opening while it lives. Such a window takes the
// mouse and the keyboard, so the release that would end a press goes to it.
class ModalWatch : public QObject {
 public:
  ModalWatch() { qApp->installEventFilter(this); }
  ~ModalWatch() override { qApp->removeEventFilter(this); }
  bool Seen() const { return seen_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      const auto* w = static_cast<const QWidget*>(watched);
      if (w->isWindow() && w->isModal()) seen_ = true;
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

BoxControl::BoxControl(QWidget* parent)
    : QWidget(parent), foreColor_(kSysButtonText), backColor_(kSysButtonFace) {
  setFocusPolicy(Qt::TabFocus);
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  InstallBoxControlAccessibility();
  spaceRepeatGap_ = new QTimer(this);
  spaceRepeatGap_->setSingleShot(true);
  spaceRepeatGap_->setInterval(kSpaceRepeatGapMs);
  connect(spaceRepeatGap_, &QTimer::timeout, this, &BoxControl::EndSpaceRelease);
}

void BoxControl::SetCaption(const QString& caption) {
  caption_ = caption;
  Redraw();
}

void BoxControl::SetEnabled(bool enabled) {
  setEnabled(enabled);
  Redraw();
}

QFont BoxControl::Font() const {
  QFont f = font();
  f.setPointSize(fontSize_);
  f.setBold(fontBold_);
  f.setItalic(fontItalic_);
  return f;
}

void BoxControl::SetFont(const QFont& f) {
  setFont(f);
  if (f.pointSize() > 0) fontSize_ = f.pointSize();
  fontBold_ = f.bold();
  fontItalic_ = f.italic();
  Redraw();
}

void BoxControl::SetFontSize(int points) {
  if (points > 0) fontSize_ = points;
  Redraw();
}

void BoxControl::SetFontBold(bool bold) {
  fontBold_ = bold;
  Redraw();
}

void BoxControl::SetFontItalic(bool italic) {
  fontItalic_ = italic;
  Redraw();
}

void BoxControl::SetForeColor(Colour c) {
  foreColor_ = c;
  Redraw();
}

void BoxControl::SetBackColor(Colour c) {
  backColor_ = c;
  Redraw();
}

void BoxControl::SetBorderStyle(int style) {
  const int s = style == 1 ? 1 : 0;
  if (s == borderStyle_) return;
  borderStyle_ = s;
  Redraw();
}

void BoxControl::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  Redraw();
}

void BoxControl::Refresh() { Redraw(); }

void BoxControl::Redraw() {
  if (isVisible()) {
    repaint();
  } else {
    update();
  }
}

QSize BoxControl::sizeHint() const {
  return QSize(TwipsToPixelsX(this, kDesignWidthTw), TwipsToPixelsY(this, kDesignHeightTw));
}

int BoxControl::TwipsX(double px) const {
  return static_cast<int>(RoundHalfEven(px * TwipsPerPixelX(this)));
}

int BoxControl::TwipsY(double py) const {
  return static_cast<int>(RoundHalfEven(py * TwipsPerPixelY(this)));
}

void BoxControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect face = rect();
  if (borderStyle_ == 1) {
    p.setPen(QPen(Qt::black, 0));
    p.drawRect(face.adjusted(0, 0, -1, -1));
    face.adjust(1, 1, -1, -1);
  }
  const QColor back = ToQColor(backColor_);
  p.fillRect(face, back);
  p.setClipRect(face);

  // Caption, centred; a caption wider than the face is clipped at both ends.
  const QFont f = Font();
  p.setFont(f);
  const QFontMetrics fm(f, this);
  const int tw = fm.horizontalAdvance(caption_);
  const int th = fm.height();
  const int left = face.left() + static_cast<int>(RoundHalfEven((face.width() - tw) / 2.0));
  const int top = face.top() + static_cast<int>(RoundHalfEven((face.height() - th) / 2.0));
  captionRect_ = QRect(left, top, tw, th);
  if (!caption_.isEmpty()) {
    QColor fore = ToQColor(foreColor_);
    if (!isEnabled()) {
      fore = QColor((fore.red() + back.red() * 2) / 3, (fore.green() + back.green() * 2) / 3,
                    (fore.blue() + back.blue() * 2) / 3);
    }
    p.setPen(fore);
    p.drawText(captionRect_, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
  }

  // Flat frame: light top and left, dark right and bottom just inside.
  const int insetX = qMax(1, TwipsToPixelsX(this, kShadeInsetTw));
  const int insetY = qMax(1, TwipsToPixelsY(this, kShadeInsetTw));
  const int rightX = face.left() + face.width() - insetX;
  const int bottomY = face.top() + face.height() - insetY;
  p.setPen(QPen(Qt::white, 0));
  p.drawLine(face.left(), face.top(), face.left(), face.bottom());
  p.drawLine(face.left(), face.top(), face.right(), face.top());
  p.setPen(QPen(Qt::black, 0));
  p.drawLine(rightX, face.top(), rightX, face.bottom());
  p.drawLine(face.left(), bottomY, face.right(), bottomY);

  if (!picture_.isNull()) {
    QPixmap pm = picture_;
    if (!isEnabled()) {
      QStyleOption opt;
      opt.initFrom(this);
      pm = style()->generatedIconPixmap(QIcon::Disabled, picture_, &opt);
    }
    const QSizeF size = picture_.deviceIndependentSize();
    const QPointF at(face.left() + (face.width() - size.width()) / 2.0,
                     face.top() + (face.height() - size.height()) / 2.0);
    p.drawPixmap(QPointF(std::round(at.x()), std::round(at.y())), pm);
  }

  if (hasFocus()) {
    // Solid, in the caption colour, which reads on the face.
    p.setClipping(false);
    const QColor ring = ToQColor(foreColor_);
    const QRect r = rect();
    p.setPen(QPen(ring, kFocusFrameWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    const int half = kFocusFrameWidth / 2;
    p.drawRect(QRectF(r).adjusted(half, half, -half, -half));
  }
}

bool BoxControl::RaiseDown(int button, int shift, int x, int y) {
  endedByModal_ = false;
  SetBorderStyle(1);
  QPointer<BoxControl> self(this);
  ModalWatch watch;
  emit MouseDown(button, shift, x, y);
  if (!self) return false;
  if (!watch.Seen() || borderStyle_ == 0) return true;
  // A modal window opened by the handler took the release: the press ends
  // here, as it would have with the release.
  endedByModal_ = true;
  spaceHeld_ = false;
  SetBorderStyle(0);
  emit MouseUp(button, shift, x, y);
  return false;
}

void BoxControl::mousePressEvent(QMouseEvent* event) {
  if (!isEnabled()) return;
  const QPointF pos = event->position();
  RaiseDown(ButtonCode(event->button()), ShiftCode(event->modifiers()), TwipsX(pos.x()),
            TwipsY(pos.y()));
}

void BoxControl::mouseReleaseEvent(QMouseEvent* event) {
  if (!isEnabled()) return;
  if (endedByModal_) {
    // The late release of a press that has already ended.
    endedByModal_ = false;
    return;
  }
  SetBorderStyle(0);
  const QPointF pos = event->position();
  emit MouseUp(ButtonCode(event->button()), ShiftCode(event->modifiers()), TwipsX(pos.x()),
               TwipsY(pos.y()));
}

void BoxControl::mouseMoveEvent(QMouseEvent* event) {
  if (!isEnabled()) return;
  const QPointF pos = event->position();
  emit MouseMove(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), TwipsX(pos.x()),
                 TwipsY(pos.y()));
}

bool BoxControl::RaiseKeyDown(int button, Qt::KeyboardModifiers mods) {
  return RaiseDown(button, ShiftCode(mods), TwipsX(width() / 2.0), TwipsY(height() / 2.0));
}

void BoxControl::RaiseKeyUp(int button, Qt::KeyboardModifiers mods) {
  SetBorderStyle(0);
  emit MouseUp(button, ShiftCode(mods), TwipsX(width() / 2.0), TwipsY(height() / 2.0));
}

void BoxControl::KeyClick(int button, Qt::KeyboardModifiers mods) {
  if (!isEnabled()) return;
  QPointer<BoxControl> self(this);
  if (RaiseKeyDown(button, mods) && self) RaiseKeyUp(button, mods);
}

void BoxControl::Click(int button) { KeyClick(button, Qt::NoModifier); }

void BoxControl::keyPressEvent(QKeyEvent* event) {
  if (!isEnabled()) return;
  if (IsEnterKey(event->key())) {
    if (!event->isAutoRepeat()) KeyClick(1, event->modifiers());
    return;
  }
  if (event->key() == Qt::Key_Space) {
    if (event->isAutoRepeat()) return;
    const bool repeat = SinceSpaceRelease().isValid() && SinceSpaceRelease().elapsed() < kSpaceRepeatGapMs;
    if (spaceReleasePending_) {
      // Let go and pressed again: held on, the release was the repeat's.
      spaceReleasePending_ = false;
      spaceRepeatGap_->stop();
      return;
    }
    if (!spaceHeld_ && !repeat) {
      spaceHeld_ = true;
      RaiseKeyDown(1, event->modifiers());
    }
    return;
  }
  if (IsRightClickKey(event)) {
    const bool done = event->key() == Qt::Key_Menu && menuKeyClicked_;
    menuKeyClicked_ = false;
    // The Shift of Shift+F10 chooses the key, not a Shift click.
    if (!event->isAutoRepeat() && !done) KeyClick(2, event->modifiers() & ~Qt::ShiftModifier);
    return;
  }
  QWidget::keyPressEvent(event);
}

void BoxControl::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    SinceSpaceRelease().start();
    if (spaceHeld_) {
      spaceReleasePending_ = true;
      spaceReleaseMods_ = event->modifiers();
      spaceRepeatGap_->start();
    }
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void BoxControl::EndSpaceRelease() {
  if (!spaceReleasePending_) return;
  spaceReleasePending_ = false;
  spaceRepeatGap_->stop();
  spaceHeld_ = false;
  if (isEnabled()) RaiseKeyUp(1, spaceReleaseMods_);
}

void BoxControl::contextMenuEvent(QContextMenuEvent* event) {
  // The context-menu key, told as a context-menu request: a right click.
  // A mouse's right button has raised its own events already.
  if (event->reason() != QContextMenuEvent::Keyboard) {
    QWidget::contextMenuEvent(event);
    return;
  }
  event->accept();
  if (!isEnabled()) return;
  menuKeyClicked_ = true;
  KeyClick(2, event->modifiers());
}

void BoxControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void BoxControl::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  EndSpaceRelease();  // let go before the focus left
  spaceHeld_ = false;
  update();
}

void BoxControl::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange && !isEnabled()) {
    spaceHeld_ = false;
    spaceReleasePending_ = false;
    spaceRepeatGap_->stop();
    borderStyle_ = 0;
  }
  if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) update();
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/Swatch.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "platform/gui/ControlColour.h"
#include "platform/gui/ControlPaint.h"
#include "settings/ColourShades.h"

namespace qv {

namespace {

// Paints a box in one colour and turns keys on it into signals, leaving its owner to decide what a
// press or an arrow does. SetColour sets the stored colour, the palette and the spoken description
// together, so that what is seen and what is read out agree. A press from assistive technology
// comes out as the same KeyActivated signal that Space gives.
constexpr int kClassicCount = 16;
constexpr Colour kFocusInk = Rgb(0, 0, 0);

// To assistive technology a swatch is a button whose press gives it the
// picked colour, as Space does.
class SwatchAccessible : public QAccessibleWidget {
 public:
  explicit SwatchAccessible(Swatch* swatch) : QAccessibleWidget(swatch, QAccessible::Button) {}

  QStringList actionNames() const override { return QStringList{pressAction()} << QAccessibleWidget::actionNames(); }
  void doAction(const QString& name) override {
    if (name != pressAction()) {
      QAccessibleWidget::doAction(name);
      return;
    }
    // From the event loop, as a key press would come.
    QPointer<Swatch> target(static_cast<Swatch*>(widget()));
    // The swatch may be deleted or disabled before the timer fires. As the context object its
    // deletion drops the call, and its enabled state is tested only when the call runs.
    QTimer::singleShot(0, target, [target] {
      if (target && target->isEnabled()) emit target->KeyActivated();
    });
  }
};

QAccessibleInterface* SwatchFactory(const QString& key, QObject* object) {
  // Qt offers factories the class names of an object in turn; null leaves the object to another
  // factory.
  if (key == QLatin1String(Swatch::staticMetaObject.className()))
    if (auto* s = qobject_cast<Swatch*>(object)) return new SwatchAccessible(s);
  return nullptr;
}

}  // namespace

Swatch::Swatch(const QString& accessibleName, QWidget* parent) : QLabel(parent) {
  // The factory serves the whole process, and a static local is initialised once, so the first
  // swatch built installs it.
  static const bool installed = [] {
    QAccessible::installFactory(&SwatchFactory);
    return true;
  }();
  (void)installed;
  setFocusPolicy(Qt::StrongFocus);
  setAccessibleName(accessibleName);
  setCursor(Qt::PointingHandCursor);
  setAutoFillBackground(true);
  SetColour(0);
}

// The name needs an exact match after ScreenRgb; a near miss gets the numbers alone.
QString Swatch::Describe(Colour colour) {
  const Colour c = ScreenRgb(colour);
  QString values = QString("red %1, green %2, blue %3").arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c));
  for (int n = 0; n < kClassicCount; ++n)
    if (ClassicColour(n) == c) return QString("%1: %2").arg(ClassicColourName(n), values);
  return values;
}

void Swatch::SetColour(Colour colour) {
  colour_ = colour;
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(colour));
  setPalette(pal);
  setAccessibleDescription(Describe(colour));
  update();
}

void Swatch::SetFrameColour(Colour colour) {
  frame_ = colour;
  update();
}

void Swatch::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Space: case Qt::Key_Return: case Qt::Key_Enter:
      // A held key counts once, though its repeats are still consumed. Arrow repeats do emit, so
      // holding an arrow keeps stepping.
      if (!event->isAutoRepeat()) emit KeyActivated();
      return;
    case Qt::Key_Up: case Qt::Key_Left: emit ArrowStep(-1); return;
    case Qt::Key_Down: case Qt::Key_Right: emit ArrowStep(1); return;
    default: QLabel::keyPressEvent(event);
  }
}

void Swatch::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  QPainter p(this);
  p.setPen(QPen(ToQColor(frame_), 1));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  if (!hasFocus()) return;
  // The keyboard's frame, inside: dashed in the colour that reads on the swatch.
  QPen pen(ToQColor(TextColourOn(colour_, kFocusInk)), 2, Qt::DashLine);
  p.setPen(pen);
  // A 2 pixel pen centred 3 pixels in covers pixels 2 to 4 from the edge, which leaves a gap
  // inside the outer frame.
  p.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
}

void Swatch::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  update();
}

void Swatch::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FitLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace qv {

namespace {

// Shrink goes down in these steps to this size, in points.
constexpr double kShrinkStep = 0.5;
constexpr double kSmallestPoints = 6;

constexpr int kFocusFrameWidth = 2;  // pixels
// The least time between two changes of the spoken name told.
constexpr int kSpokenGapMs = 1000;

// Measured with the widget's own metrics, so the width matches the screen it is on.
int Advance(const QFont& font, const QString& text, const QWidget* w) {
  return QFontMetrics(font, w).horizontalAdvance(text);
}

// The label to assistive technology: static text named by its spoken name
// (see SpokenName); a push button while it is clickable (the
// interface lives as long as the label, so it asks each time).
class FitLabelAccessible : public QAccessibleWidget {
 public:
  explicit FitLabelAccessible(FitLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

  const FitLabel* Label() const { return static_cast<const FitLabel*>(widget()); }

  QAccessible::Role role() const override {
    return Label()->Clickable() ? QAccessible::Button : QAccessible::StaticText;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Label()->SpokenName();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Label()->Clickable()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& name) override {
    if (name != pressAction() || !Label()->Clickable()) {
      QAccessibleWidget::doAction(name);
      return;
    }
    // The click is posted, not emitted here, so the assistive client's call returns before any
    // slot runs; a slot opening a modal dialog would otherwise hold it up. The label may be
    // destroyed in between, hence the guarded pointer.
    QPointer<FitLabel> label(static_cast<FitLabel*>(widget()));
    if (!label->isEnabled()) return;
    QTimer::singleShot(0, label, [label] {
      if (label) emit label->clicked();
    });
  }
  // Space and Enter, as on every button: no shortcut of its own.
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name == pressAction()) return {};
    return QAccessibleWidget::keyBindingsForAction(name);
  }
};

QAccessibleInterface* FitLabelFactory(const QString& key, QObject* object) {
  if (key != QLatin1String(FitLabel::staticMetaObject.className())) return nullptr;
  auto* label = qobject_cast<FitLabel*>(object);
  return label ? new FitLabelAccessible(label) : nullptr;
}

}  // namespace

FitLabel::FitLabel(Fit fit, QWidget* parent) : QLabel(parent), fit_(fit), baseFont_(font()) {
  static const bool installed = [] {
    QAccessible::installFactory(&FitLabelFactory);
    return true;
  }();
  (void)installed;
  spokenGap_ = new QTimer(this);
  spokenGap_->setSingleShot(true);
  spokenGap_->setInterval(kSpokenGapMs);
  // Runs when the gap ends. A name that has meanwhile gone back to the one last told is not told
  // again.
  connect(spokenGap_, &QTimer::timeout, this, [this] {
    if (spokenPending_ && SpokenName() != toldName_) TellSpokenName();
    spokenPending_ = false;
  });
}

void FitLabel::SetSpokenFormat(const QString& format) {
  spokenFormat_ = format;
  // A label without an accessible name tells assistive technology of every
  // new text itself; this one tells its spoken name instead.
  setAccessibleName(format);
  UpdateSpokenName();
}

QString FitLabel::SpokenName() const {
  // Without a format, an accessible name set on the label wins over its text.
  if (spokenFormat_.isEmpty()) return accessibleName().isEmpty() ? full_ : accessibleName();
  // Uses the full text, so a label shortened on screen is still spoken whole.
  if (!full_.isEmpty()) return spokenFormat_.arg(full_);
  // With no text, the format loses its placeholder and closing colon: "Status: %1" is spoken as
  // "Status".
  QString name = QString(spokenFormat_).remove(QStringLiteral("%1")).trimmed();
  if (name.endsWith(':')) name.chop(1);
  return name;
}

// Tells the first change at once and gathers those that follow within the gap. After a telling at
// 0 ms, changes at 300 and 600 ms lead to one telling at 1000 ms, with the latest name.
void FitLabel::UpdateSpokenName() {
  if (spokenFormat_.isEmpty()) return;
  if (SpokenName() == toldName_) return;
  if (spokenGap_->isActive()) {
    spokenPending_ = true;
    return;
  }
  TellSpokenName();
}

void FitLabel::TellSpokenName() {
  toldName_ = SpokenName();
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
  // Restarted by every telling, including one from the timer itself, so the gap holds between any
  // two.
  spokenGap_->start();
}

void FitLabel::SetClickable(bool clickable) {
  clickable_ = clickable;
  setFocusPolicy(clickable ? Qt::TabFocus : Qt::NoFocus);
}

void FitLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter p(this);
  p.setPen(QPen(palette().color(QPalette::WindowText), kFocusFrameWidth, Qt::SolidLine, Qt::SquareCap,
                Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  // A pen is centred on its path, so moving the rectangle in by half the width, 1 pixel here,
  // keeps the whole frame inside the label.
  const double half = kFocusFrameWidth / 2.0;
  p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

void FitLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (clickable_ && isEnabled()) emit clicked();
}

void FitLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool press = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
  if (clickable_ && press && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    event->accept();
    // Repeats of a held key are accepted but ignored, so holding it clicks once.
    if (!event->isAutoRepeat()) emit clicked();
    return;
  }
  QLabel::keyPressEvent(event);
}

void FitLabel::focusInEvent(QFocusEvent* event) {
  QLabel::focusInEvent(event);
  // The focus frame is drawn in paintEvent, so gaining or losing focus needs a repaint.
  update();
}

void FitLabel::focusOutEvent(QFocusEvent* event) {
  QLabel::focusOutEvent(event);
  update();
}

void FitLabel::SetFullText(const QString& text) {
  full_ = text;
  // With shown_ equal to the label's present text, Refit finds no difference and doesn't replace
  // the new full_ with the old text.
  shown_ = QLabel::text();  // not set from outside
  Refit();
}

void FitLabel::SetOwnToolTip(const QString& tip) {
  ownTip_ = tip;
  Refit();
}

// Width left for text. A left-aligned label 200 wide with margin 4 and indent 6 has 186; a
// negative indent counts as 0.
int FitLabel::Room() const {
  const bool indented = alignment() & (Qt::AlignLeft | Qt::AlignRight);
  return contentsRect().width() - 2 * margin() - (indented ? qMax(indent(), 0) : 0);
}

void FitLabel::Refit() {
  // setFont below leads back here through changeEvent. The flag stops that recursion and keeps a
  // shrunken font from becoming baseFont_.
  if (fitting_) return;
  fitting_ = true;
  // A text that differs from the one last shown was set through QLabel directly, and is taken as
  // the new full text.
  if (QLabel::text() != shown_) full_ = QLabel::text();
  const int room = Room();
  // Starting from the base font each time lets the text grow back when the label widens.
  QFont f = baseFont_;
  if (fit_ == Fit::Shrink) {
    // A 10 point font goes 9.5, 9 and so on, to 6 at the least. A font sized in pixels reports -1
    // points and is left as it is.
    while (Advance(f, full_, this) > room && f.pointSizeF() - kShrinkStep >= kSmallestPoints)
      f.setPointSizeF(f.pointSizeF() - kShrinkStep);
  }
  if (f != font()) setFont(f);
  shown_ = Advance(f, full_, this) <= room
               ? full_
               : QFontMetrics(f, this).elidedText(full_, Qt::ElideMiddle, qMax(room, 0));
  QLabel::setText(shown_);
  // The label's own tip comes first; otherwise the full text appears as tip only when it was
  // shortened.
  setToolTip(!ownTip_.isEmpty() ? ownTip_ : (shown_ == full_ ? QString() : full_));
  UpdateSpokenName();
  fitting_ = false;
}

void FitLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Refit();
}

void FitLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange && !fitting_) {
    // A font change from outside becomes the new size to shrink from.
    baseFont_ = font();
    Refit();
  }
}

}  // namespace qv

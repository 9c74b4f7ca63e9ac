#include "ui/FitLabel.h"

#include <QEvent>
#include <QFontMetrics>

namespace qv {

namespace {

// Shrink goes down in these steps to this size, in points.
constexpr double kShrinkStep = 0.5;
constexpr double kSmallestPoints = 6;

int Advance(const QFont& font, const QString& text, const QWidget* w) {
  return QFontMetrics(font, w).horizontalAdvance(text);
}

}  // namespace

FitLabel::FitLabel(Fit fit, QWidget* parent) : QLabel(parent), fit_(fit), baseFont_(font()) {}

void FitLabel::SetFullText(const QString& text) {
  full_ = text;
  shown_ = QLabel::text();  // not set from outside
  Refit();
}

void FitLabel::SetOwnToolTip(const QString& tip) {
  ownTip_ = tip;
  Refit();
}

int FitLabel::Room() const {
  const bool indented = alignment() & (Qt::AlignLeft | Qt::AlignRight);
  return contentsRect().width() - 2 * margin() - (indented ? qMax(indent(), 0) : 0);
}

void FitLabel::Refit() {
  if (fitting_) return;
  fitting_ = true;
  if (QLabel::text() != shown_) full_ = QLabel::text();
  const int room = Room();
  QFont f = baseFont_;
  if (fit_ == Fit::Shrink) {
    while (Advance(f, full_, this) > room && f.pointSizeF() - kShrinkStep >= kSmallestPoints)
      f.setPointSizeF(f.pointSizeF() - kShrinkStep);
  }
  if (f != font()) setFont(f);
  shown_ = Advance(f, full_, this) <= room
               ? full_
               : QFontMetrics(f, this).elidedText(full_, Qt::ElideMiddle, qMax(room, 0));
  QLabel::setText(shown_);
  setToolTip(!ownTip_.isEmpty() ? ownTip_ : (shown_ == full_ ? QString() : full_));
  fitting_ = false;
}

void FitLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Refit();
}

void FitLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange && !fitting_) {
    baseFont_ = font();
    Refit();
  }
}

}  // namespace qv

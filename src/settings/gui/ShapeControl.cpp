// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/ShapeControl.h"

#include <QPainter>

#include "platform/gui/ControlColour.h"

namespace qv {

namespace {
constexpr int kTextRoom = 44;  // pixels kept at the right for the width text
constexpr int kPanelInset = 6;  // pixels of the panel at each end of the bar
}  // namespace

ShapeControl::ShapeControl(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::SetBorderColor(Colour c) {
  border_ = c;
  update();
}

void ShapeControl::SetFillColor(Colour c) {
  fill_ = c;
  update();
}

void ShapeControl::SetBorderWidth(int pixels) {
  width_ = pixels;
  update();
}

void ShapeControl::SetGroundColor(Colour c) {
  ground_ = c;
  update();
}

void ShapeControl::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int barWidth = qMax(1, width() - kTextRoom);
  if (ground_ >= 0) {
    const QRect panel(0, 0, barWidth, height());
    p.fillRect(panel, ToQColor(ground_));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(panel.adjusted(0, 0, -1, -1));
  }
  const int inset = ground_ >= 0 ? kPanelInset : 0;
  const QRect bar(inset, (height() - width_) / 2, qMax(1, barWidth - 2 * inset), qMax(1, width_));
  // The border as the board draws it: a line of that width in that colour.
  p.fillRect(bar, ToQColor(border_));
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(QRect(barWidth, 0, width() - barWidth, height()), Qt::AlignCenter,
             QString("%1 px").arg(width_));
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/ControlPaint.h"

#include <QPalette>
#include <QWidget>

#include "platform/Contrast.h"
#include "platform/gui/ControlColour.h"

namespace qv {

Colour ScreenRgb(Colour c) { return FromQColor(ToQColor(c)); }

Colour TextColourOn(Colour background, Colour text) {
  return ReadableTextColour(ScreenRgb(background), ScreenRgb(text));
}

void PaintControl(QWidget* w, Colour background, Colour text) {
  if (!w) return;
  const QColor ground = ToQColor(background);
  const QColor ink = ToQColor(TextColourOn(background, text));
  QPalette pal = w->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
      pal.setColor(group, role, ground);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      pal.setColor(group, role, ink);
  }
  pal.setColor(QPalette::Disabled, QPalette::Window, ground);
  pal.setColor(QPalette::Disabled, QPalette::Base, ground);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/ControlPaint.h"

#include <QPalette>
#include <QWidget>

#include "platform/Contrast.h"
#include "platform/gui/ControlColour.h"

namespace qv {

// Writes a background and a readable text colour into a widget's palette. Both colours are
// resolved to RGB before ReadableTextColour weighs them, so system colour references work too.
// PaintControl sets the enabled look and PaintDisabledField the disabled one; the second must run
// last, because PaintControl also writes the disabled window and base.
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
  // The disabled text roles stay as the palette had them, so a switched-off control keeps its
  // greyed text.
  pal.setColor(QPalette::Disabled, QPalette::Window, ground);
  pal.setColor(QPalette::Disabled, QPalette::Base, ground);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void PaintDisabledField(QWidget* w, Colour background, Colour text) {
  if (!w) return;
  const QColor ground = ToQColor(background);
  const QColor ink = ToQColor(TextColourOn(background, text));
  // The midpoint of each channel: ground 255 and ink 0 give 127.
  const QColor faint((ground.red() + ink.red()) / 2, (ground.green() + ink.green()) / 2,
                     (ground.blue() + ink.blue()) / 2);
  QPalette pal = w->palette();
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
    pal.setColor(QPalette::Disabled, role, ground);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    pal.setColor(QPalette::Disabled, role, faint);
  w->setPalette(pal);
}

}  // namespace qv

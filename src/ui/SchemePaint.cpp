// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SchemePaint.h"

#include <QPalette>
#include <QWidget>

#include "platform/gui/ControlColour.h"
#include "platform/gui/ControlPaint.h"
#include "platform/gui/controls/BoxControl.h"
#include "platform/gui/controls/ButtonPaint.h"

namespace qv {

namespace {

// The round mark of an option button: a white disc with a near-black dot,
// which shows on any window colour (the window colour itself would leave
// it dark on a dark scheme).
constexpr Colour kOptionDisc = Rgb(255, 255, 255);
constexpr Colour kOptionDot = Rgb(2, 2, 2);

}  // namespace

void PaintOptionButton(QWidget* option, Colour ground, Colour text) {
  if (!option) return;
  PaintControl(option, ground, text);
  QPalette pal = option->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(group, QPalette::Base, ToQColor(kOptionDisc));
    pal.setColor(group, QPalette::Text, ToQColor(kOptionDot));
  }
  option->setPalette(pal);
}

void PaintPrintRangeWindow(QWidget* prntForm, const SchemeTable& colours, int buttonIndex,
                           Colour text) {
  if (!prntForm) return;
  const Colour window = colours[kWindowEntry];
  const Colour button = colours[buttonIndex];
  PaintControl(prntForm, window, text);
  for (const char* name : {"Command1", "Command2", "Command3"}) {
    QWidget* w = prntForm->findChild<QWidget*>(name);
    if (auto* box = qobject_cast<BoxControl*>(w)) {
      PaintButton(box, button, text);
    } else {
      PaintControl(w, button, text);
    }
  }
  for (const char* name : {"Frame1", "frame2", "Label1", "Label2"})
    PaintControl(prntForm->findChild<QWidget*>(name), window, text);
  // The check box's square shows on any window colour like the round marks.
  for (const char* name : {"Option1", "Option2", "Check1"})
    PaintOptionButton(prntForm->findChild<QWidget*>(name), window, text);
  // The range field in the button colour while it takes input, on the
  // window's colour with faint text while it is switched off.
  QWidget* range = prntForm->findChild<QWidget*>("Text1");
  PaintControl(range, button, text);
  PaintDisabledField(range, window, text);
}

}  // namespace qv

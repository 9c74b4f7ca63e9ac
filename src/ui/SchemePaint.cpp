// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SchemePaint.h"

#include <QWidget>

#include "platform/gui/ControlPaint.h"
#include "platform/gui/controls/BoxControl.h"
#include "platform/gui/controls/ButtonPaint.h"

namespace qv {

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
  for (const char* name : {"Frame1", "frame2", "Label1", "Label2", "Option1", "Option2"})
    PaintControl(prntForm->findChild<QWidget*>(name), window, text);
  PaintControl(prntForm->findChild<QWidget*>("Text1"), button, text);
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/controls/ButtonPaint.h"

#include "platform/gui/ControlPaint.h"
#include "platform/gui/controls/BoxControl.h"

namespace qv {

// Sets the face, then hands both colours to TextColourOn for the caption's; a null button is
// ignored.
void PaintButton(BoxControl* button, Colour face, Colour text) {
  if (!button) return;
  button->SetBackColor(face);
  button->SetForeColor(TextColourOn(face, text));
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painting the program's windows in scheme colours (the box button's own
// painting is in platform/gui/controls/ButtonPaint.h).

#include "platform/Colour.h"
#include "settings/ColourScheme.h"
#include "platform/gui/controls/ButtonPaint.h"

class QWidget;

namespace qv {

// An option (radio) button on a scheme's window colour: its caption in the
// text colour that reads there, its round mark white with a dark dot.
void PaintOptionButton(QWidget* option, Colour ground, Colour text);

// The print-range window PrntForm: its background and frames, labels and
// option buttons on the window colour, its buttons and range field on the
// button colour. Controls it does not have are passed over.
void PaintPrintRangeWindow(QWidget* prntForm, const SchemeTable& colours, int buttonIndex,
                           Colour text);

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painting a control in the colours of a scheme: its background, and a text
// colour that reads well on it (the wanted text colour, or white where that
// would be too faint; see platform/Contrast.h).

#include "platform/Colour.h"

class QWidget;

namespace qv {

// The RGB value on screen of a colour (system colour references resolved).
Colour ScreenRgb(Colour c);

// The text colour a control with this background shows for `text`.
Colour TextColourOn(Colour background, Colour text);

// Background, base (lists, fields) and button roles become `background`;
// the text roles become TextColourOn(background, text). The control fills
// its own background.
void PaintControl(QWidget* w, Colour background, Colour text);

// How a text field looks while it is switched off: the `background` of the
// window it stands on instead of its own, and its text half-way between
// that and `text`, so it plainly differs from the field switched on.
void PaintDisabledField(QWidget* w, Colour background, Colour text);

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Painting the program's own push button in scheme colours.

#include "platform/Colour.h"

namespace qv {

class BoxControl;

// The face colour, and a caption colour that reads on it.
void PaintButton(BoxControl* button, Colour face, Colour text);

}  // namespace qv

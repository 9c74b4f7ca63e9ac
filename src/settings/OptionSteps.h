// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options window's click steps: the font size of the sample letter, the
// hexagon border width and the button colour. Mouse buttons are 1 left,
// 2 right; other buttons step nothing.

#include "platform/Colour.h"
#include "settings/Config.h"  // the font size and border width limits

namespace qv {

constexpr int kButtonColourStep = 10;
constexpr int kMinButtonPart = 10;
constexpr int kMaxButtonPart = 255;

// The size rounded to whole points (halves to the even neighbour), left
// + 1, right - 1, kept within 8 to 32.
int FontSizeStep(double points, int button);

// Left + 1, right - 1; stepping above 20 starts again at 1, and below 1
// stays at 1.
int BorderWidthStep(int width, int button);

// Right button + 10 to each of red, green and blue (lighter), left button
// - 10 (darker); each part kept within 10 to 255.
Colour ButtonColourStep(Colour colour, int button);

}  // namespace qv

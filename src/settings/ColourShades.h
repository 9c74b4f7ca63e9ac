// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour picker's arithmetic and layout: the classic 16-colour palette,
// where its boxes and the two shade strips stand, and the shades of a colour
// towards black and towards white. Positions are twips inside the picker.

#include "platform/Colour.h"

namespace qv {

// The picker's size.
constexpr int kPickerWidth = 2370;
constexpr int kPickerHeight = 1950;

// Shade levels 0 to 256: one vertical line each, at x = kStripLeft + level.
constexpr int kShadeLevels = 257;
constexpr int kStripLeft = 10;
constexpr int kDarkStripTop = 950;
constexpr int kDarkStripBottom = 1150;
constexpr int kLightStripTop = 1175;
constexpr int kLightStripBottom = 1375;
// A pick at this y or below keeps the strips as they are.
constexpr int kShadePickTop = 900;

constexpr int kPaletteRows = 4;
constexpr int kPaletteColumns = 4;

struct TwipsBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Standard colour n (0 to 15) of the classic palette: black, navy, green,
// teal, maroon, purple, olive, silver, grey, blue, lime, aqua, red, fuchsia,
// yellow, white. Other numbers give black.
Colour ClassicColour(int n);

// The palette box in row and column 1 to 4; it shows standard colour
// 4 * (row - 1) + (column - 1).
TwipsBox PaletteBox(int row, int column);

// Each part of the colour times level / 256, rounded to the nearest whole
// number (halves to the even neighbour): level 0 black, 256 the colour.
Colour clrBlackness(Colour colour, int level);

// Each part c becomes (255 - c) * (256 - level) / 256 + c, rounded the same
// way: level 0 white, 256 the colour.
Colour clrWhiteness(Colour colour, int level);

}  // namespace qv

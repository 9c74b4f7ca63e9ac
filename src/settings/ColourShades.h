// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour picker's arithmetic and layout: the classic 16-colour palette,
// where its boxes and the two shade strips stand and what a point over them
// picks, and the shades of a colour towards black and towards white.
//
// Positions are twips inside the picker, so the picker grows with the
// screen's dots per inch: at 96 dots per inch (15 twips a pixel) a palette
// box is 24 pixels square and its hit area, which runs to the middle of the
// gaps beside it, 30; each strip is 114 pixels long and 22 high.

#include <optional>

#include "platform/Colour.h"

namespace qv {

constexpr int kPaletteRows = 4;
constexpr int kPaletteColumns = 4;
constexpr int kPaletteLeft = 90;
constexpr int kPaletteTop = 90;
constexpr int kPalettePitch = 450;  // from one box to the next, across and down
constexpr int kPaletteBoxSize = 360;

// The strips below the palette, as wide as its boxes reach: shade levels 0
// to 256 from left to right, the dark strip (black to the colour) above the
// light one (white to the colour).
constexpr int kShadeLevels = 257;
constexpr int kStripLeft = kPaletteLeft;
constexpr int kStripWidth = (kPaletteColumns - 1) * kPalettePitch + kPaletteBoxSize;
constexpr int kStripHeight = 330;
constexpr int kDarkStripTop = kPaletteTop + kPaletteRows * kPalettePitch + 60;
constexpr int kDarkStripBottom = kDarkStripTop + kStripHeight;
constexpr int kLightStripTop = kDarkStripBottom + 60;
constexpr int kLightStripBottom = kLightStripTop + kStripHeight;
// A pick at this y or below keeps the strips as they are.
constexpr int kShadePickTop = kDarkStripTop - 30;
// The area the palette and the strips take, margins included.
constexpr int kSwatchAreaWidth = kStripLeft + kStripWidth + kPaletteLeft;
constexpr int kSwatchAreaHeight = kLightStripBottom + kPaletteTop;

struct TwipsBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool Contains(double x, double y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Standard colour n (0 to 15) of the classic palette: black, navy, green,
// teal, maroon, purple, olive, silver, grey, blue, lime, aqua, red, fuchsia,
// yellow, white. Other numbers give black.
Colour ClassicColour(int n);
// Its name, as listed above; "" for other numbers.
const char* ClassicColourName(int n);

// The palette box in row and column 1 to 4 as it is drawn; it shows
// standard colour 4 * (row - 1) + (column - 1).
TwipsBox PaletteBox(int row, int column);
// Where a pick takes that box's colour: the box and half the gap around it.
TwipsBox PaletteHitArea(int row, int column);

enum class Strip { Dark, Light };
TwipsBox StripBox(Strip strip);

// A box in whole pixels of a screen with these twips per pixel: each edge
// rounded to the nearest pixel. The picker draws and hit-tests in these.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;  // one past the last column
  int bottom = 0;
  int Width() const { return right - left; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
PixelBox ToPixels(const TwipsBox& box, double twipsPerPixelX, double twipsPerPixelY);

// What a point of the picker picks from its palette or strips.
struct PickPlace {
  int box = -1;     // 0 to 15: a palette box
  bool strip = false;
  Strip which = Strip::Dark;
  int level = 0;    // on a strip, 0 to 256
};
// The palette box or strip level under the pixel (x, y), with the boxes
// and strips in pixels as ToPixels makes them, a strip's level that of the
// pixel column (ShadeLevelOfColumn); nothing for the free surface around
// them.
std::optional<PickPlace> PickPlaceAt(int x, int y, double twipsPerPixelX, double twipsPerPixelY);

// The shade level a strip of `columns` pixel columns shows in column i
// (0 at the left): 0 in the first column, 256 in the last, evenly between.
int ShadeLevelOfColumn(int column, int columns);

// Each part of the colour times level / 256, rounded to the nearest whole
// number (halves to the even neighbour): level 0 black, 256 the colour.
Colour clrBlackness(Colour colour, int level);

// Each part c becomes (255 - c) * (256 - level) / 256 + c, rounded the same
// way: level 0 white, 256 the colour.
Colour clrWhiteness(Colour colour, int level);

// The shade of `base` at a level of a strip.
Colour StripShade(Strip strip, Colour base, int level);

}  // namespace qv

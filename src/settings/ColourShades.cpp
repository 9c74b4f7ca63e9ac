// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ColourShades.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"

namespace qv {

namespace {

// Lays out the colour picker in twips, finds what a pixel picks, and computes shades towards black
// or white. PaletteHitArea and StripBox give the areas, ToPixels rounds their edges, and
// PickPlaceAt tests the point against the result. A strip pick carries a level from 0 to 256, the
// scale on which StripShade works. The full level is a double so that divisions by it keep their
// fractions.
constexpr double kFullLevel = 256;
// (450 - 360) / 2 = 45 twips, so neighbouring hit areas meet without a gap or an overlap.
constexpr int kHalfGap = (kPalettePitch - kPaletteBoxSize) / 2;
// A pick this far outside a strip still takes its end.
constexpr int kStripMargin = 30;

constexpr Colour kClassic[16] = {
    Rgb(0, 0, 0),       Rgb(0, 0, 128),     Rgb(0, 128, 0),     Rgb(0, 128, 128),
    Rgb(128, 0, 0),     Rgb(128, 0, 128),   Rgb(128, 128, 0),   Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(0, 0, 255),     Rgb(0, 255, 0),     Rgb(0, 255, 255),
    Rgb(255, 0, 0),     Rgb(255, 0, 255),   Rgb(255, 255, 0),   Rgb(255, 255, 255),
};
constexpr const char* kClassicNames[16] = {
    "black", "navy", "green", "teal",  "maroon", "purple",  "olive",  "silver",
    "grey",  "blue", "lime",  "aqua",  "red",    "fuchsia", "yellow", "white",
};

int Rounded(double x) { return static_cast<int>(RoundHalfEven(x)); }

}  // namespace

Colour ClassicColour(int n) { return n >= 0 && n < 16 ? kClassic[n] : 0; }
const char* ClassicColourName(int n) { return n >= 0 && n < 16 ? kClassicNames[n] : ""; }

// Row and column count from 1: row 2, column 3 has its left edge at 90 + 2 * 450 = 990 and its top
// at 540.
TwipsBox PaletteBox(int row, int column) {
  const int left = kPaletteLeft + (column - 1) * kPalettePitch;
  const int top = kPaletteTop + (row - 1) * kPalettePitch;
  return {left, top, left + kPaletteBoxSize, top + kPaletteBoxSize};
}

TwipsBox PaletteHitArea(int row, int column) {
  const TwipsBox b = PaletteBox(row, column);
  return {b.left - kHalfGap, b.top - kHalfGap, b.right + kHalfGap, b.bottom + kHalfGap};
}

TwipsBox StripBox(Strip strip) {
  const int top = strip == Strip::Dark ? kDarkStripTop : kLightStripTop;
  return {kStripLeft, top, kStripLeft + kStripWidth, top + kStripHeight};
}

int ShadeLevelOfColumn(int column, int columns) {
  // A single column would divide by zero below, so it shows the full level.
  if (columns <= 1) return static_cast<int>(kFullLevel);
  // With 114 columns, column 57 gives 57 * 256 / 113 = 129.13, so level 129.
  return Rounded(std::clamp(column, 0, columns - 1) * kFullLevel / (columns - 1));
}

PixelBox ToPixels(const TwipsBox& box, double twipsPerPixelX, double twipsPerPixelY) {
  // Edges are rounded, not sizes, so areas that share an edge in twips still share it in pixels.
  return {Rounded(box.left / twipsPerPixelX), Rounded(box.top / twipsPerPixelY),
          Rounded(box.right / twipsPerPixelX), Rounded(box.bottom / twipsPerPixelY)};
}

std::optional<PickPlace> PickPlaceAt(int x, int y, double twipsPerPixelX, double twipsPerPixelY) {
  for (int row = 1; row <= kPaletteRows; ++row)
    for (int column = 1; column <= kPaletteColumns; ++column)
      if (ToPixels(PaletteHitArea(row, column), twipsPerPixelX, twipsPerPixelY).Contains(x, y)) {
        PickPlace p;
        // Row 2, column 3 gives 4 * 1 + 2 = 6, the index ClassicColour takes for olive.
        p.box = kPaletteColumns * (row - 1) + (column - 1);
        return p;
      }
  // The margin applies only sideways: 30 / 15 = 2 pixels at 15 twips a pixel, and at least one on
  // coarser screens.
  const int margin = std::max(1, Rounded(kStripMargin / twipsPerPixelX));
  for (Strip strip : {Strip::Dark, Strip::Light}) {
    const PixelBox b = ToPixels(StripBox(strip), twipsPerPixelX, twipsPerPixelY);
    if (x < b.left - margin || x >= b.right + margin || y < b.top || y >= b.bottom) continue;
    PickPlace p;
    p.strip = true;
    p.which = strip;
    // Inside the margin the column is negative or past the end; ShadeLevelOfColumn clamps it to
    // level 0 or 256.
    p.level = ShadeLevelOfColumn(x - b.left, b.Width());
    return p;
  }
  return std::nullopt;
}

// 192 at level 128 gives 96; 128 at level 1 gives 0.5, which rounds to 0.
Colour clrBlackness(Colour colour, int level) {
  const double f = level / kFullLevel;
  return Rgb(Rounded(RedOf(colour) * f), Rounded(GreenOf(colour) * f), Rounded(BlueOf(colour) * f));
}

Colour clrWhiteness(Colour colour, int level) {
  // The factor falls as the level rises: a part of 0 at level 128 gets 255 * 0.5 = 127.5, which
  // rounds to 128.
  const double f = (kFullLevel - level) / kFullLevel;
  auto part = [f](int c) { return Rounded((255 - c) * f + c); };
  return Rgb(part(RedOf(colour)), part(GreenOf(colour)), part(BlueOf(colour)));
}

Colour StripShade(Strip strip, Colour base, int level) {
  return strip == Strip::Dark ? clrBlackness(base, level) : clrWhiteness(base, level);
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ColourShades.h"

#include "platform/Numbers.h"

namespace qv {

namespace {

constexpr int kBoxLeft = 10;
constexpr int kBoxTop = 30;
constexpr int kBoxPitchX = 65;
constexpr int kBoxPitchY = 225;
constexpr int kBoxRightEdge = 65;    // right edge of the first column
constexpr int kBoxBottomEdge = 230;  // bottom edge of the first row
constexpr double kFullLevel = 256;

constexpr Colour kClassic[16] = {
    Rgb(0, 0, 0),       Rgb(0, 0, 128),     Rgb(0, 128, 0),     Rgb(0, 128, 128),
    Rgb(128, 0, 0),     Rgb(128, 0, 128),   Rgb(128, 128, 0),   Rgb(192, 192, 192),
    Rgb(128, 128, 128), Rgb(0, 0, 255),     Rgb(0, 255, 0),     Rgb(0, 255, 255),
    Rgb(255, 0, 0),     Rgb(255, 0, 255),   Rgb(255, 255, 0),   Rgb(255, 255, 255),
};

int Rounded(double x) { return static_cast<int>(RoundHalfEven(x)); }

}  // namespace

Colour ClassicColour(int n) { return n >= 0 && n < 16 ? kClassic[n] : 0; }

TwipsBox PaletteBox(int row, int column) {
  const int dx = (column - 1) * kBoxPitchX;
  const int dy = (row - 1) * kBoxPitchY;
  return {dx + kBoxLeft, dy + kBoxTop, dx + kBoxRightEdge, dy + kBoxBottomEdge};
}

Colour clrBlackness(Colour colour, int level) {
  const double f = level / kFullLevel;
  return Rgb(Rounded(RedOf(colour) * f), Rounded(GreenOf(colour) * f), Rounded(BlueOf(colour) * f));
}

Colour clrWhiteness(Colour colour, int level) {
  const double f = (kFullLevel - level) / kFullLevel;
  auto part = [f](int c) { return Rounded((255 - c) * f + c); };
  return Rgb(part(RedOf(colour)), part(GreenOf(colour)), part(BlueOf(colour)));
}

}  // namespace qv

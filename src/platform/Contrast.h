// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How well a text colour reads on a background: relative luminance and the
// contrast ratio of two colours (1 for equal colours up to 21 for black on
// white), and the choice of a text colour that reads well on a background.
// Colours are RGB values (red + 256 * green + 65536 * blue).

#include "platform/Colour.h"

namespace qv {

// The contrast a text needs against its background to read comfortably.
constexpr double kReadableContrast = 4.5;

// 0 for black up to 1 for white, weighting red, green and blue by how bright
// the eye sees them (after undoing the screen's gamma).
double RelativeLuminance(Colour c);

// (lighter + 0.05) / (darker + 0.05) of the two luminances.
double ContrastRatio(Colour a, Colour b);

// The text colour to use on `background`: `preferred` when it has at least
// kReadableContrast there, otherwise white, or `preferred` again when that
// still reads better than white does.
Colour ReadableTextColour(Colour background, Colour preferred);

// `wanted` where it has at least `ratio` against `ground`; otherwise the
// same colour shaded towards black or towards white, by as little as
// reaches the ratio (towards whichever needs the smaller shift). Where
// neither black nor white reaches it, the one of them that comes nearest.
// For drawing marks and letters that must stay readable on a fill the
// player chose: the hue stays, only the lightness moves.
Colour ShadeForContrast(Colour wanted, Colour ground, double ratio = kReadableContrast);

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour values of the game (red + 256 * green + 65536 * blue, or a system
// colour reference with the high bit set) as the toolkit's colours.

#include <QColor>

#include "platform/Colour.h"

namespace qv {

// System colour indices the controls use.
constexpr Colour kSysButtonFace = static_cast<Colour>(0x8000000Fu);
constexpr Colour kSysButtonText = static_cast<Colour>(0x80000012u);
constexpr Colour kSysWindow = static_cast<Colour>(0x80000005u);
constexpr Colour kSysWindowText = static_cast<Colour>(0x80000008u);

// The colour on screen: RGB values as they are, a system colour reference
// through the application palette; an unknown system index gives black.
QColor ToQColor(Colour c);

// The RGB value of a toolkit colour.
Colour FromQColor(const QColor& c);

}  // namespace qv

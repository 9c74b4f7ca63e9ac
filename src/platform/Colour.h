// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours are 32-bit integers: red + 256 * green + 65536 * blue. A value with
// the high bit set refers to a system colour by the index in its low byte.

#include <cstdint>

namespace qv {

using Colour = int32_t;

constexpr Colour Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int RedOf(Colour c) { return c & 0xFF; }
constexpr int GreenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Colour c) { return (c >> 16) & 0xFF; }
constexpr bool IsSystemColour(Colour c) { return (static_cast<uint32_t>(c) & 0x80000000u) != 0; }

// The system colour indexes the program can translate (0x00 scroll bar to
// 0x18 tool tip background).
constexpr int kLastSystemColourIndex = 0x18;
// A system colour reference the program can translate: the high bit, an
// index up to kLastSystemColourIndex, nothing else.
constexpr bool IsKnownSystemColour(Colour c) {
  const uint32_t u = static_cast<uint32_t>(c);
  return (u & 0xFFFFFF00u) == 0x80000000u && (u & 0xFFu) <= static_cast<uint32_t>(kLastSystemColourIndex);
}

}  // namespace qv

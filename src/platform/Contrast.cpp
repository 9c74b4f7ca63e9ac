// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Contrast.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);

double Linear(int part) {
  const double c = part / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Colour c) {
  return 0.2126 * Linear(RedOf(c)) + 0.7152 * Linear(GreenOf(c)) + 0.0722 * Linear(BlueOf(c));
}

double ContrastRatio(Colour a, Colour b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour ReadableTextColour(Colour background, Colour preferred) {
  const double own = ContrastRatio(background, preferred);
  if (own >= kReadableContrast) return preferred;
  return ContrastRatio(background, kWhite) > own ? kWhite : preferred;
}

}  // namespace qv

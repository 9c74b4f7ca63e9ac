// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Contrast.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
// Halvings of the shift searched for: finer than one step of a part.
constexpr int kShadeSearchSteps = 16;

// `c` moved the fraction t of the way to `to`, part by part, rounded.
Colour Towards(Colour c, Colour to, double t) {
  auto part = [t](int from, int target) {
    return static_cast<int>(std::lround(from + (target - from) * t));
  };
  return Rgb(part(RedOf(c), RedOf(to)), part(GreenOf(c), GreenOf(to)), part(BlueOf(c), BlueOf(to)));
}

// The smallest fraction of the way from `c` to `to` (black or white) that
// reaches the ratio against `ground`, or a negative number when even `to`
// itself does not. On the way the luminance moves steadily one way: the
// ratio may first fall (while the colour passes the ground's lightness)
// but, once it reaches the wanted ratio, only grows, so halving finds the
// point.
double ShiftNeeded(Colour c, Colour to, Colour ground, double ratio) {
  if (ContrastRatio(to, ground) < ratio) return -1;
  double low = 0, high = 1;
  for (int i = 0; i < kShadeSearchSteps; ++i) {
    const double mid = (low + high) / 2;
    if (ContrastRatio(Towards(c, to, mid), ground) >= ratio) {
      high = mid;
    } else {
      low = mid;
    }
  }
  return high;
}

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

Colour ShadeForContrast(Colour wanted, Colour ground, double ratio) {
  if (ContrastRatio(wanted, ground) >= ratio) return wanted;
  const double darker = ShiftNeeded(wanted, kBlack, ground, ratio);
  const double lighter = ShiftNeeded(wanted, kWhite, ground, ratio);
  if (darker < 0 && lighter < 0)
    return ContrastRatio(kBlack, ground) >= ContrastRatio(kWhite, ground) ? kBlack : kWhite;
  if (lighter < 0 || (darker >= 0 && darker <= lighter)) return Towards(wanted, kBlack, darker);
  return Towards(wanted, kWhite, lighter);
}

}  // namespace qv

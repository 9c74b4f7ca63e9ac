// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/OptionSteps.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace qv {

namespace {

// Turns a mouse button into a step of +1, -1 or 0 and applies it to a font size, a border width or
// a colour, bringing each result into its range.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

int Step(int button) {
  if (button == kLeftButton) return 1;
  if (button == kRightButton) return -1;
  return 0;
}

}  // namespace

int FontSizeStep(double points, int button) {
  const long size = RoundHalfEven(points) + Step(button);
  return static_cast<int>(std::clamp<long>(size, kMinFontSize, kMaxFontSize));
}

int BorderWidthStep(int width, int button) {
  width += Step(button);
  if (width > kMaxBorderWidth || width < kMinBorderWidth) width = kMinBorderWidth;
  return width;
}

Colour ButtonColourStep(Colour colour, int button) {
  // The sign is turned round, so button 1 darkens. The clamp runs even for step 0: a part of 4
  // comes back as 10.
  const int step = -Step(button) * kButtonColourStep;
  auto part = [step](int p) { return std::clamp(p + step, kMinButtonPart, kMaxButtonPart); };
  return Rgb(part(RedOf(colour)), part(GreenOf(colour)), part(BlueOf(colour)));
}

}  // namespace qv

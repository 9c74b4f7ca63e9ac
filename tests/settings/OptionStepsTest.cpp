// SPDX-License-Identifier: GPL-3.0-or-later
// The options window's click steps at and inside their limits.
#include <gtest/gtest.h>

#include "settings/OptionSteps.h"

namespace {

using qv::Rgb;
// Runs tables of clicks through the three step functions, each of which takes the present value
// and a mouse button and returns the next value, held within its limits.
constexpr int kLeft = 1, kRight = 2, kMiddle = 4;

TEST(OptionSteps, FontSize) {
  struct Case {
    double size;
    int button, expected;
  };
  // The size is rounded to a whole number first, halves to even, then stepped: 10.5 becomes 10 and
  // then 11, but 11.5 becomes 12 and then 13.
  const Case cases[] = {{8, kRight, 8},    {32, kLeft, 32},   {10, kLeft, 11},  {10, kRight, 9},
                        {10.5, kLeft, 11}, {11.5, kLeft, 13}, {9, kMiddle, 9},  {40, kMiddle, 32},
                        {3, kLeft, 8},     {8.4, kRight, 8}};
  for (const Case& c : cases)
    EXPECT_EQ(qv::FontSizeStep(c.size, c.button), c.expected) << c.size << " button " << c.button;
}

TEST(OptionSteps, BorderWidth) {
  struct Case {
    int width, button, expected;
  };
  // Only the upper end wraps: left at 20 starts again at 1, while right at 1 stays.
  const Case cases[] = {{20, kLeft, 1}, {1, kRight, 1}, {19, kLeft, 20}, {2, kRight, 1},
                        {5, kLeft, 6},  {5, kRight, 4}, {5, kMiddle, 5}, {0, kMiddle, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(qv::BorderWidthStep(c.width, c.button), c.expected) << c.width << " button " << c.button;
}

TEST(OptionSteps, ButtonColour) {
  struct Case {
    qv::Colour colour;
    int button;
    qv::Colour expected;
  };
  // Ten per component, held to 10..255: 250 goes to 255, and 5 less ten ends at 10.
  const Case cases[] = {
      {Rgb(250, 5, 128), kRight, Rgb(255, 15, 138)},  // right: lighter
      {Rgb(250, 5, 128), kLeft, Rgb(240, 10, 118)},   // left: darker
      {Rgb(0, 0, 0), kLeft, Rgb(10, 10, 10)},
      {Rgb(255, 255, 255), kRight, Rgb(255, 255, 255)},
      {Rgb(3, 100, 255), kMiddle, Rgb(10, 100, 255)},  // no step, limits still hold
  };
  for (const Case& c : cases)
    EXPECT_EQ(qv::ButtonColourStep(c.colour, c.button), c.expected) << c.colour << " button " << c.button;
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The colour picker's arithmetic: shades towards black and white, the
// classic palette and where its boxes stand.
#include <gtest/gtest.h>

#include "settings/ColourShades.h"

namespace {

using qv::Rgb;

TEST(ColourShades, BlacknessAndWhiteness) {
  const qv::Colour c = Rgb(200, 100, 50);
  EXPECT_EQ(qv::clrBlackness(c, 128), Rgb(100, 50, 25));
  EXPECT_EQ(qv::clrWhiteness(c, 128), Rgb(228, 178, 152));  // 227.5, 177.5, 152.5: halves to even
  EXPECT_EQ(qv::clrBlackness(c, 0), Rgb(0, 0, 0));
  EXPECT_EQ(qv::clrBlackness(c, 256), c);
  EXPECT_EQ(qv::clrWhiteness(c, 0), Rgb(255, 255, 255));
  EXPECT_EQ(qv::clrWhiteness(c, 256), c);
  // 5 * 64 / 256 = 1.25, 6 * 64 / 256 = 1.5 and 10 * 64 / 256 = 2.5.
  EXPECT_EQ(qv::clrBlackness(Rgb(5, 6, 10), 64), Rgb(1, 2, 2));
}

TEST(ColourShades, ClassicPaletteAndItsBoxes) {
  EXPECT_EQ(qv::ClassicColour(0), Rgb(0, 0, 0));
  EXPECT_EQ(qv::ClassicColour(4), Rgb(128, 0, 0));
  EXPECT_EQ(qv::ClassicColour(7), Rgb(192, 192, 192));
  EXPECT_EQ(qv::ClassicColour(9), Rgb(0, 0, 255));
  EXPECT_EQ(qv::ClassicColour(14), Rgb(255, 255, 0));
  EXPECT_EQ(qv::ClassicColour(15), Rgb(255, 255, 255));
  EXPECT_EQ(qv::ClassicColour(16), 0);

  const qv::TwipsBox first = qv::PaletteBox(1, 1);
  EXPECT_EQ(first.left, 10);
  EXPECT_EQ(first.top, 30);
  EXPECT_EQ(first.right, 65);
  EXPECT_EQ(first.bottom, 230);
  const qv::TwipsBox last = qv::PaletteBox(4, 4);
  EXPECT_EQ(last.left, 205);
  EXPECT_EQ(last.top, 705);
  EXPECT_EQ(last.right, 260);
  EXPECT_EQ(last.bottom, 905);
  // Both strips lie where a pick keeps them as they are.
  EXPECT_GE(qv::kDarkStripTop, qv::kShadePickTop);
  EXPECT_GT(qv::kLightStripTop, qv::kDarkStripBottom);
}

}  // namespace

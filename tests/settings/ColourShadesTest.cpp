// SPDX-License-Identifier: GPL-3.0-or-later
// The colour picker's arithmetic: shades towards black and white, the
// classic palette, where its boxes and strips stand and what they pick.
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

  EXPECT_STREQ(qv::ClassicColourName(1), "navy");
  EXPECT_STREQ(qv::ClassicColourName(15), "white");
  EXPECT_STREQ(qv::ClassicColourName(16), "");
}

// The palette's boxes and the strips at 96 dots per inch (15 twips a
// pixel) and at twice that: each box at least 16 pixels either way, and
// what a pixel picks.
TEST(ColourShades, BoxesAndStripsAreLargeEnoughToHitAndPickWhatTheyShow) {
  for (double tpp : {15.0, 7.5}) {
    for (int row = 1; row <= qv::kPaletteRows; ++row) {
      for (int column = 1; column <= qv::kPaletteColumns; ++column) {
        const int box = 4 * (row - 1) + (column - 1);
        const qv::PixelBox drawn = qv::ToPixels(qv::PaletteBox(row, column), tpp, tpp);
        EXPECT_GE(drawn.Width(), 16 * 15 / tpp) << box;
        EXPECT_GE(drawn.bottom - drawn.top, 16 * 15 / tpp) << box;
        // Every pixel of the box, and of half the gap around it, picks it.
        const qv::PixelBox hit = qv::ToPixels(qv::PaletteHitArea(row, column), tpp, tpp);
        for (int y = hit.top; y < hit.bottom; ++y)
          for (int x = hit.left; x < hit.right; ++x) {
            const auto place = qv::PickPlaceAt(x, y, tpp, tpp);
            ASSERT_TRUE(place.has_value()) << box << " at " << x << "," << y;
            ASSERT_FALSE(place->strip);
            ASSERT_EQ(place->box, box) << x << "," << y;
          }
      }
    }
    // The hit areas meet: no pixel between two boxes picks nothing.
    const qv::PixelBox first = qv::ToPixels(qv::PaletteHitArea(1, 1), tpp, tpp);
    const qv::PixelBox next = qv::ToPixels(qv::PaletteHitArea(1, 2), tpp, tpp);
    EXPECT_EQ(first.right, next.left);
    for (qv::Strip strip : {qv::Strip::Dark, qv::Strip::Light}) {
      const qv::PixelBox b = qv::ToPixels(qv::StripBox(strip), tpp, tpp);
      EXPECT_GE(b.bottom - b.top, 16 * 15 / tpp);
      const int mid = (b.top + b.bottom) / 2;
      auto levelAt = [&](int x) {
        const auto place = qv::PickPlaceAt(x, mid, tpp, tpp);
        EXPECT_TRUE(place && place->strip && place->which == strip) << x;
        return place ? place->level : -1;
      };
      EXPECT_EQ(levelAt(b.left), 0);
      EXPECT_EQ(levelAt(b.left - 1), 0);  // just off its end still takes the end
      EXPECT_EQ(levelAt(b.right - 1), 256);
      int last = -1;
      for (int x = b.left; x < b.right; ++x) {
        const int level = levelAt(x);
        EXPECT_GT(level, last);
        last = level;
      }
    }
    // Between the palette and the strips, and beside them, is the surface.
    EXPECT_FALSE(qv::PickPlaceAt(static_cast<int>(qv::kSwatchAreaWidth / tpp) + 5, 5, tpp, tpp).has_value());
    // The strips lie where a pick keeps them as they are.
    EXPECT_GE(qv::kDarkStripTop, qv::kShadePickTop);
    EXPECT_GT(qv::kLightStripTop, qv::kDarkStripBottom);
  }
  EXPECT_EQ(qv::ShadeLevelOfColumn(0, 114), 0);
  EXPECT_EQ(qv::ShadeLevelOfColumn(113, 114), 256);
  EXPECT_EQ(qv::StripShade(qv::Strip::Dark, Rgb(200, 100, 50), 128), Rgb(100, 50, 25));
  EXPECT_EQ(qv::StripShade(qv::Strip::Light, Rgb(200, 100, 50), 128), Rgb(228, 178, 152));
}

}  // namespace

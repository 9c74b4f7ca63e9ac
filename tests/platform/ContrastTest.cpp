// SPDX-License-Identifier: GPL-3.0-or-later
// How well texts read on their backgrounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/Contrast.h"

namespace {

using qv::Rgb;

TEST(Contrast, RatiosOfKnownPairs) {
  EXPECT_NEAR(qv::ContrastRatio(Rgb(0, 0, 0), Rgb(255, 255, 255)), 21.0, 1e-9);
  EXPECT_NEAR(qv::ContrastRatio(Rgb(255, 255, 255), Rgb(0, 0, 0)), 21.0, 1e-9);
  EXPECT_NEAR(qv::ContrastRatio(Rgb(90, 90, 90), Rgb(90, 90, 90)), 1.0, 1e-9);
  // Mid grey on white is just under the readable limit.
  EXPECT_NEAR(qv::ContrastRatio(Rgb(119, 119, 119), Rgb(255, 255, 255)), 4.48, 0.01);
  // Green counts for far more than blue.
  EXPECT_GT(qv::RelativeLuminance(Rgb(0, 255, 0)), qv::RelativeLuminance(Rgb(255, 0, 0)));
  EXPECT_GT(qv::RelativeLuminance(Rgb(255, 0, 0)), qv::RelativeLuminance(Rgb(0, 0, 255)));
}

TEST(Contrast, ReadableTextKeepsTheWantedColourWhereItReads) {
  struct Case {
    qv::Colour background, preferred, expected;
  };
  const qv::Colour nearBlack = Rgb(2, 2, 2), white = Rgb(255, 255, 255);
  const Case cases[] = {
      {Rgb(236, 233, 216), nearBlack, nearBlack},  // light window
      {Rgb(30, 32, 38), nearBlack, white},         // dark window
      {Rgb(64, 72, 90), nearBlack, white},         // dark button
      {Rgb(120, 136, 156), nearBlack, nearBlack},  // mid tone: the dark text still reads
      {Rgb(0, 0, 0), Rgb(0, 0, 255), white},       // blue on black: too faint
      {Rgb(255, 255, 255), Rgb(255, 255, 0), Rgb(255, 255, 0)},  // nothing reads better
  };
  for (const Case& c : cases) {
    const qv::Colour got = qv::ReadableTextColour(c.background, c.preferred);
    EXPECT_EQ(got, c.expected) << c.background;
    if (got != c.preferred) {
      EXPECT_GE(qv::ContrastRatio(got, c.background), qv::kReadableContrast);
    }
  }
}

// A colour shaded to read on a ground keeps its hue and moves no further
// than it must.
TEST(Contrast, ShadeForContrastMovesTheLightnessJustFarEnough) {
  struct Case {
    const char* what;
    qv::Colour wanted, ground;
  };
  const qv::Colour white = Rgb(255, 255, 255), black = Rgb(0, 0, 0);
  const Case cases[] = {
      {"bright red on white (4.0:1)", Rgb(255, 0, 0), white},
      {"yellow on white", Rgb(255, 255, 0), white},
      {"pale blue on white", Rgb(150, 180, 255), white},
      {"navy on black", Rgb(0, 0, 128), black},
      {"dark red on a dark fill", Rgb(128, 0, 0), Rgb(30, 32, 38)},
      {"grey on a mid grey", Rgb(140, 140, 140), Rgb(128, 128, 128)},
      {"white on a pale fill", white, Rgb(255, 255, 200)},
      {"already readable", Rgb(0, 0, 128), white},
  };
  auto parts = [](qv::Colour c) { return std::array<int, 3>{qv::RedOf(c), qv::GreenOf(c), qv::BlueOf(c)}; };
  for (const Case& c : cases) {
    const qv::Colour got = qv::ShadeForContrast(c.wanted, c.ground);
    EXPECT_GE(qv::ContrastRatio(got, c.ground), qv::kReadableContrast) << c.what;
    if (qv::ContrastRatio(c.wanted, c.ground) >= qv::kReadableContrast) {
      EXPECT_EQ(got, c.wanted) << c.what;
      continue;
    }
    // The hue stays: shaded towards black the parts keep their
    // proportions; towards white, their distances from white do.
    const bool darker = qv::RelativeLuminance(got) < qv::RelativeLuminance(c.wanted);
    const auto w = parts(c.wanted), g = parts(got);
    auto measure = [darker](const std::array<int, 3>& p) {
      return darker ? p : std::array<int, 3>{255 - p[0], 255 - p[1], 255 - p[2]};
    };
    const auto from = measure(w), to = measure(g);
    const int fromMax = *std::max_element(from.begin(), from.end());
    const int toMax = *std::max_element(to.begin(), to.end());
    for (int i = 0; i < 3; ++i) {
      EXPECT_LE(to[i], from[i]) << c.what;
      EXPECT_NEAR(to[i], from[i] * double(toMax) / fromMax, 1.0) << c.what << " part " << i;
    }
    // Half the shift is not enough.
    const qv::Colour half = Rgb((w[0] + g[0]) / 2, (w[1] + g[1]) / 2, (w[2] + g[2]) / 2);
    EXPECT_LT(qv::ContrastRatio(half, c.ground), qv::kReadableContrast) << c.what;
  }
  // A ratio nothing reaches on a mid grey: black, which comes nearest there.
  EXPECT_EQ(qv::ShadeForContrast(Rgb(128, 0, 0), Rgb(128, 128, 128), 10), black);
}

}  // namespace

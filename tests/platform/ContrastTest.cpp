// SPDX-License-Identifier: GPL-3.0-or-later
// How well texts read on their backgrounds.
#include <gtest/gtest.h>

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

}  // namespace

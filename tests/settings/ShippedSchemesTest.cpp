// SPDX-License-Identifier: GPL-3.0-or-later
// The scheme list the build ships: its schemes, and every text on every
// window readable in the default scheme and in the dark one.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "platform/Contrast.h"
#include "settings/ColourScheme.h"
#include "settings/SchemeTexts.h"

namespace {

using qv::Rgb;

const std::string kList = QV_BIN_DIR "/all.col";
constexpr qv::Colour kTextColour = Rgb(2, 2, 2);

qv::SchemeTable Load(const std::string& name) {
  qv::SchemeTable t = qv::StartSchemeColours();
  EXPECT_TRUE(qv::ReadSchemeSection(kList, name, t, qv::SectionReading::Load).found) << name;
  return t;
}

TEST(ShippedSchemes, TheListHoldsTheDefaultsAndMore) {
  std::vector<std::string> names;
  ASSERT_TRUE(qv::SchemeShortNames(kList, names));
  EXPECT_EQ(names.front(), "xp");
  EXPECT_NE(std::find(names.begin(), names.end(), "default"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "dark"), names.end());
  EXPECT_GE(names.size(), 6u);
  for (const std::string& name : names) {
    qv::SchemeTable load{}, preview{};
    EXPECT_TRUE(qv::ReadSchemeSection(kList, name + ".col", load, qv::SectionReading::Load).found) << name;
    EXPECT_TRUE(qv::ReadSchemeSection(kList, name + ".col", preview, qv::SectionReading::Preview).found)
        << name;
    // The file's own lines 3 and 5 agree with what loading makes of them, so
    // a preview looks like the scheme applied.
    EXPECT_EQ(preview, load) << name;
  }
}

TEST(ShippedSchemes, StartColoursAreTheDefaultScheme) {
  EXPECT_EQ(Load(qv::kDefaultSchemeName), qv::StartSchemeColours());
}

TEST(ShippedSchemes, DefaultSchemeReadsWellInTheProgramsTextColour) {
  const std::string name = qv::kDefaultSchemeName;
  for (const qv::SchemeText& t : qv::SchemeTexts(Load(name), kTextColour, qv::SchemeColoursMenu(name))) {
    EXPECT_EQ(t.text, kTextColour) << t.where;
    EXPECT_GE(qv::ContrastRatio(t.text, t.ground), qv::kReadableContrast) << t.where;
  }
}

TEST(ShippedSchemes, EveryTextReadsWellInTheDarkScheme) {
  const qv::SchemeTable dark = Load("dark.col");
  EXPECT_LT(qv::RelativeLuminance(dark[qv::kWindowEntry]), 0.05);  // it is dark
  const auto texts = qv::SchemeTexts(dark, kTextColour, qv::SchemeColoursMenu("dark.col"));
  EXPECT_GE(texts.size(), 20u);
  for (const qv::SchemeText& t : texts) {
    EXPECT_GE(qv::ContrastRatio(t.text, t.ground), qv::kReadableContrast)
        << t.where << ": " << t.text << " on " << t.ground;
  }
}

// The keyboard focus frames are drawn in the text colour of what they frame,
// on the board's and the buttons' colours: they are among the texts checked
// above, on the colours they stand on.
TEST(ShippedSchemes, FocusFramesAreCheckedInBothSchemes) {
  for (const std::string name : {qv::kDefaultSchemeName, "dark.col"}) {
    const qv::SchemeTable t = Load(name);
    const auto texts = qv::SchemeTexts(t, kTextColour, qv::SchemeColoursMenu(name));
    auto ground = [&](const std::string& where) {
      for (const qv::SchemeText& x : texts)
        if (x.where == where) return x.ground;
      ADD_FAILURE() << name << ": no " << where;
      return qv::Colour(0);
    };
    EXPECT_EQ(ground("board focus frame"), t[qv::kWindowEntry]) << name;
    EXPECT_EQ(ground("button focus frames"), t[qv::kButtonEntry]) << name;
    EXPECT_EQ(ground("puzzle-size label focus frame"), t[qv::kButtonEntry]) << name;
  }
}

TEST(ShippedSchemes, HighlightedCluesStandOutAndReadWellInEveryScheme) {
  std::vector<std::string> names;
  ASSERT_TRUE(qv::SchemeShortNames(kList, names));
  for (const std::string& name : names) {
    const qv::SchemeTable t = Load(name + ".col");
    const qv::SchemeText clue = qv::HighlightedClues(t, kTextColour);
    // The tint is the scheme's own highlight colour, not the fallback.
    EXPECT_EQ(clue.ground, qv::MixColours(t[qv::kWindowEntry], t[qv::kHighlightEntry], qv::kHighlightMix))
        << name;
    EXPECT_GE(qv::ContrastRatio(clue.ground, t[qv::kWindowEntry]), qv::kHighlightContrast) << name;
    EXPECT_GE(qv::ContrastRatio(clue.text, clue.ground), qv::kReadableContrast) << name;
  }
}

}  // namespace

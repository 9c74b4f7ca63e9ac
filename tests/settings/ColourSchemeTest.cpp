// SPDX-License-Identifier: GPL-3.0-or-later
// Reading colour schemes from the scheme list file.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "common/TestFiles.h"
#include "platform/Contrast.h"
#include "settings/ColourScheme.h"
#include "settings/SchemeTexts.h"

namespace {

using qv::Rgb;
using qv::SchemeTable;

// A section: its header and 13 colour lines.
std::vector<std::string> Section(const std::string& header, const std::vector<std::string>& lines) {
  std::vector<std::string> out{header};
  out.insert(out.end(), lines.begin(), lines.end());
  return out;
}

std::vector<std::string> ColourLines(const std::string& window, const std::string& button) {
  return {"1;2;3",   "4;5;6",   window,    "99;99;99", button,    "98;98;98", "7;8;9",
          "10;11;12", "13;14;15", "16;17;18", "19;20;21", "22;23;24", "25;26;27"};
}

class ColourSchemeTest : public ::testing::Test {
 protected:
  std::string List(const std::vector<std::string>& lines) {
    qvtest::WriteLines(dir.File("all.col"), lines);
    return dir.File("all.col");
  }
  SchemeTable Old() const {
    SchemeTable t{};
    t.fill(Rgb(77, 77, 77));
    return t;
  }
  qvtest::TempDir dir;
};

TEST_F(ColourSchemeTest, MenuEntryIsTheWindowColourMadeLighter) {
  struct Case {
    int r, g, b;
    qv::Colour expected;
  };
  const Case cases[] = {
      {230, 230, 230, Rgb(254, 254, 254)},  // 262 is above 256: 254
      {224, 100, 0, Rgb(255, 132, 32)},     // exactly 256 stays, stored as 255
      {225, 0, 0, Rgb(254, 32, 32)},        // 257: 254
      {255, 255, 255, Rgb(254, 254, 254)},
      {300, 0, 0, Rgb(254, 32, 32)},        // the line's own value, not the clamped colour
  };
  for (const Case& c : cases)
    EXPECT_EQ(qv::LighterEntry(c.r, c.g, c.b), c.expected) << c.r << "," << c.g << "," << c.b;
}

TEST_F(ColourSchemeTest, ButtonShadeIsTheButtonColourMadeDarker) {
  struct Case {
    int r, g, b;
    qv::Colour expected;
  };
  const Case cases[] = {
      {20, 40, 200, Rgb(8, 8, 168)},  // -12 is below 1: 8; 8 stays 8
      {33, 32, 0, Rgb(1, 8, 8)},      // 1 stays, 0 becomes 8
      {255, 128, 64, Rgb(223, 96, 32)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qv::DarkerEntry(c.r, c.g, c.b), c.expected) << c.r << "," << c.g << "," << c.b;
}

TEST_F(ColourSchemeTest, ColourPartsReadLikeNumbersFromTheirStart) {
  struct Case {
    const char* text;
    bool ok;
    int value;
  };
  const Case cases[] = {
      {"12", true, 12},        {"  12", true, 12},     {"12abc", true, 12},   {"12.5", true, 12},
      {"13.5", true, 14},      {"abc", true, 0},       {"", true, 0},         {"1e2", true, 100},
      {"1e", true, 1},         {"-5", true, -5},       {"+7", true, 7},       {".5", true, 0},
      {"32767", true, 32767},  {"32768", false, 0},    {"-32769", false, 0},  {"99999999999", false, 0},
  };
  for (const Case& c : cases) {
    int value = -999;
    EXPECT_EQ(qv::ParseColourPart(c.text, value), c.ok) << '"' << c.text << '"';
    if (c.ok) {
      EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
  }
  int r, g, b;
  EXPECT_TRUE(qv::ParseColourLine("1; 2 ;3;extra", r, g, b));
  EXPECT_EQ(r * 10000 + g * 100 + b, 10203);
  EXPECT_FALSE(qv::ParseColourLine("1;2", r, g, b));
  qv::Colour c = 0;
  EXPECT_TRUE(qv::PartsToColour(300, 0, 255, c));
  EXPECT_EQ(c, Rgb(255, 0, 255));
  EXPECT_FALSE(qv::PartsToColour(-1, 0, 0, c));
}

TEST_F(ColourSchemeTest, LoadDerivesEntriesThreeAndFiveAndPreviewReadsThem) {
  auto lines = Section("first.col", ColourLines("1;1;1", "2;2;2"));
  auto mine = Section("mine.col", ColourLines("224;100;0", "20;40;200"));
  lines.insert(lines.end(), mine.begin(), mine.end());
  const std::string list = List(lines);

  SchemeTable t = Old();
  ASSERT_TRUE(qv::ReadSchemeSection(list, "mine.col", t, qv::SectionReading::Load).found);
  EXPECT_EQ(t[0], Rgb(1, 2, 3));
  EXPECT_EQ(t[2], Rgb(224, 100, 0));
  EXPECT_EQ(t[3], Rgb(255, 132, 32));
  EXPECT_EQ(t[4], Rgb(20, 40, 200));
  EXPECT_EQ(t[5], Rgb(8, 8, 168));
  EXPECT_EQ(t[12], Rgb(25, 26, 27));
  EXPECT_EQ(t[13], Rgb(77, 77, 77));  // not part of a scheme

  SchemeTable p = Old();
  ASSERT_TRUE(qv::ReadSchemeSection(list, "mine.col", p, qv::SectionReading::Preview).found);
  EXPECT_EQ(p[3], Rgb(99, 99, 99));
  EXPECT_EQ(p[5], Rgb(98, 98, 98));
}

TEST_F(ColourSchemeTest, LinesForTheDerivedEntriesMayHoldAnything) {
  auto lines = ColourLines("10;10;10", "20;20;20");
  lines[3] = "";
  lines[5] = "not a colour";
  const std::string list = List(Section("odd.col", lines));
  SchemeTable t = Old();
  EXPECT_TRUE(qv::ReadSchemeSection(list, "odd.col", t, qv::SectionReading::Load).found);
  EXPECT_EQ(t[3], Rgb(42, 42, 42));
  // The options window's preview reads them as colours, and cannot.
  EXPECT_FALSE(qv::ReadSchemeSection(list, "odd.col", t, qv::SectionReading::Preview).found);
}

TEST_F(ColourSchemeTest, SectionsThatCannotBeLoaded) {
  struct Case {
    const char* what;
    std::vector<std::string> file;  // empty: no list file at all
    const char* name;
    int entriesRead;                // entries that took new values
  };
  auto shortSection = Section("short.col", {"1;1;1", "2;2;2", "3;3;3", "4;4;4", "5;5;5"});
  auto oneLineShort = ColourLines("3;3;3", "4;4;4");
  oneLineShort.pop_back();
  oneLineShort = Section("twelve.col", oneLineShort);
  auto badLine = Section("bad.col", ColourLines("3;3;3", "4;4"));
  auto negative = Section("neg.col", ColourLines("-3;3;3", "4;4;4"));
  const Case cases[] = {
      {"header in another letter case", Section("XP.col", ColourLines("3;3;3", "4;4;4")), "xp.col", 0},
      {"header with a trailing blank", Section("xp.col ", ColourLines("3;3;3", "4;4;4")), "xp.col", 0},
      {"section cut short", shortSection, "short.col", 5},
      {"section one colour line short", oneLineShort, "twelve.col", 12},
      {"colour line of two parts", badLine, "bad.col", 4},
      {"negative part", negative, "neg.col", 2},
      {"no list file", {}, "xp.col", 0},
  };
  for (const Case& c : cases) {
    std::string list = dir.File("missing.col");
    if (!c.file.empty()) list = List(c.file);
    SchemeTable t = Old();
    const qv::SchemeReadResult r = qv::ReadSchemeSection(list, c.name, t, qv::SectionReading::Load);
    EXPECT_FALSE(r.found) << c.what;
    EXPECT_FALSE(r.problem.empty()) << c.what;
    // What was read before the fault keeps its new value, the rest the old.
    for (int i = 0; i < qv::kSchemeEntryCount; ++i) {
      if (i < c.entriesRead) {
        EXPECT_NE(t[i], Rgb(77, 77, 77)) << c.what << " entry " << i;
      } else {
        EXPECT_EQ(t[i], Rgb(77, 77, 77)) << c.what << " entry " << i;
      }
    }
  }
}

// Each of red, green and blue of a colour line is checked: a negative part
// or one beyond 16 bits, in any of the three places, stops the section at
// that line, in the program's reading and in the options window's preview,
// and the line's own entry keeps its old value.
TEST_F(ColourSchemeTest, EachPartOfAColourLineIsCheckedForItsRange) {
  const char* lines[] = {"-1;200;200", "200;-1;200", "200;200;-1", "-0.6;0;0",
                         "70000;0;0",  "0;70000;0",  "0;0;70000",  "0;0;-40000"};
  for (const char* line : lines) {
    // The window colour (entry 2), the first entry the program reads from
    // its line after entries 0 and 1.
    const std::string list = List(Section("bad.col", ColourLines(line, "4;4;4")));
    for (auto reading : {qv::SectionReading::Load, qv::SectionReading::Preview}) {
      SchemeTable t = Old();
      const qv::SchemeReadResult r = qv::ReadSchemeSection(list, "bad.col", t, reading);
      EXPECT_FALSE(r.found) << line;
      EXPECT_NE(r.problem.find("colour line 2"), std::string::npos) << line << ": " << r.problem;
      EXPECT_EQ(t[qv::kWindowEntry], Rgb(77, 77, 77)) << line;
      EXPECT_EQ(t[1], Rgb(4, 5, 6)) << line;  // read before the fault
    }
  }
  // The parts on their own.
  qv::Colour c = Rgb(1, 1, 1);
  for (auto [r, g, b] : {std::tuple{-1, 0, 0}, std::tuple{0, -1, 0}, std::tuple{0, 0, -1}}) {
    EXPECT_FALSE(qv::PartsToColour(r, g, b, c)) << r << ";" << g << ";" << b;
    EXPECT_EQ(c, Rgb(1, 1, 1));
  }
  EXPECT_TRUE(qv::PartsToColour(0, 0, 0, c));
  EXPECT_EQ(c, Rgb(0, 0, 0));
}

TEST_F(ColourSchemeTest, ShortNamesOfTheList) {
  std::vector<std::string> names{"left over"};
  EXPECT_FALSE(qv::SchemeShortNames(dir.File("missing.col"), names));
  EXPECT_TRUE(names.empty());
  auto lines = Section("xp.col", ColourLines("1;1;1", "2;2;2"));
  lines.push_back("My Scheme.col");
  lines.push_back("two.col.col");
  ASSERT_TRUE(qv::SchemeShortNames(List(lines), names));
  EXPECT_EQ(names, (std::vector<std::string>{"xp", "My Scheme", "two"}));
}

TEST_F(ColourSchemeTest, SavedButtonColourAndNames) {
  SchemeTable t{};
  t[4] = Rgb(1, 2, 3);
  qv::ApplySavedButtonColour(t);  // none saved: the scheme's becomes the saved one
  EXPECT_EQ(t[13], Rgb(1, 2, 3));
  t[4] = Rgb(9, 9, 9);
  qv::ApplySavedButtonColour(t);  // a saved one wins
  EXPECT_EQ(t[4], Rgb(1, 2, 3));

  EXPECT_TRUE(qv::SchemeColoursMenu("xp.col"));
  EXPECT_FALSE(qv::SchemeColoursMenu("default.col"));
  EXPECT_FALSE(qv::SchemeColoursMenu("MyDefaults.col"));
  EXPECT_TRUE(qv::IsPlatformScheme("Default.COL"));
  EXPECT_FALSE(qv::IsPlatformScheme("default2.col"));
  EXPECT_EQ(qv::SchemeShortName("xp.col"), "xp");
  EXPECT_EQ(qv::SchemeShortName("a.b.col"), "a");
  EXPECT_EQ(qv::SchemeShortName("plain"), std::nullopt);
  EXPECT_EQ(qv::SchemeNotFoundMessage("x.col"), "Colour Scheme: x.col not found");
  EXPECT_EQ(qv::PreviewNotFoundMessage("x.col"), "Color Scheme: x.col not found");
}

TEST(HighlightedClues, ATintThatHardlyShowsFallsBackToBlackOrWhite) {
  qv::SchemeTable t = qv::StartSchemeColours();
  struct Case {
    qv::Colour window, highlight, ground;
  };
  const Case cases[] = {
      // A highlight that stands out: 40 % of it in the window colour.
      {qv::Rgb(200, 200, 200), qv::Rgb(0, 0, 100), qv::Rgb(120, 120, 160)},
      // The highlight is the window colour: black on a light window ...
      {qv::Rgb(200, 200, 200), qv::Rgb(200, 200, 200), qv::Rgb(120, 120, 120)},
      // ... and white on a dark one.
      {qv::Rgb(20, 20, 20), qv::Rgb(25, 25, 25), qv::Rgb(114, 114, 114)},
  };
  for (const Case& c : cases) {
    t[qv::kWindowEntry] = c.window;
    t[qv::kHighlightEntry] = c.highlight;
    const qv::SchemeText clue = qv::HighlightedClues(t, qv::Rgb(2, 2, 2));
    EXPECT_EQ(clue.ground, c.ground) << c.window << " " << c.highlight;
    EXPECT_GE(qv::ContrastRatio(clue.ground, c.window), qv::kHighlightContrast);
    EXPECT_GE(qv::ContrastRatio(clue.text, clue.ground), qv::kReadableContrast);
  }
}

}  // namespace

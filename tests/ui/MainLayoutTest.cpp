// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout for any client size: the design places at the
// design size, extra room for the board and the clue panel, the buttons
// along the edges, nothing outside or on top of anything else.
#include "ui/MainLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using qv::MainDesign;
using qv::MainLayout;

constexpr double kTwips = 15;  // 96 dots per inch

std::vector<std::pair<std::string, QRect>> Controls(const MainLayout& l) {
  return {{"cmdload", l.cmdload},       {"Label4", l.Label4},         {"Label1", l.Label1},
          {"cmdarrow0", l.cmdarrow[0]}, {"cmdarrow1", l.cmdarrow[1]}, {"cmdarrow2", l.cmdarrow[2]},
          {"Label3", l.Label3},         {"cmdcreate", l.cmdcreate},   {"Picture5", l.Picture5},
          {"Frame1", l.Frame1},         {"cmdshowsol", l.cmdshowsol}, {"cmdloaddict", l.cmdloaddict},
          {"Label2", l.Label2},         {"Statx", l.Statx},           {"cmdverify", l.cmdverify},
          {"cmdzoom2", l.cmdzoom[2]},   {"cmdzoom1", l.cmdzoom[1]},   {"cmdzoom0", l.cmdzoom[0]},
          {"cmdundo", l.cmdundo}};
}

// The design places, in twips, as the window was first laid out.
TEST(MainLayout, DesignSizeGivesTheDesignPlaces) {
  const MainDesign d(kTwips, kTwips);
  EXPECT_EQ(d.DesignClient(), QSize(682, 483));
  const MainLayout l = d.At(d.DesignClient());
  EXPECT_EQ(l.cmdload, d.Pixels(30, 30, 315, 330));
  EXPECT_EQ(l.cmdcreate, d.Pixels(6135, 30, 315, 330));
  EXPECT_EQ(l.Picture5, d.Pixels(30, 390, 6400, 6400));
  EXPECT_EQ(l.Frame1, d.Pixels(6510, 60, 3675, 7095));
  EXPECT_EQ(l.picouter, d.Pixels(90, 270, 3465, 6750));
  EXPECT_EQ(l.Statx, d.Pixels(2205, 6840, 2640, 330));
  EXPECT_EQ(l.cmdundo, d.Pixels(6135, 6840, 315, 330));
  EXPECT_EQ(d.CluePage(l.picouter.size()), d.Pixels(30, 30, 3345, 6630));
  EXPECT_EQ(d.DesignViewport(), l.Picture5.size());
}

struct SizeCase {
  const char* name;
  int dw, dh;  // pixels beyond the design size
};

class MainLayoutSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MainLayoutSizes, ButtonsKeepTheirEdgesAndTheViewportsTakeTheRoom) {
  const MainDesign d(kTwips, kTwips);
  const MainLayout design = d.At(d.DesignClient());
  const QSize client = (d.DesignClient() + QSize(GetParam().dw, GetParam().dh)).expandedTo(d.MinimumClient());
  const MainLayout l = d.At(client);
  const QRect area(QPoint(0, 0), client);

  // Everything inside the client area, nothing on anything else (Label1's
  // design place touches Label4's and Statx's touches Label2's by design).
  const auto controls = Controls(l);
  for (const auto& [name, r] : controls) {
    EXPECT_TRUE(area.contains(r)) << name << " outside at " << GetParam().name;
    EXPECT_GT(r.width(), 0) << name;
  }
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const QRect overlap = controls[i].second.intersected(controls[j].second);
      EXPECT_TRUE(overlap.isEmpty() || overlap.width() <= 2)
          << controls[i].first << " on " << controls[j].first << " at " << GetParam().name;
    }

  // The top row's left group stays, its right group goes with the
  // viewport's right edge; the bottom row goes with the bottom edge.
  EXPECT_EQ(l.cmdload, design.cmdload);
  EXPECT_EQ(l.Label4.topLeft(), design.Label4.topLeft());
  EXPECT_EQ(l.cmdcreate.right() - l.Picture5.right(), design.cmdcreate.right() - design.Picture5.right());
  EXPECT_EQ(l.cmdarrow[0].x() - l.Picture5.right(), design.cmdarrow[0].x() - design.Picture5.right());
  EXPECT_EQ(l.cmdcreate.y(), design.cmdcreate.y());
  EXPECT_EQ(l.cmdundo.right() - l.Picture5.right(), design.cmdundo.right() - design.Picture5.right());
  EXPECT_EQ(l.cmdverify.x() - l.Picture5.right(), design.cmdverify.x() - design.Picture5.right());
  EXPECT_EQ(client.height() - l.cmdundo.y(), d.DesignClient().height() - design.cmdundo.y());
  EXPECT_EQ(l.cmdshowsol.x(), design.cmdshowsol.x());
  EXPECT_EQ(l.cmdshowsol.y(), l.cmdundo.y());
  // The grade stands in the viewport's top right corner.
  EXPECT_TRUE(l.Picture5.contains(l.LabelGrade)) << GetParam().name;
  EXPECT_EQ(l.Picture5.right() - l.LabelGrade.right(), design.Picture5.right() - design.LabelGrade.right());
  EXPECT_EQ(l.LabelGrade.top() - l.Picture5.top(), design.LabelGrade.top() - design.Picture5.top());
  // The viewport and the panel take all the room, the panel keeps its margins.
  EXPECT_EQ(l.Picture5.topLeft(), design.Picture5.topLeft());
  EXPECT_EQ(client.width() - l.Frame1.right(), d.DesignClient().width() - design.Frame1.right());
  EXPECT_EQ(client.height() - l.Frame1.bottom(), d.DesignClient().height() - design.Frame1.bottom());
  EXPECT_EQ(l.Frame1.x() - l.Picture5.right(), design.Frame1.x() - design.Picture5.right());
  EXPECT_EQ(l.cmdundo.y() - l.Picture5.bottom(), design.cmdundo.y() - design.Picture5.bottom());
  EXPECT_EQ(l.Frame1.width() - l.picouter.width(), design.Frame1.width() - design.picouter.width());
  EXPECT_EQ(l.Frame1.height() - l.picouter.height(), design.Frame1.height() - design.picouter.height());
}

TEST(MainLayout, TheViewportStaysAboutSquareAndThePanelTakesTheRestOfTheWidth) {
  const MainDesign d(kTwips, kTwips);
  const QSize design = d.DesignViewport();
  const QSize panel = d.At(d.DesignClient()).Frame1.size();
  auto at = [&](int dw, int dh) { return d.At(d.DesignClient() + QSize(dw, dh)); };
  // Wider only: all of it to the clue panel.
  EXPECT_EQ(at(300, 0).Picture5.size(), design);
  EXPECT_EQ(at(300, 0).Frame1.width(), panel.width() + 300);
  // Taller only: the viewport grows in height, the panel too.
  EXPECT_EQ(at(0, 200).Picture5.size(), design + QSize(0, 200));
  EXPECT_EQ(at(0, 200).Frame1.height(), panel.height() + 200);
  // Both: the viewport as much wider as it is taller, the rest to the panel.
  EXPECT_EQ(at(600, 500).Picture5.size(), design + QSize(500, 500));
  EXPECT_EQ(at(600, 500).Frame1.width(), panel.width() + 100);
  // Narrower: both lose, the viewport the larger part.
  const MainLayout narrow = at(-100, 0);
  EXPECT_LT(narrow.Picture5.width(), design.width());
  EXPECT_LT(narrow.Frame1.width(), panel.width());
  EXPECT_GT(design.width() - narrow.Picture5.width(), panel.width() - narrow.Frame1.width());
}

INSTANTIATE_TEST_SUITE_P(Sizes, MainLayoutSizes,
                         ::testing::Values(SizeCase{"Design", 0, 0}, SizeCase{"Maximised", 598, 470},
                                           SizeCase{"Wide", 900, 10}, SizeCase{"Tall", 5, 600},
                                           SizeCase{"ScreenNarrower", -42, 0},
                                           SizeCase{"ScreenSmaller", -100, -60},
                                           SizeCase{"Minimum", -2000, -2000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartClientSize, TheDesignUnlessTheScreenIsSmaller) {
  const QSize design(682, 483), minimum(440, 320);
  struct Case {
    QSize room, expected;
  };
  const Case cases[] = {
      {{1280, 1000}, design},     // a large screen: the design size
      {{682, 483}, design},       // just fits
      {{640, 490}, {640, 483}},   // half of a 1280 x 1024 screen, less the menu bar
      {{600, 400}, {600, 400}},   // smaller both ways
      {{300, 200}, minimum},      // never below the minimum
  };
  for (const Case& c : cases) EXPECT_EQ(qv::StartClientSize(design, minimum, c.room), c.expected) << c.room.width();
}

}  // namespace

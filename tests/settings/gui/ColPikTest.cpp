// SPDX-License-Identifier: GPL-3.0-or-later
// The colour picker under real mouse events: picks from the palette and
// from the strips, the bars, and what SelColor reports.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <vector>

#include "common/ModalAnswer.h"
#include "platform/gui/ControlColour.h"
#include "platform/gui/ScreenUnits.h"
#include "settings/ColourShades.h"
#include "settings/gui/ColPik.h"

namespace {

using qv::Colour;
using qv::Rgb;

class ColPikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    picker.show();
    QObject::connect(&picker, &qv::ColPik::SelColor, [this](Colour c) { raised.push_back(c); });
  }
  // The widget pixel over a point in twips.
  QPoint At(double x, double y) const {
    return QPoint(static_cast<int>(x / qv::TwipsPerPixelX(&picker)),
                  static_cast<int>(y / qv::TwipsPerPixelY(&picker)));
  }
  QPoint PaletteCentre(int row, int column) const {
    const qv::TwipsBox b = qv::PaletteBox(row, column);
    return At((b.left + b.right) / 2.0, (b.top + b.bottom) / 2.0);
  }
  void ClickAt(QPoint p, Qt::MouseButton b = Qt::LeftButton) { qvtest::MouseClick(&picker, b, {}, p); }
  // The images of the two strips, less their edges (which blend with the
  // background).
  std::pair<QImage, QImage> Strips() const {
    auto band = [this](int top, int bottom) {
      const QPoint from = At(qv::kStripLeft + 20, top + 30);
      const QPoint to = At(qv::kStripLeft + qv::kShadeLevels - 20, bottom - 30);
      const qreal r = picker.Surface().Image().devicePixelRatio();
      return picker.Surface().Image().copy(QRect(from * r, to * r));
    };
    return {band(qv::kDarkStripTop, qv::kDarkStripBottom), band(qv::kLightStripTop, qv::kLightStripBottom)};
  }
  QScrollBar* Bar(const char* name) { return picker.findChild<QScrollBar*>(name); }
  Colour Bars() {
    return Rgb(Bar("hsrRed")->value(), Bar("hsrGreen")->value(), Bar("hsrBlue")->value());
  }

  qv::ColPik picker;
  std::vector<Colour> raised;
};

TEST_F(ColPikTest, PaletteClickPicksTheBoxColourAndRedrawsTheStrips) {
  picker.SetSchemeColor(Rgb(0, 200, 0));
  const auto before = Strips();
  raised.clear();
  ClickAt(PaletteCentre(2, 1));  // colour 4: maroon
  const Colour maroon = qv::ClassicColour(4);
  // Red and green change (blue stays 0) as the bars follow one by one, then
  // the pick itself.
  EXPECT_EQ(raised, (std::vector<Colour>{Rgb(128, 200, 0), maroon, maroon}));
  EXPECT_EQ(Bars(), maroon);
  EXPECT_EQ(picker.SchemeColor(), maroon);
  EXPECT_EQ(picker.ShadesShown(), maroon);
  EXPECT_NE(Strips(), before);
  // The light strip's right end is the picked colour itself.
  const QPoint end = At(qv::kStripLeft + qv::kShadeLevels - 8, (qv::kLightStripTop + qv::kLightStripBottom) / 2.0);
  EXPECT_EQ(picker.Surface().PointColour(end.x() * qv::TwipsPerPixelX(&picker), end.y() * qv::TwipsPerPixelY(&picker)),
            maroon);
  EXPECT_EQ(picker.RedrawShades(), 1);
}

TEST_F(ColPikTest, StripClickPicksTheShadeAndKeepsTheStrips) {
  ClickAt(PaletteCentre(4, 3));  // yellow
  const auto before = Strips();
  raised.clear();
  // The dark strip's left end: black, or nearly.
  const QPoint left = At(qv::kStripLeft + 2, (qv::kDarkStripTop + qv::kDarkStripBottom) / 2.0);
  ClickAt(left, Qt::RightButton);  // any button picks
  ASSERT_FALSE(raised.empty());
  const Colour picked = raised.back();
  EXPECT_LE(qv::RedOf(picked) + qv::GreenOf(picked) + qv::BlueOf(picked), 30) << picked;
  EXPECT_EQ(Bars(), picked);
  EXPECT_EQ(Strips(), before);
  EXPECT_EQ(picker.ShadesShown(), qv::ClassicColour(14));
  EXPECT_EQ(picker.RedrawShades(), 1);
}

TEST_F(ColPikTest, MovingOneBarRaisesSelColorOnceWithTheMixedColour) {
  picker.SetSchemeColor(Rgb(10, 20, 30));
  raised.clear();
  QScrollBar* green = Bar("hsrGreen");
  // A click on the bar's page area below the slider (at 20 of 255 it stands
  // near the top) moves it one page on.
  const QPoint page(green->width() / 2, green->height() * 7 / 10);
  qvtest::MouseClick(green, Qt::LeftButton, {}, page);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(green->value(), 20 + green->pageStep());
  EXPECT_EQ(raised.front(), Rgb(10, green->value(), 30));
  EXPECT_EQ(picker.findChild<QLabel*>("lblGreenDegree")->text(), QString::number(green->value()));
  EXPECT_EQ(picker.ShadesShown(), raised.front());
}

TEST_F(ColPikTest, ClicksOnItsLabelsPickNothing) {
  raised.clear();
  QLabel* caption = picker.findChild<QLabel*>("Label2");
  ClickAt(caption->geometry().center());
  EXPECT_TRUE(raised.empty());
}

TEST_F(ColPikTest, SystemColourShowsItsValueOnTheBars) {
  picker.SetSchemeColor(qv::kSysButtonFace);
  const QColor face = qv::ToQColor(qv::kSysButtonFace);
  EXPECT_EQ(Bars(), Rgb(face.red(), face.green(), face.blue()));
  EXPECT_EQ(picker.SchemeColor(), Bars());
  // A reference to no known system colour becomes black.
  picker.SetSchemeColor(static_cast<Colour>(0x800000FFu));
  EXPECT_EQ(Bars(), Rgb(0, 0, 0));
}

TEST_F(ColPikTest, NewBackgroundKeepsPaletteAndStrips) {
  ClickAt(PaletteCentre(3, 2));  // blue
  const auto strips = Strips();
  picker.SetBackColor(Rgb(30, 32, 38));
  EXPECT_EQ(Strips(), strips);
  const QPoint free = At(800, 400);
  EXPECT_EQ(picker.Surface().PointColour(free.x() * qv::TwipsPerPixelX(&picker), free.y() * qv::TwipsPerPixelY(&picker)),
            Rgb(30, 32, 38));
  raised.clear();
  ClickAt(PaletteCentre(3, 2));
  EXPECT_EQ(raised.back(), qv::ClassicColour(9));
}

}  // namespace

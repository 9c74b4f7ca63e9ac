// SPDX-License-Identifier: GPL-3.0-or-later
// The colour picker under real mouse events and keys: picks from the
// palette (anywhere in a box's hit area) and from the strips, the sliders
// and spin boxes, the keyboard's way round the boxes and strips, what
// SelColor reports, and every part showing on a dark background.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <vector>

#include "common/ModalAnswer.h"
#include "platform/Contrast.h"
#include "platform/gui/ControlColour.h"
#include "platform/gui/ScreenUnits.h"
#include "settings/ColourShades.h"
#include "settings/gui/ColPik.h"

namespace {

using qv::Colour;
using qv::Rgb;

constexpr Colour kDark = Rgb(30, 32, 38);  // the dark scheme's window colour

class ColPikTest : public ::testing::Test {
 protected:
  void SetUp() override {
    picker.show();
    QObject::connect(&picker, &qv::ColPik::SelColor, [this](Colour c) { raised.push_back(c); });
  }
  double Tpp() const { return picker.Surface().TwipsPerPixelX(); }
  // The widget pixel over a point in twips.
  QPoint At(double x, double y) const {
    return QPoint(static_cast<int>(x / Tpp()), static_cast<int>(y / picker.Surface().TwipsPerPixelY()));
  }
  QPoint PaletteCentre(int row, int column) const {
    const qv::TwipsBox b = qv::PaletteBox(row, column);
    return At((b.left + b.right) / 2.0, (b.top + b.bottom) / 2.0);
  }
  void ClickAt(QPoint p, Qt::MouseButton b = Qt::LeftButton) { qvtest::MouseClick(&picker, b, {}, p); }
  Colour PixelAt(QPoint p) const { return picker.Surface().PointColour((p.x() + 0.5) * Tpp(), (p.y() + 0.5) * Tpp()); }
  // The images of the two strips, less their ends.
  std::pair<QImage, QImage> Strips() const {
    auto band = [this](qv::Strip strip) {
      const qv::TwipsBox b = qv::StripBox(strip);
      const QPoint from = At(b.left + 60, b.top + 30);
      const QPoint to = At(b.right - 60, b.bottom - 30);
      const qreal r = picker.Surface().Image().devicePixelRatio();
      return picker.Surface().Image().copy(QRect(from * r, to * r));
    };
    return {band(qv::Strip::Dark), band(qv::Strip::Light)};
  }
  QSlider* Bar(const char* name) { return picker.findChild<QSlider*>(name); }
  QSpinBox* Value(const char* name) { return picker.findChild<QSpinBox*>(name); }
  Colour Bars() { return Rgb(Bar("hsrRed")->value(), Bar("hsrGreen")->value(), Bar("hsrBlue")->value()); }

  qv::ColPik picker;
  std::vector<Colour> raised;
};

TEST_F(ColPikTest, PaletteClickPicksTheBoxColourAndRedrawsTheStrips) {
  picker.SetSchemeColor(Rgb(0, 200, 0));
  const auto before = Strips();
  raised.clear();
  ClickAt(PaletteCentre(2, 1));  // colour 4: maroon
  const Colour maroon = qv::ClassicColour(4);
  // Red and green change (blue stays 0) as the sliders follow one by one,
  // then the pick itself.
  EXPECT_EQ(raised, (std::vector<Colour>{Rgb(128, 200, 0), maroon, maroon}));
  EXPECT_EQ(Bars(), maroon);
  EXPECT_EQ(Value("spnRed")->value(), 128);
  EXPECT_EQ(picker.SchemeColor(), maroon);
  EXPECT_EQ(picker.ShadesShown(), maroon);
  EXPECT_NE(Strips(), before);
  // The light strip's right end is the picked colour itself.
  const qv::TwipsBox light = qv::StripBox(qv::Strip::Light);
  EXPECT_EQ(PixelAt(At(light.right - 8, (light.top + light.bottom) / 2.0)), maroon);
  EXPECT_EQ(picker.RedrawShades(), 1);
}

// Anywhere in a box, up to the middle of the gaps around it, picks the
// box's colour: at its corners, on its frame and in the gap.
TEST_F(ColPikTest, EveryBoxPicksItsColourAnywhereInItsHitArea) {
  for (int row = 1; row <= qv::kPaletteRows; ++row) {
    for (int column = 1; column <= qv::kPaletteColumns; ++column) {
      const Colour expected = qv::ClassicColour(4 * (row - 1) + (column - 1));
      const qv::PixelBox hit = qv::ToPixels(qv::PaletteHitArea(row, column), Tpp(), Tpp());
      const qv::PixelBox box = qv::ToPixels(qv::PaletteBox(row, column), Tpp(), Tpp());
      EXPECT_GE(box.Width(), qv::TwipsToPixelsX(&picker, 240));  // 16 pixels at 96 dots per inch
      EXPECT_GE(box.bottom - box.top, qv::TwipsToPixelsY(&picker, 240));
      // What the box shows is its colour.
      EXPECT_EQ(PixelAt(QPoint((box.left + box.right) / 2, (box.top + box.bottom) / 2)), expected);
      const QPoint corners[] = {{hit.left, hit.top}, {hit.right - 1, hit.top}, {hit.left, hit.bottom - 1},
                                {hit.right - 1, hit.bottom - 1}, {box.left - 1, box.top}, {box.right, box.bottom - 1}};
      for (const QPoint& p : corners) {
        raised.clear();
        ClickAt(p);
        ASSERT_FALSE(raised.empty()) << row << "," << column << " at " << p.x() << "," << p.y();
        EXPECT_EQ(raised.back(), expected) << row << "," << column << " at " << p.x() << "," << p.y();
      }
    }
  }
}

TEST_F(ColPikTest, StripClickPicksTheShadeAndKeepsTheStrips) {
  ClickAt(PaletteCentre(4, 3));  // yellow
  const auto before = Strips();
  raised.clear();
  const qv::TwipsBox dark = qv::StripBox(qv::Strip::Dark);
  ClickAt(At(dark.left + 2, (dark.top + dark.bottom) / 2.0), Qt::RightButton);  // any button picks
  ASSERT_FALSE(raised.empty());
  EXPECT_EQ(raised.back(), Rgb(0, 0, 0));  // the dark strip's left end is black
  EXPECT_EQ(Bars(), Rgb(0, 0, 0));
  EXPECT_EQ(Strips(), before);
  EXPECT_EQ(picker.ShadesShown(), qv::ClassicColour(14));
  EXPECT_EQ(picker.RedrawShades(), 1);
  // A shade in the middle of the light strip is the one drawn there.
  const qv::TwipsBox light = qv::StripBox(qv::Strip::Light);
  const QPoint middle = At((light.left + light.right) / 2.0, (light.top + light.bottom) / 2.0);
  ClickAt(middle);
  EXPECT_EQ(raised.back(), PixelAt(middle));
}

TEST_F(ColPikTest, MovingOneSliderOrSpinBoxRaisesSelColorOnceWithTheMixedColour) {
  picker.SetSchemeColor(Rgb(10, 20, 30));
  raised.clear();
  QSlider* green = Bar("hsrGreen");
  // A click on the groove beyond the handle (at 20 of 255 it stands near
  // the left end) moves it one page on.
  qvtest::MouseClick(green, Qt::LeftButton, {}, QPoint(green->width() * 7 / 10, green->height() / 2));
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(green->value(), 20 + green->pageStep());
  EXPECT_EQ(raised.front(), Rgb(10, green->value(), 30));
  EXPECT_EQ(Value("spnGreen")->value(), green->value());
  EXPECT_EQ(picker.ShadesShown(), raised.front());
  // The blue value from the keyboard: the arrow keys step by one, Page Up
  // by ten; the slider follows.
  QSpinBox* blue = Value("spnBlue");
  raised.clear();
  qvtest::KeyClick(blue, Qt::Key_Up);
  qvtest::KeyClick(blue, Qt::Key_PageUp);
  EXPECT_EQ(blue->value(), 41);
  EXPECT_EQ(Bar("hsrBlue")->value(), 41);
  EXPECT_EQ(raised, (std::vector<Colour>{Rgb(10, 36, 31), Rgb(10, 36, 41)}));
}

TEST_F(ColPikTest, TheKeyboardWalksTheBoxesAndStripsAndPicks) {
  EXPECT_EQ(picker.focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(picker.Cursor().box, 0);
  EXPECT_EQ(picker.accessibleName(), "Colour boxes and shades");
  EXPECT_EQ(picker.accessibleDescription(), "black, box 1 of 16");
  qvtest::KeyClick(&picker, Qt::Key_Right);
  qvtest::KeyClick(&picker, Qt::Key_Down);
  qvtest::KeyClick(&picker, Qt::Key_Left);
  qvtest::KeyClick(&picker, Qt::Key_Left);  // stays in the first column
  EXPECT_EQ(picker.Cursor().box, 4);
  EXPECT_EQ(picker.accessibleDescription(), "maroon, box 5 of 16");
  raised.clear();
  qvtest::KeyClick(&picker, Qt::Key_Space);
  ASSERT_FALSE(raised.empty());
  EXPECT_EQ(raised.back(), qv::ClassicColour(4));
  EXPECT_EQ(picker.ShadesShown(), qv::ClassicColour(4));
  // Down past the last row onto the dark strip, to its left end: black.
  for (int i = 0; i < 3; ++i) qvtest::KeyClick(&picker, Qt::Key_Down);
  ASSERT_TRUE(picker.Cursor().strip);
  EXPECT_EQ(picker.Cursor().which, qv::Strip::Dark);
  qvtest::KeyClick(&picker, Qt::Key_Home);
  EXPECT_EQ(picker.Cursor().level, 0);
  const auto strips = Strips();
  qvtest::KeyClick(&picker, Qt::Key_Return);
  EXPECT_EQ(raised.back(), Rgb(0, 0, 0));
  EXPECT_EQ(Strips(), strips);  // a shade keeps the strips
  // Along the light strip: its right end is the colour itself.
  qvtest::KeyClick(&picker, Qt::Key_Down);
  qvtest::KeyClick(&picker, Qt::Key_End);
  EXPECT_EQ(picker.Cursor().which, qv::Strip::Light);
  EXPECT_EQ(picker.accessibleDescription(), "Shade towards white, 0 of 256: red 128, green 0, blue 0");
  qvtest::KeyClick(&picker, Qt::Key_PageDown);
  qvtest::KeyClick(&picker, Qt::Key_Left);
  EXPECT_EQ(picker.Cursor().level, 256 - 32 - 8);
  qvtest::KeyClick(&picker, Qt::Key_Space);
  EXPECT_EQ(raised.back(), qv::clrWhiteness(qv::ClassicColour(4), 216));
  // And back up to the palette's last row.
  qvtest::KeyClick(&picker, Qt::Key_Up);
  qvtest::KeyClick(&picker, Qt::Key_Up);
  EXPECT_FALSE(picker.Cursor().strip);
  EXPECT_EQ(picker.Cursor().box / 4, 3);
}

TEST_F(ColPikTest, ClicksOnItsLabelsPickNothing) {
  raised.clear();
  QLabel* caption = picker.findChild<QLabel*>("Label2");
  ClickAt(caption->geometry().center());
  EXPECT_TRUE(raised.empty());
}

TEST_F(ColPikTest, SystemColourShowsItsValueOnTheSliders) {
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
  picker.SetBackColor(kDark);
  EXPECT_EQ(Strips(), strips);
  // The free surface in the gap between two boxes.
  const qv::TwipsBox first = qv::PaletteBox(1, 1);
  EXPECT_EQ(PixelAt(At(first.right + 30, (first.top + first.bottom) / 2.0)), kDark);
  raised.clear();
  ClickAt(PaletteCentre(3, 2));
  EXPECT_EQ(raised.back(), qv::ClassicColour(9));
}

// On a dark background the black box, the strips' dark ends, black
// components and a black preview all stand out by their frames, and the
// caption and the labels read.
TEST_F(ColPikTest, EveryPartShowsOnADarkBackground) {
  picker.SetBackColor(kDark);
  picker.SetSchemeColor(Rgb(0, 0, 0));
  const Colour frame = picker.FrameColour();
  EXPECT_GE(qv::ContrastRatio(frame, kDark), qv::kReadableContrast);
  const qv::PixelBox black = qv::ToPixels(qv::PaletteBox(1, 1), Tpp(), Tpp());
  EXPECT_EQ(PixelAt(QPoint(black.left - 1, (black.top + black.bottom) / 2)), frame);
  EXPECT_EQ(PixelAt(QPoint((black.left + black.right) / 2, black.top - 1)), frame);
  for (qv::Strip strip : {qv::Strip::Dark, qv::Strip::Light}) {
    const qv::PixelBox b = qv::ToPixels(qv::StripBox(strip), Tpp(), Tpp());
    EXPECT_EQ(PixelAt(QPoint(b.left - 1, (b.top + b.bottom) / 2)), frame);
    EXPECT_EQ(PixelAt(QPoint(b.left + 3, b.top - 1)), frame);
  }
  // The preview and the components, each grabbed as it shows: framed.
  std::vector<QLabel*> framed{picker.findChild<QLabel*>("Label1")};
  for (int i = 0; i < 3; ++i) framed.push_back(picker.findChild<QLabel*>(QString("PicRGB%1").arg(i)));
  for (QLabel* label : framed) {
    const QImage image = label->grab().toImage();
    EXPECT_EQ(qv::FromQColor(image.pixelColor(0, image.height() / 2)), frame) << label->objectName().toStdString();
    EXPECT_EQ(qv::FromQColor(image.pixelColor(image.width() / 2, image.height() / 2)), Rgb(0, 0, 0))
        << label->objectName().toStdString();
  }
  for (const char* name : {"Label2", "lblRed", "lblGreen", "lblBlue"}) {
    QLabel* label = picker.findChild<QLabel*>(name);
    EXPECT_GE(qv::ContrastRatio(qv::FromQColor(label->palette().color(QPalette::WindowText)), kDark),
              qv::kReadableContrast)
        << name;
  }
  // The values on their white fields, in red, green and blue that read there.
  for (const char* name : {"spnRed", "spnGreen", "spnBlue"}) {
    const QPalette pal = Value(name)->palette();
    EXPECT_GE(qv::ContrastRatio(qv::FromQColor(pal.color(QPalette::Text)), qv::FromQColor(pal.color(QPalette::Base))),
              qv::kReadableContrast)
        << name;
  }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt drawing surfaces: real pixels on the retained image, sizes at
// high density, text metrics, and drawing through an outside painter.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include "platform/gui/PainterSurface.h"
#include "platform/gui/QPainterSurface.h"
#include "platform/RecordingSurface.h"

namespace {

using qv::PixelPoint;
using qv::Rgb;

// A twip is 1/1440 inch, so 1440 / 96 gives 15 twips to the pixel.
constexpr double kTpp = 15;  // 96 dots per inch

// Pixels of the image (device pixels) inside a rectangle that are not white.
int InkIn(const QImage& image, QRect r) {
  int n = 0;
  // QRect's bottom and right are the last row and column inside it, hence the <= in both loops.
  // The rectangle must lie within the image, because a pixel outside it reads as an invalid colour
  // and would count as ink.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) ++n;
  return n;
}

TEST(PainterSurface, ImageSizeFollowsTwipsAndPixelRatio) {
  struct Case {
    qreal ratio;
    int deviceW, deviceH;
  };
  // 1500 x 750 twips at 15 to the pixel is 100 x 50 logical pixels; a ratio of 1.5 makes that 150
  // x 75 in the image.
  for (const Case c : {Case{1.0, 100, 50}, Case{2.0, 200, 100}, Case{1.5, 150, 75}}) {
    qv::PainterSurface s(kTpp, kTpp, c.ratio);
    s.Resize(1500, 750);
    EXPECT_EQ(s.Image().width(), c.deviceW) << c.ratio;
    EXPECT_EQ(s.Image().height(), c.deviceH) << c.ratio;
    // WidthPx and HeightPx count logical pixels, so they stay the same for every ratio.
    EXPECT_EQ(s.WidthPx(), 100);
    EXPECT_EQ(s.HeightPx(), 50);
    EXPECT_EQ(s.Image().devicePixelRatio(), c.ratio);
    EXPECT_NEAR(s.Image().logicalDpiX(), 96, 1);
  }
}

TEST(PainterSurface, ClearUsesRedGreenBlueOrder) {
  qv::PainterSurface s(kTpp, kTpp, 1.0);
  s.Resize(300, 300);
  // Three different values, so that swapped channels would show.
  s.Clear(Rgb(10, 20, 200));
  const QColor c = s.Image().pixelColor(10, 10);
  EXPECT_EQ(c.red(), 10);
  EXPECT_EQ(c.green(), 20);
  EXPECT_EQ(c.blue(), 200);
}

TEST(PainterSurface, FilledPolygonIsFilledAndOutlined) {
  for (qreal ratio : {1.0, 2.0}) {
    qv::PainterSurface s(kTpp, kTpp, ratio);
    s.Resize(1500, 1500);  // 100 x 100 pixels
    s.Clear(Rgb(255, 255, 255));
    // Two pixels centred on the edge at x = 20 cover 19 to 21, so the column sampled below is all
    // pen.
    s.SetPenWidth(2);
    s.SetPenColour(Rgb(0, 0, 0));
    s.SetFillColour(Rgb(0, 0, 255));
    // Polygon takes its corners in logical pixels, unlike Line and Circle, which take twips.
    s.Polygon({{20, 20}, {80, 20}, {80, 80}, {20, 80}});
    const QImage& img = s.Image();
    // pixelColor wants device pixels, so each logical position is scaled: the middle (50, 50) is
    // read at (100, 100) when the ratio is 2. The cast loses nothing because both ratios are
    // whole.
    const int r = static_cast<int>(ratio);
    EXPECT_EQ(img.pixelColor(50 * r, 50 * r), QColor(0, 0, 255)) << ratio;
    EXPECT_EQ(img.pixelColor(20 * r, 50 * r), QColor(0, 0, 0)) << ratio;
    EXPECT_EQ(img.pixelColor(5 * r, 5 * r), QColor(Qt::white)) << ratio;
    EXPECT_EQ(img.pixelColor(90 * r, 50 * r), QColor(Qt::white)) << ratio;
  }
}

TEST(PainterSurface, LineAndCircleAreInTwips) {
  qv::PainterSurface s(kTpp, kTpp, 1.0);
  s.Resize(1500, 1500);
  s.Clear(Rgb(255, 255, 255));
  s.SetPenWidth(3);
  s.Line(0, 150, 1500, 150, Rgb(255, 0, 0));  // pixel row 10
  EXPECT_EQ(s.Image().pixelColor(50, 10), QColor(255, 0, 0));
  EXPECT_EQ(s.Image().pixelColor(50, 30), QColor(Qt::white));

  s.SetPenWidth(1);
  s.SetFillColour(Rgb(0, 255, 0));
  s.Circle(750, 750, 300, Rgb(0, 0, 0));  // centre (50, 50), radius 20 pixels
  EXPECT_EQ(s.Image().pixelColor(50, 50), QColor(0, 255, 0));
  // 25 pixels above the centre, 5 beyond the radius and so clear of the outline.
  EXPECT_EQ(s.Image().pixelColor(50, 25), QColor(Qt::white));
}

TEST(PainterSurface, TextIsDrawnBelowAndRightOfThePosition) {
  qv::PainterSurface s(kTpp, kTpp, 1.0);
  s.Resize(3000, 3000);  // 200 x 200 pixels
  s.Clear(Rgb(255, 255, 255));
  s.SetFont("DejaVu Sans", 20);
  s.SetPenColour(Rgb(0, 0, 0));
  s.MoveTo(1500, 1500);  // pixel (100, 100)
  s.Print("W");
  const QImage& img = s.Image();
  // The casts round down, so the box searched for ink is widened by 2 pixels.
  const int w = static_cast<int>(s.TextWidth("W") / kTpp);
  const int h = static_cast<int>(s.TextHeight("W") / kTpp);
  EXPECT_GT(InkIn(img, QRect(100, 100, w + 2, h + 2)), 20);
  // Rows 0 to 97 only, which leaves 2 pixels of slack above the text position.
  EXPECT_EQ(InkIn(img, QRect(0, 0, 200, 98)), 0) << "ink above the text box";
  EXPECT_EQ(InkIn(img, QRect(0, 0, 98, 200)), 0) << "ink left of the text box";
  // Print moves to the start of the next line.
  EXPECT_EQ(s.CurrentX(), 0);
  EXPECT_DOUBLE_EQ(s.CurrentY(), 1500 + s.TextHeight("W"));
}

TEST(PainterSurface, TextMetricsArePositiveAndScaleWithFontSize) {
  qv::PainterSurface s(kTpp, kTpp, 1.0);
  s.SetFont("DejaVu Sans", 10);
  // Measuring text needs no Resize first.
  const double w10 = s.TextWidth("Hexagon");
  const double h10 = s.TextHeight("Hexagon");
  EXPECT_GT(w10, 0);
  EXPECT_GT(h10, 0);
  EXPECT_GT(s.TextWidth("Hexagons"), w10);
  EXPECT_EQ(s.TextWidth(""), 0);
  EXPECT_EQ(s.FontSize(), 10);

  s.SetFont("DejaVu Sans", 20);
  // Glyph sizes may be rounded to pixels, so doubling the font need not double the text exactly;
  // 1.75 to 2.25 passes.
  EXPECT_NEAR(s.TextWidth("Hexagon") / w10, 2.0, 0.25);
  EXPECT_NEAR(s.TextHeight("Hexagon") / h10, 2.0, 0.25);
  // A 20-point line is a little over 20 points (400 twips) high.
  EXPECT_GT(s.TextHeight("X"), 400);
  EXPECT_LT(s.TextHeight("X"), 600);
}

TEST(PainterSurface, TextMetricsDoNotDependOnPixelRatio) {
  qv::PainterSurface low(kTpp, kTpp, 1.0);
  qv::PainterSurface high(kTpp, kTpp, 2.0);
  low.SetFont("DejaVu Sans", 12);
  high.SetFont("DejaVu Sans", 12);
  // One logical pixel of difference is allowed for rounding.
  EXPECT_NEAR(high.TextWidth("Quilvane"), low.TextWidth("Quilvane"), kTpp);
  EXPECT_NEAR(high.TextHeight("Q"), low.TextHeight("Q"), kTpp);
}

TEST(PainterSurface, PointSizesHoldAtEveryScreenResolution) {
  // 96 and 192 dots per inch: a font of so many points is as many twips
  // high on both.
  qv::PainterSurface normal(15, 15, 1.0);
  // 1440 / 192 gives 7.5 twips to the pixel.
  qv::PainterSurface dense(7.5, 7.5, 1.0);
  normal.SetFont("DejaVu Sans", 16);
  dense.SetFont("DejaVu Sans", 16);
  EXPECT_NEAR(dense.TextHeight("X"), normal.TextHeight("X"), 2 * 15);
  // Rounding can add up letter by letter, so the allowance is 2 pixels of 15 twips for each of the
  // 8 letters, 240 twips in all.
  EXPECT_NEAR(dense.TextWidth("Quilvane"), normal.TextWidth("Quilvane"), 2 * 15 * 8);
}

TEST(PainterSurface, CropKeepsTheTopLeft) {
  qv::PainterSurface s(kTpp, kTpp, 2.0);
  s.Resize(1500, 1500);
  s.Clear(Rgb(255, 0, 0));
  s.Crop(750, 3000);  // 50 x 200 pixels
  EXPECT_EQ(s.WidthPx(), 50);
  EXPECT_EQ(s.HeightPx(), 200);
  EXPECT_EQ(s.Image().pixelColor(10, 10), QColor(255, 0, 0));
  // The old image had 200 device rows and the new one has 400, so row 399 is the last of the added
  // part, which must come out white.
  EXPECT_EQ(s.Image().pixelColor(10, 399), QColor(Qt::white));
}

TEST(QPainterSurface, DrawsOnAnOutsidePainter) {
  QImage target(100, 100, QImage::Format_RGB32);
  target.fill(Qt::white);
  {
    // The inner block ends the painter before the target's pixels are read.
    QPainter painter(&target);
    qv::QPainterSurface s(painter, kTpp, kTpp);
    s.SetFillColour(Rgb(0, 128, 0));
    s.SetPenColour(Rgb(0, 128, 0));
    s.Polygon({{10, 10}, {40, 10}, {40, 40}, {10, 40}});
    s.SetFont("DejaVu Sans", 10);
    EXPECT_GT(s.TextWidth("A"), 0);
  }
  EXPECT_EQ(target.pixelColor(25, 25), QColor(0, 128, 0));
  EXPECT_EQ(target.pixelColor(60, 60), QColor(Qt::white));
}

}  // namespace

namespace {

TEST(PainterSurface, PointColourReadsWhatWasDrawn) {
  for (qreal ratio : {1.0, 2.0}) {
    qv::PainterSurface s(kTpp, kTpp, ratio);
    s.Resize(1500, 750);
    s.Clear(Rgb(10, 20, 30));
    s.SetPenColour(Rgb(200, 100, 50));
    s.SetFillColour(Rgb(200, 100, 50));
    s.Polygon({{10, 10}, {40, 10}, {40, 40}, {10, 40}});
    // PointColour takes twips whatever the ratio, while the polygon above was given in pixels, so
    // pixel 25 becomes 375 twips.
    EXPECT_EQ(s.PointColour(25 * kTpp, 25 * kTpp), Rgb(200, 100, 50)) << ratio;
    EXPECT_EQ(s.PointColour(80 * kTpp, 45 * kTpp), Rgb(10, 20, 30)) << ratio;
    // Outside the surface there is nothing to read.
    EXPECT_EQ(s.PointColour(1500, 100), -1) << ratio;
    // One twip left of the edge is less than a pixel, so a conversion that rounded toward zero
    // would wrongly read column 0.
    EXPECT_EQ(s.PointColour(-1, 100), -1) << ratio;
  }
  // A surface that keeps no pixels has nothing to read either.
  qv::RecordingSurface recording;
  // Something is drawn first, so the -1 cannot come from the surface merely being untouched.
  recording.Clear(Rgb(1, 2, 3));
  EXPECT_EQ(recording.PointColour(10, 10), -1);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MsgIcons.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "ui/IconCanvas.h"
#include <QRadialGradient>

namespace qv {

namespace {

// Draws each message box image from plain shapes on a 32 by 32 grid, which PaintIcon scales to the
// pixel size wanted. MsgIconPixmap picks the drawing function for an icon and runs it inside
// PaintIcon's callback. Shapes are painted back to front, so later ones cover earlier ones. The
// painter keeps its pen and brush between calls, so each function must set both before a shape
// that needs different ones.
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kInk(0x26, 0x32, 0x38);
const QColor kBlue(0x1E, 0x6F, 0xD0);
const QColor kBlueLine(0x0D, 0x47, 0xA1);
const QColor kYellow(0xFF, 0xC8, 0x2E);
const QColor kYellowLine(0xB2, 0x7B, 0x00);
const QColor kRed(0xD9, 0x30, 0x25);
const QColor kRedLine(0x8E, 0x1B, 0x12);
const QColor kGrey(0x90, 0xA4, 0xAE);
const QColor kGreyDark(0x54, 0x6E, 0x7A);

// The width is in grid units, so lines thicken with the image. Round caps and joins keep stroke
// ends and corners soft.
QPen Line(const QColor& c, qreal w) {
  return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// All images are drawn on a 32 by 32 design grid.

void Disc(QPainter& p, const QColor& fill, const QColor& line) {
  // Half the outline lies outside the radius: 14.5 + 0.7 = 15.2, so the disc spans 0.8 to 31.2 and
  // is not cut at the edge.
  p.setPen(Line(line, 1.4));
  p.setBrush(fill);
  p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
}

void DrawQuestion(QPainter& p) {
  Disc(p, kBlue, kBlueLine);
  QPainterPath hook;
  hook.moveTo(11, 12.5);
  hook.cubicTo(11, 6.5, 21, 6.5, 21, 12);
  hook.cubicTo(21, 15.5, 16, 16, 16, 19.5);
  // Painting a path also fills it, even an open one, so the brush is switched off for the stroke.
  p.setBrush(Qt::NoBrush);
  p.setPen(Line(kWhite, 3.4));
  p.drawPath(hook);
  // Without a pen the dot keeps its exact radius; the 3.4 wide one would add 1.7 all round.
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawEllipse(QPointF(16, 24.5), 2.1, 2.1);
}

// The corners stay far enough inside the grid for the outline: the right one reaches 30.5 + 0.8 =
// 31.3.
void DrawExclamation(QPainter& p) {
  QPolygonF tri{{16, 2.5}, {30.5, 28.5}, {1.5, 28.5}};
  p.setPen(Line(kYellowLine, 1.6));
  p.setBrush(kYellow);
  p.drawPolygon(tri);
  p.setPen(Line(kInk, 3.4));
  p.drawLine(QPointF(16, 11), QPointF(16, 19.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(16, 24), 2.0, 2.0);
}

void DrawInformation(QPainter& p) {
  Disc(p, kBlue, kBlueLine);
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawEllipse(QPointF(16, 9), 2.3, 2.3);
  // The stem and the two serifs overlap; drawn without outlines in one colour, they merge into a
  // single letter.
  p.drawRoundedRect(QRectF(14, 13.5, 4, 11.5), 1, 1);
  p.drawRoundedRect(QRectF(12, 13.5, 4, 2.4), 0.8, 0.8);
  p.drawRoundedRect(QRectF(12, 23.2, 8, 2.4), 0.8, 0.8);
}

void DrawError(QPainter& p) {
  Disc(p, kRed, kRedLine);
  p.setPen(Line(kWhite, 3.6));
  // Both strokes run 5.5 units either side of 16, so they cross at the disc's centre.
  p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
  p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
}

void DrawCritical(QPainter& p) {
  auto octagon = [](qreal r) {
    QPolygonF o;
    for (int k = 0; k < 8; ++k) {
      // Starting at 22.5 degrees puts flat sides at top and bottom. With r = 15.2, k = 1 and k = 2
      // both give y = 16 + 15.2 * sin(67.5°), about 30.04, which is the level bottom edge.
      const double a = (22.5 + 45.0 * k) * M_PI / 180.0;
      o << QPointF(16 + r * std::cos(a), 16 + r * std::sin(a));
    }
    return o;
  };
  p.setPen(Line(kRedLine, 1.4));
  p.setBrush(kRed);
  p.drawPolygon(octagon(15.2));
  p.setPen(Line(kWhite, 1.3));
  p.setBrush(Qt::NoBrush);
  // A smaller octagon without a fill leaves a red rim outside the white line.
  p.drawPolygon(octagon(12.8));
  p.setPen(Qt::NoPen);
  p.setBrush(kWhite);
  p.drawRoundedRect(QRectF(8, 13.6, 16, 4.8), 1.2, 1.2);
}

void DrawHappy(QPainter& p) {
  Disc(p, kYellow, kYellowLine);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(11.5, 12.5), 2.0, 2.6);
  p.drawEllipse(QPointF(20.5, 12.5), 2.0, 2.6);
  QPainterPath smile;
  smile.moveTo(9.5, 18.5);
  // The control point pulls the curve down without lying on it: the lowest point is halfway
  // between 18.5 and 26.5, at 22.5.
  smile.quadTo(16, 26.5, 22.5, 18.5);
  // The eyes' dark brush would otherwise fill the mouth.
  p.setBrush(Qt::NoBrush);
  p.setPen(Line(kInk, 2.4));
  p.drawPath(smile);
}

// The sides taper by 1.5 units each, and the ribs lean with them. The lid comes after the body, so
// its outline lies over the body's top edge.
void DrawTrash(QPainter& p) {
  QPolygonF body{{8, 9.5}, {24, 9.5}, {22.5, 29}, {9.5, 29}};
  p.setPen(Line(kGreyDark, 1.4));
  p.setBrush(kGrey);
  p.drawPolygon(body);
  p.setPen(Line(kGreyDark, 1.6));
  p.drawLine(QPointF(12.5, 13), QPointF(13, 25.5));
  p.drawLine(QPointF(16, 13), QPointF(16, 25.5));
  p.drawLine(QPointF(19.5, 13), QPointF(19, 25.5));
  p.setPen(Line(kGreyDark, 1.4));
  p.setBrush(kGrey);
  p.drawRoundedRect(QRectF(5.5, 5.5, 21, 3.8), 1, 1);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(12.5, 2.5, 7, 3), 1, 1);
}

void DrawPrinter(QPainter& p) {
  p.setPen(Line(kGreyDark, 1.2));
  p.setBrush(kWhite);
  p.drawRect(QRectF(9, 3, 14, 9));
  p.setBrush(kGrey);
  // The body starts at 11 and covers the last unit of the sheet behind it, which ends at 12, so
  // the paper seems to stand in the printer.
  p.drawRoundedRect(QRectF(3, 11, 26, 12), 2.5, 2.5);
  p.setBrush(kGreyDark);
  p.drawRect(QRectF(7, 19, 18, 2));
  p.setBrush(kWhite);
  // The printed sheet starts at 20, inside the slot that spans 19 to 21, and so appears to come
  // out of it.
  p.drawRect(QRectF(9, 20, 14, 9.5));
  p.setPen(Line(kGreyDark, 1.0));
  p.drawLine(QPointF(11.5, 23.5), QPointF(20.5, 23.5));
  p.drawLine(QPointF(11.5, 26.5), QPointF(18, 26.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x43, 0xA0, 0x47));
  p.drawEllipse(QPointF(25, 15), 1.4, 1.4);
}

void DrawLamp(QPainter& p) {
  p.setPen(Line(kYellowLine, 1.4));
  for (int k = 0; k < 7; ++k) {
    // The y axis points down, so 180 to 360 degrees is the upper half: seven rays 30 degrees
    // apart, the first running from (4.5, 13) to (1.5, 13).
    const double a = (180.0 + 30.0 * k) * M_PI / 180.0;
    p.drawLine(QPointF(16 + 11.5 * std::cos(a), 13 + 11.5 * std::sin(a)),
               QPointF(16 + 14.5 * std::cos(a), 13 + 14.5 * std::sin(a)));
  }
  // The gradient's centre is up and left of the bulb's middle, as a highlight; past its radius of
  // 10 the end colour carries on.
  QRadialGradient glow(QPointF(14.5, 11), 10);
  glow.setColorAt(0, QColor(0xFF, 0xFD, 0xE7));
  glow.setColorAt(1, kYellow);
  QPainterPath bulb;
  bulb.moveTo(12.5, 22);
  bulb.cubicTo(12.5, 18, 8, 17, 8, 12.5);
  bulb.cubicTo(8, 7.5, 12, 4.5, 16, 4.5);
  bulb.cubicTo(20, 4.5, 24, 7.5, 24, 12.5);
  bulb.cubicTo(24, 17, 19.5, 18, 19.5, 22);
  // Closes the neck with a straight line at y = 22, where the base begins.
  bulb.closeSubpath();
  p.setPen(Line(kYellowLine, 1.3));
  p.setBrush(glow);
  p.drawPath(bulb);
  p.setPen(Line(kGreyDark, 1.0));
  p.setBrush(kGrey);
  // At 7.4 units the base is slightly wider than the 7 unit neck, and being drawn later it covers
  // the seam.
  p.drawRoundedRect(QRectF(12.3, 22, 7.4, 6), 1.2, 1.2);
  p.drawLine(QPointF(12.5, 24), QPointF(19.5, 24));
  p.drawLine(QPointF(12.5, 26), QPointF(19.5, 26));
  p.setBrush(kGreyDark);
  p.drawRoundedRect(QRectF(14, 28, 4, 2), 0.8, 0.8);
}

}  // namespace

// The drawing functions depend on the 32.0 passed here as the grid size. A new MsgIcon value needs
// its own case, else nothing is drawn and the pixmap stays transparent.
QPixmap MsgIconPixmap(MsgIcon icon, int sizePx, qreal devicePixelRatio) {
  return PaintIcon(sizePx, devicePixelRatio, 32.0, [&](QPainter& p) {
    switch (icon) {
      case MsgIcon::Question: DrawQuestion(p); break;
      case MsgIcon::Exclamation: DrawExclamation(p); break;
      case MsgIcon::Information: DrawInformation(p); break;
      case MsgIcon::Error: DrawError(p); break;
      case MsgIcon::Critical: DrawCritical(p); break;
      case MsgIcon::Happy: DrawHappy(p); break;
      case MsgIcon::Trash: DrawTrash(p); break;
      case MsgIcon::Print: DrawPrinter(p); break;
      case MsgIcon::LightOn: DrawLamp(p); break;
    }
  });
}

}  // namespace qv

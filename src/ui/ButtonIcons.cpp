// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ButtonIcons.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "ui/IconCanvas.h"

namespace qv {

namespace {

// One palette for all buttons.
const QColor kInk(0x37, 0x47, 0x4F);
const QColor kBlue(0x1E, 0x88, 0xE5);
// The darker shade outlines shapes filled with kBlue and draws the signs inside the magnifier.
const QColor kBlueDark(0x15, 0x65, 0xC0);
const QColor kAmber(0xFF, 0xCA, 0x28);
const QColor kAmberDeep(0xF9, 0xA8, 0x25);
const QColor kAmberLine(0xB2, 0x7B, 0x00);
const QColor kGreen(0x2E, 0x9D, 0x3A);
const QColor kIndigo(0x3F, 0x51, 0xB5);
const QColor kIndigoDark(0x28, 0x35, 0x93);
const QColor kOrange(0xEF, 0x6C, 0x00);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kLens(0xE3, 0xF2, 0xFD);

// Round caps and joins soften the ends and corners; a round cap also reaches half the pen width
// beyond the end of a line.
QPen Line(const QColor& c, qreal w) {
  return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// All glyphs are drawn on a 24 by 24 design grid.

void DrawFolder(QPainter& p) {
  QPainterPath back;
  back.moveTo(2, 5.5);
  back.lineTo(9, 5.5);
  back.lineTo(11, 7.5);
  back.lineTo(21, 7.5);
  back.lineTo(21, 19.5);
  back.lineTo(2, 19.5);
  back.closeSubpath();
  p.setPen(Line(kAmberLine, 1.2));
  p.setBrush(kAmberDeep);
  p.drawPath(back);
  // The front flap is a slanted panel that shares the back's bottom left corner. It is drawn
  // second so that it covers the lower part of the back, whose pen it keeps.
  QPolygonF front{{5, 11}, {23, 11}, {20, 19.5}, {2, 19.5}};
  p.setBrush(kAmber);
  p.drawPolygon(front);
}

void DrawArrow(QPainter& p, bool toLeft) {
  // The arrow is defined pointing left. For the other direction x becomes 24 - x, so the tip at
  // 2.5 lands on 21.5. The painter stays mirrored afterwards, so anything drawn later with it
  // would be mirrored too.
  if (!toLeft) {
    p.translate(24, 0);
    p.scale(-1, 1);
  }
  QPolygonF arrow{{2.5, 12}, {11, 3.5}, {11, 8.5}, {21.5, 8.5},
                  {21.5, 15.5}, {11, 15.5}, {11, 20.5}};
  p.setPen(Line(kBlueDark, 1.2));
  p.setBrush(kBlue);
  p.drawPolygon(arrow);
}

void DrawDie(QPainter& p) {
  p.setPen(Line(kInk, 1.6));
  p.setBrush(kPaper);
  p.drawRoundedRect(QRectF(3, 3, 18, 18), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  const QPointF pips[] = {{8, 8}, {16, 8}, {8, 16}, {16, 16}};
  for (const QPointF& c : pips) p.drawEllipse(c, 1.9, 1.9);
  // The middle pip has its own red brush, set after the four ink ones are drawn.
  p.setBrush(QColor(0xE5, 0x39, 0x35));
  p.drawEllipse(QPointF(12, 12), 1.9, 1.9);
}

// Builds a four-pointed star around c with its tips at distance r. Each side bends towards a
// control point waist away from the centre on both axes, so a smaller waist gives thinner arms.
// With c at (10.5, 13.5) and r 9.5 the star spans x 1 to 20 and y 4 to 23.
QPainterPath Sparkle(QPointF c, qreal r, qreal waist) {
  QPainterPath s;
  s.moveTo(c.x(), c.y() - r);
  s.quadTo(c.x() + waist, c.y() - waist, c.x() + r, c.y());
  s.quadTo(c.x() + waist, c.y() + waist, c.x(), c.y() + r);
  s.quadTo(c.x() - waist, c.y() + waist, c.x() - r, c.y());
  s.quadTo(c.x() - waist, c.y() - waist, c.x(), c.y() - r);
  s.closeSubpath();
  return s;
}

void DrawSparkle(QPainter& p) {
  p.setPen(Line(kAmberLine, 1.1));
  p.setBrush(kAmber);
  p.drawPath(Sparkle(QPointF(10.5, 13.5), 9.5, 1.6));
  p.setBrush(kAmberDeep);
  p.drawPath(Sparkle(QPointF(19, 5), 4, 0.8));
}

void DrawEye(QPainter& p) {
  QPainterPath almond;
  almond.moveTo(1.5, 12);
  // A quadratic curve reaches only halfway to its control point: with ends at y 12 and control at
  // y 1 the lid peaks at 6.5, and the lower one at 17.5. The iris, from 7.4 to 16.6, fits between
  // them.
  almond.quadTo(12, 1, 22.5, 12);
  almond.quadTo(12, 23, 1.5, 12);
  almond.closeSubpath();
  p.setPen(Line(kInk, 1.6));
  p.setBrush(kPaper);
  p.drawPath(almond);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawEllipse(QPointF(12, 12), 4.6, 4.6);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(12, 12), 2.1, 2.1);
  p.setBrush(kPaper);
  p.drawEllipse(QPointF(13.6, 10.4), 1.0, 1.0);
}

void DrawBook(QPainter& p) {
  p.setPen(Line(kIndigoDark, 1.2));
  p.setBrush(kPaper);
  // The page block goes first; the cover ends at y 19 and hides its top, leaving the strip down to
  // 21.5 visible.
  p.drawRoundedRect(QRectF(5, 16.5, 15.5, 5), 1, 1);
  p.setBrush(kIndigo);
  p.drawRoundedRect(QRectF(4, 2.5, 16.5, 16.5), 1.5, 1.5);
  p.setPen(Line(kIndigoDark, 1.4));
  p.drawLine(QPointF(7, 3), QPointF(7, 18.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kPaper);
  p.drawRect(QRectF(10, 6.5, 7.5, 3));
  p.setPen(Line(kInk, 0.8));
  p.drawLine(QPointF(7.5, 19.2), QPointF(19, 19.2));
}

void DrawCheck(QPainter& p) {
  QPainterPath tick;
  tick.moveTo(3.5, 12.5);
  tick.lineTo(9.5, 18.5);
  tick.lineTo(20.5, 5.5);
  // Without this the open path would be filled as a triangle by whatever brush is set.
  p.setBrush(Qt::NoBrush);
  p.setPen(Line(kGreen, 3.8));
  p.drawPath(tick);
}

void DrawMagnifier(QPainter& p, ButtonGlyph glyph) {
  const QPointF c(10, 10);
  p.setPen(Line(kInk, 3.6));
  // The handle is drawn before the lens, so the lens covers the part of its round cap that reaches
  // inside the rim.
  p.drawLine(QPointF(15, 15), QPointF(21, 21));
  p.setPen(Line(kInk, 2.0));
  p.setBrush(kLens);
  p.drawEllipse(c, 7, 7);
  p.setPen(Line(kBlueDark, 2.0));
  switch (glyph) {
    case ButtonGlyph::ZoomIn:
      p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
      p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
      break;
    case ButtonGlyph::ZoomOut:
      p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
      break;
    // ResetZoom lands here and gets two bars. They lie 3.2 apart, and the thinner pen of 1.7
    // leaves a gap of 1.5 between them.
    default:
      p.setPen(Line(kBlueDark, 1.7));
      p.drawLine(QPointF(6.8, 8.4), QPointF(13.2, 8.4));
      p.drawLine(QPointF(6.8, 11.6), QPointF(13.2, 11.6));
      break;
  }
}

void DrawUndo(QPainter& p) {
  QPainterPath bend;
  bend.moveTo(20.5, 19.5);
  bend.cubicTo(21.5, 11, 16, 8, 9, 9);
  p.setBrush(Qt::NoBrush);
  p.setPen(Line(kOrange, 3.0));
  p.drawPath(bend);
  // The shaft ends at (9, 9), inside this triangle, so the head hides its round cap.
  QPolygonF head{{2.5, 9.5}, {10, 3.5}, {10.8, 15}};
  p.setPen(Line(kOrange, 1.0));
  p.setBrush(kOrange);
  p.drawPolygon(head);
}

}  // namespace

QPixmap ButtonIcon(ButtonGlyph glyph, int sizePx, qreal devicePixelRatio) {
  return PaintIcon(sizePx, devicePixelRatio, 24.0, [&](QPainter& p) {
    switch (glyph) {
      case ButtonGlyph::OpenPuzzleFile: DrawFolder(p); break;
      case ButtonGlyph::Previous: DrawArrow(p, true); break;
      case ButtonGlyph::Random: DrawDie(p); break;
      case ButtonGlyph::Next: DrawArrow(p, false); break;
      case ButtonGlyph::Create: DrawSparkle(p); break;
      case ButtonGlyph::ShowSolution: DrawEye(p); break;
      case ButtonGlyph::LoadDictionary: DrawBook(p); break;
      case ButtonGlyph::Verify: DrawCheck(p); break;
      case ButtonGlyph::ResetZoom:
      case ButtonGlyph::ZoomIn:
      case ButtonGlyph::ZoomOut: DrawMagnifier(p, glyph); break;
      case ButtonGlyph::Undo: DrawUndo(p); break;
    }
  });
}

}  // namespace qv

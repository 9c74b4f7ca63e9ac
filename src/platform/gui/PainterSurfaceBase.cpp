// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/PainterSurfaceBase.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

namespace qv {

namespace {

// Turns drawing calls into steps that a concrete surface runs through Paint. Positions in twips
// are divided by tppX_ and tppY_ on the way in, and text measures are multiplied by them on the
// way out; Polygon's points are pixels already. Pen, fill and font are held here between calls,
// and each step sets what it needs on the painter, so it does not rely on what an earlier step
// left there.
constexpr double kDefaultFontPoints = 10;
constexpr double kMinFontPoints = 1;
constexpr const char* kDefaultFontName = "Arial";

QString Latin1(const std::string& text) {
  // Each byte becomes one character, so bytes above 127 are read as Latin-1, not UTF-8.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

PainterSurfaceBase::PainterSurfaceBase(double twipsPerPixelX, double twipsPerPixelY)
    : tppX_(twipsPerPixelX), tppY_(twipsPerPixelY), font_(kDefaultFontName), fontName_(kDefaultFontName) {
  font_.setPointSizeF(kDefaultFontPoints);
}

void PainterSurfaceBase::Clear(Colour background) {
  const QRectF area = Area();
  Paint([&](QPainter& p) { p.fillRect(area, ToQColor(background)); });
}

void PainterSurfaceBase::SetFont(const std::string& name, double points) {
  fontName_ = name;
  font_.setFamily(Latin1(name));
  // Zero and negative sizes are raised to one point, as Qt refuses a point size that is not above
  // zero.
  font_.setPointSizeF(points < kMinFontPoints ? kMinFontPoints : points);
}

void PainterSurfaceBase::Polygon(const std::vector<PixelPoint>& points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const auto& pt : points) polygon << QPointF(pt.x, pt.y);
  Paint([&](QPainter& p) {
    // Square caps and mitred joins keep the corners sharp; Line uses round caps instead.
    p.setPen(QPen(ToQColor(pen_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(ToQColor(fill_));
    p.drawPolygon(polygon);
  });
}

void PainterSurfaceBase::Line(double x1, double y1, double x2, double y2, Colour colour) {
  const QPointF from(x1 / tppX_, y1 / tppY_);
  const QPointF to(x2 / tppX_, y2 / tppY_);
  Paint([&](QPainter& p) {
    p.setPen(QPen(ToQColor(colour), penWidth_, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
  });
}

void PainterSurfaceBase::Circle(double cx, double cy, double radius, Colour outline) {
  const QPointF centre(cx / tppX_, cy / tppY_);
  // Each axis has its own scale, so the shape is round in twips even where pixels are not square.
  const double rx = radius / tppX_;
  const double ry = radius / tppY_;
  Paint([&](QPainter& p) {
    p.setPen(QPen(ToQColor(outline), penWidth_));
    p.setBrush(ToQColor(fill_));
    p.drawEllipse(centre, rx, ry);
  });
}

double PainterSurfaceBase::TextWidth(const std::string& text) const {
  const QFontMetricsF metrics(font_, MetricsDevice());
  // Measured on the output device, then scaled: 40 pixels at 15 twips each are 600 twips.
  return metrics.horizontalAdvance(Latin1(text)) * tppX_;
}

double PainterSurfaceBase::TextHeight(const std::string&) const {
  const QFontMetricsF metrics(font_, MetricsDevice());
  // The height of one line in the current font, whatever the text, even an empty one.
  return metrics.height() * tppY_;
}

InkBox PainterSurfaceBase::TextInk(const std::string& text) const {
  if (text.empty()) return {};
  const QFontMetricsF metrics(font_, MetricsDevice());
  // Relative to the baseline's start, which DrawText puts an ascent below
  // the print position.
  const QRectF ink = metrics.tightBoundingRect(Latin1(text));
  // The ink's top is negative above the baseline: an ascent of 12 and a top of -9 put the ink 3
  // pixels below the print position, 45 twips at 15 per pixel.
  return {ink.left() * tppX_, (metrics.ascent() + ink.top()) * tppY_, ink.width() * tppX_,
          ink.height() * tppY_};
}

void PainterSurfaceBase::DrawText(double x, double y, const std::string& text) {
  // Leaves before Paint, so empty text does not count as ink on a printer page.
  if (text.empty()) return;
  const QFontMetricsF metrics(font_, MetricsDevice());
  // The position is the top-left corner of the text box; Qt draws from the
  // baseline.
  const QPointF baseline(x / tppX_, y / tppY_ + metrics.ascent());
  const QString qtext = Latin1(text);
  Paint([&](QPainter& p) {
    p.setFont(font_);
    // Text takes the pen colour, as polygon outlines do; the fill colour plays no part.
    p.setPen(ToQColor(pen_));
    p.drawText(baseline, qtext);
  });
}

}  // namespace qv

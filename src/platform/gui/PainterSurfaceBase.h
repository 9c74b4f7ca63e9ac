// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing operations shared by every Qt-backed surface: pen, fill and
// font state and their use on a QPainter. A concrete surface says where the
// painter comes from (a retained image, a printer page, ...).

#include "platform/gui/ControlColour.h"
#include <QFont>
#include <QRectF>
#include <functional>
#include <string>
#include <vector>

#include "platform/DrawSurface.h"

class QPainter;
class QPaintDevice;

namespace qv {


class PainterSurfaceBase : public DrawSurface {
 public:
  double TwipsPerPixelX() const override { return tppX_; }
  double TwipsPerPixelY() const override { return tppY_; }

  void Clear(Colour background) override;
  void SetFont(const std::string& name, double points) override;
  double FontSize() const override { return font_.pointSizeF(); }
  std::string FontName() const override { return fontName_; }
  const QFont& Font() const { return font_; }
  void SetPenWidth(int pixels) override { penWidth_ = pixels < 1 ? 1 : pixels; }
  void SetPenColour(Colour colour) override { pen_ = colour; }
  void SetFillColour(Colour colour) override { fill_ = colour; }

  void Polygon(const std::vector<PixelPoint>& points) override;
  void Line(double x1, double y1, double x2, double y2, Colour colour) override;
  void Circle(double cx, double cy, double radius, Colour outline) override;

  double TextWidth(const std::string& text) const override;
  double TextHeight(const std::string& text) const override;
  void SetFontBold(bool bold) override { font_.setBold(bold); }
  InkBox TextInk(const std::string& text) const override;

 protected:
  PainterSurfaceBase(double twipsPerPixelX, double twipsPerPixelY);

  // Runs one drawing step on a painter whose coordinates are this surface's
  // pixels.
  virtual void Paint(const std::function<void(QPainter&)>& step) = 0;
  // The device whose resolution turns font points into pixels.
  virtual const QPaintDevice* MetricsDevice() const = 0;
  // The whole drawing area in pixels, for Clear.
  virtual QRectF Area() const = 0;

  void DrawText(double x, double y, const std::string& text) override;

 private:
  double tppX_;
  double tppY_;
  QFont font_;
  std::string fontName_;
  int penWidth_ = 1;
  Colour pen_ = 0;
  Colour fill_ = 0;
};

}  // namespace qv

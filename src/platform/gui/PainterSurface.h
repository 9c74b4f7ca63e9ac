// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface over a retained image: what is drawn stays until it is
// drawn over, and a widget shows the image on every repaint.
//
// The image has the surface's size in logical pixels times the device pixel
// ratio, so drawing is sharp on high-density screens, and a resolution of
// 1440 / twips-per-pixel dots per inch, so font point sizes come out as
// they do on the screen.

#include <QImage>

#include "platform/gui/PainterSurfaceBase.h"

namespace qv {

class PainterSurface : public PainterSurfaceBase {
 public:
  PainterSurface(double twipsPerPixelX, double twipsPerPixelY, qreal devicePixelRatio = 1.0);

  // A new, white image of the given size in twips (kept as it is when the
  // size does not change).
  void Resize(int widthTwips, int heightTwips);
  // Cuts the image to the given size in twips, keeping what is drawn at the
  // top left; area beyond the old image becomes white.
  void Crop(int widthTwips, int heightTwips);
  // Takes effect with the next Resize or Crop.
  void SetDevicePixelRatio(qreal ratio);

  // Reads the retained image: the device pixel under the point.
  Colour PointColour(double x, double y) const override;

  const QImage& Image() const { return image_; }
  QImage& Image() { return image_; }
  // Size in logical pixels.
  int WidthPx() const;
  int HeightPx() const;

 protected:
  void Paint(const std::function<void(QPainter&)>& step) override;
  const QPaintDevice* MetricsDevice() const override { return &image_; }
  QRectF Area() const override;

 private:
  QImage MakeImage(int widthTwips, int heightTwips) const;

  qreal ratio_;
  QImage image_;
};

}  // namespace qv

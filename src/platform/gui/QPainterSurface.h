// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface over a painter that someone else holds open: a printer
// page, an image being prepared for the clipboard. The painter must outlive
// the surface; the caller gives the twips per pixel of its device (1440 /
// its resolution in dots per inch).

#include "platform/gui/PainterSurfaceBase.h"

namespace qv {

class QPainterSurface : public PainterSurfaceBase {
 public:
  QPainterSurface(QPainter& painter, double twipsPerPixelX, double twipsPerPixelY);

 protected:
  void Paint(const std::function<void(QPainter&)>& step) override;
  const QPaintDevice* MetricsDevice() const override;
  // The painter's window.
  QRectF Area() const override;

 private:
  QPainter& painter_;
};

}  // namespace qv

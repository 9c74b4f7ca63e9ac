// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/QPainterSurface.h"

#include <QPainter>

namespace qv {

// Runs each drawing step given to Paint on a borrowed painter, between save and restore, so that a
// pen, font or clip set by one step does not reach the next.
QPainterSurface::QPainterSurface(QPainter& painter, double twipsPerPixelX, double twipsPerPixelY)
    : PainterSurfaceBase(twipsPerPixelX, twipsPerPixelY), painter_(painter) {}

void QPainterSurface::Paint(const std::function<void(QPainter&)>& step) {
  painter_.save();
  // Hints are part of the saved state, so each step sets them anew.
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  step(painter_);
  painter_.restore();
}

const QPaintDevice* QPainterSurface::MetricsDevice() const { return painter_.device(); }

QRectF QPainterSurface::Area() const { return QRectF(painter_.window()); }

}  // namespace qv

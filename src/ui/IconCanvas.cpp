// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/IconCanvas.h"

#include <QPainter>
#include <cmath>

namespace qv {

// Runs the caller's drawing, given in design units, on a transparent pixmap made for the screen's
// pixel ratio.
QPixmap PaintIcon(int sizePx, qreal devicePixelRatio, double designSize,
                  const std::function<void(QPainter&)>& draw) {
  const int size = qMax(1, sizePx);
  const qreal dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
  // Size 24 at ratio 1.5 gives 36 device pixels, while the painter still works in 24.
  const int device = qMax(1, static_cast<int>(std::lround(size * dpr)));
  QPixmap pm(device, device);
  pm.setDevicePixelRatio(dpr);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / designSize, size / designSize);
  draw(p);
  return pm;
}

}  // namespace qv

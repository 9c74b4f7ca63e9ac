// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A transparent square pixmap for a drawn icon: crisp at the device pixel
// ratio, antialiased, and scaled so the drawing works in a fixed design
// grid of designSize x designSize units whatever the pixel size.

#include <QPixmap>
#include <functional>

class QPainter;

namespace qv {

QPixmap PaintIcon(int sizePx, qreal devicePixelRatio, double designSize,
                  const std::function<void(QPainter&)>& draw);

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/PainterSurface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

// Keeps a QImage as the drawing and replaces it when its size or pixel ratio changes. MakeImage
// turns twips into logical pixels, then into device pixels, and stamps the image with its
// resolution and ratio; Resize starts afresh from it, while Crop copies the old drawing over.
// Every drawing step goes through Paint, which opens a short-lived painter on the image, so pen,
// brush and font settings do not carry over from one step to the next.
constexpr double kTwipsPerInch = 1440;
constexpr double kMetersPerInch = 0.0254;

int Pixels(int twips, double twipsPerPixel) {
  // At least one pixel, so the constructor's 0 by 0 request still gives a real image.
  return std::max(1, static_cast<int>(std::lround(twips / twipsPerPixel)));
}

}  // namespace

PainterSurface::PainterSurface(double twipsPerPixelX, double twipsPerPixelY, qreal devicePixelRatio)
    : PainterSurfaceBase(twipsPerPixelX, twipsPerPixelY),
      ratio_(devicePixelRatio > 0 ? devicePixelRatio : 1.0) {
  // Never a null image: text metrics need the image's resolution.
  image_ = MakeImage(0, 0);
}

QImage PainterSurface::MakeImage(int widthTwips, int heightTwips) const {
  const int w = Pixels(widthTwips, TwipsPerPixelX());
  const int h = Pixels(heightTwips, TwipsPerPixelY());
  // Rounded up so that a fractional ratio cuts nothing off: 3 pixels at 1.5 become 5.
  QImage image(static_cast<int>(std::ceil(w * ratio_)), static_cast<int>(std::ceil(h * ratio_)),
               QImage::Format_ARGB32_Premultiplied);
  // 15 twips per pixel is 96 dots per inch, stored as 3780 dots per metre.
  image.setDotsPerMeterX(static_cast<int>(std::lround(kTwipsPerInch / TwipsPerPixelX() / kMetersPerInch)));
  image.setDotsPerMeterY(static_cast<int>(std::lround(kTwipsPerInch / TwipsPerPixelY() / kMetersPerInch)));
  image.setDevicePixelRatio(ratio_);
  image.fill(Qt::white);
  return image;
}

void PainterSurface::Resize(int widthTwips, int heightTwips) {
  QImage next = MakeImage(widthTwips, heightTwips);
  // An unchanged size keeps the old image and its drawing; the new one is dropped.
  if (next.size() == image_.size() && next.devicePixelRatio() == image_.devicePixelRatio()) return;
  image_ = std::move(next);
}

void PainterSurface::Crop(int widthTwips, int heightTwips) {
  QImage next = MakeImage(widthTwips, heightTwips);
  {
    // The painter must end before its image is moved, hence the inner block.
    QPainter p(&next);
    p.drawImage(QPointF(0, 0), image_);
  }
  image_ = std::move(next);
}

void PainterSurface::SetDevicePixelRatio(qreal ratio) {
  if (ratio > 0) ratio_ = ratio;
}

int PainterSurface::WidthPx() const {
  // Divides by the image's own ratio, as ratio_ may already hold the one meant for the next image.
  return static_cast<int>(std::lround(image_.width() / image_.devicePixelRatio()));
}

int PainterSurface::HeightPx() const {
  return static_cast<int>(std::lround(image_.height() / image_.devicePixelRatio()));
}

Colour PainterSurface::PointColour(double x, double y) const {
  const double ratio = image_.devicePixelRatio();
  // Rounds down to the pixel that holds the point: at 15 twips per pixel and ratio 2, x = 22 gives
  // 2.93, so column 2.
  const int px = static_cast<int>(std::floor(x / TwipsPerPixelX() * ratio));
  const int py = static_cast<int>(std::floor(y / TwipsPerPixelY() * ratio));
  if (x < 0 || y < 0 || !image_.valid(px, py)) return -1;
  return FromQColor(image_.pixelColor(px, py));
}

QRectF PainterSurface::Area() const { return QRectF(0, 0, WidthPx(), HeightPx()); }

void PainterSurface::Paint(const std::function<void(QPainter&)>& step) {
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  step(painter);
}

}  // namespace qv

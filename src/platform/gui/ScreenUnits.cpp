// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/ScreenUnits.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/Numbers.h"

namespace qv {

namespace {

// Converts twips to pixels in one chain: Dpi picks the resolution, 1440 divided by it gives twips
// per pixel, and dividing by that and rounding gives whole pixels. Nothing is cached, so each call
// follows the current resolution.
constexpr double kTwipsPerInch = 1440;
constexpr double kFallbackDpi = 96;

double Dpi(const QWidget* w, bool horizontal) {
  double dpi = 0;
  if (w) {
    dpi = horizontal ? w->logicalDpiX() : w->logicalDpiY();
  } else if (qGuiApp != nullptr) {
    // Without an application or a primary screen dpi stays 0, and the fallback below applies.
    if (const QScreen* s = QGuiApplication::primaryScreen())
      dpi = horizontal ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
  }
  return dpi > 0 ? dpi : kFallbackDpi;
}

}  // namespace

double ScreenTwipsPerPixelX() { return TwipsPerPixelX(nullptr); }
double ScreenTwipsPerPixelY() { return TwipsPerPixelY(nullptr); }

double TwipsPerPixelX(const QWidget* w) { return kTwipsPerInch / Dpi(w, true); }
double TwipsPerPixelY(const QWidget* w) { return kTwipsPerInch / Dpi(w, false); }

int TwipsToPixelsX(const QWidget* w, double twips) {
  // At 96 dpi: 20 / 15 = 1.33 gives 1, 22.5 / 15 = 1.5 gives 2.
  return static_cast<int>(RoundHalfEven(twips / TwipsPerPixelX(w)));
}

int TwipsToPixelsY(const QWidget* w, double twips) {
  return static_cast<int>(RoundHalfEven(twips / TwipsPerPixelY(w)));
}

}  // namespace qv

/*
 * Converts between twips and pixels for each axis on its own, with both directions resting on one
 * helper that finds the logical dots per inch.
 */
#include "ui/WidgetTwips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/Numbers.h"

namespace qv {

namespace {

double Dpi(const QWidget* w, bool horizontal) {
  double dpi = 0;
  if (w) {
    dpi = horizontal ? w->logicalDpiX() : w->logicalDpiY();
  } else if (const QScreen* s = QGuiApplication::primaryScreen()) {
    dpi = horizontal ? s->logicalDotsPerInchX() : s->logicalDotsPerInchY();
  }
  // With neither a widget nor a screen dpi is still 0; 96 keeps the callers from dividing by zero.
  return dpi > 0 ? dpi : 96.0;
}

}  // namespace

double TwipsPerPixelX(const QWidget* w) { return 1440.0 / Dpi(w, true); }
double TwipsPerPixelY(const QWidget* w) { return 1440.0 / Dpi(w, false); }

int TwipsToPixelsX(const QWidget* w, double twips) {
  return static_cast<int>(RoundHalfEven(twips / TwipsPerPixelX(w)));
}

int TwipsToPixelsY(const QWidget* w, double twips) {
  return static_cast<int>(RoundHalfEven(twips / TwipsPerPixelY(w)));
}

}  // namespace qv

#include "platform/gui/ScreenUnits.h"

#include <QGuiApplication>
#include <QScreen>

namespace qv {

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kFallbackTwipsPerPixel = 15;

double TwipsPerPixel(double dotsPerInch) {
  return dotsPerInch > 0 ? kTwipsPerInch / dotsPerInch : kFallbackTwipsPerPixel;
}

const QScreen* PrimaryScreen() {
  return qGuiApp != nullptr ? QGuiApplication::primaryScreen() : nullptr;
}

}  // namespace

double ScreenTwipsPerPixelX() {
  const QScreen* screen = PrimaryScreen();
  return screen ? TwipsPerPixel(screen->logicalDotsPerInchX()) : kFallbackTwipsPerPixel;
}

double ScreenTwipsPerPixelY() {
  const QScreen* screen = PrimaryScreen();
  return screen ? TwipsPerPixel(screen->logicalDotsPerInchY()) : kFallbackTwipsPerPixel;
}

}  // namespace qv

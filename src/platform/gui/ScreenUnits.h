#pragma once
// Twips per pixel of the primary screen: 1440 / its logical dots per inch,
// 15 (96 dots per inch) when there is no screen.

namespace qv {

double ScreenTwipsPerPixelX();
double ScreenTwipsPerPixelY();

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Twips (1/1440 inch) and pixels on the screen: 1440 divided by the logical
// dots per inch, 15 (96 dots per inch) when there is no screen.

class QWidget;

namespace qv {

// The primary screen.
double ScreenTwipsPerPixelX();
double ScreenTwipsPerPixelY();

// The screen a widget stands on (the primary screen for a null widget).
double TwipsPerPixelX(const QWidget* w);
double TwipsPerPixelY(const QWidget* w);

// Twips to whole pixels of a widget's screen, to the nearest, halves to the
// even neighbour.
int TwipsToPixelsX(const QWidget* w, double twips);
int TwipsToPixelsY(const QWidget* w, double twips);

}  // namespace qv

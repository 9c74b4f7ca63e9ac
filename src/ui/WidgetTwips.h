#pragma once
// Twips (1/1440 inch) and pixels on the screen a widget stands on.

class QWidget;

namespace qv {

// 1440 divided by the logical dots per inch of the widget's screen (of the
// primary screen when the widget is null): 15 at 96 dpi.
double TwipsPerPixelX(const QWidget* w);
double TwipsPerPixelY(const QWidget* w);

// Twips to whole pixels, to the nearest, halves to the even neighbour.
int TwipsToPixelsX(const QWidget* w, double twips);
int TwipsToPixelsY(const QWidget* w, double twips);

}  // namespace qv

#pragma once
// Painting the program's own controls and windows in scheme colours.

#include "platform/Colour.h"
#include "settings/ColourScheme.h"

class QWidget;

namespace qv {

class BoxControl;

// The face colour, and a caption colour that reads on it.
void PaintButton(BoxControl* button, Colour face, Colour text);

// The print-range window PrntForm: its background and frames, labels and
// option buttons on the window colour, its buttons and range field on the
// button colour. Controls it does not have are passed over.
void PaintPrintRangeWindow(QWidget* prntForm, const SchemeTable& colours, int buttonIndex,
                           Colour text);

}  // namespace qv

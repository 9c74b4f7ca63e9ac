#pragma once
// Every text the program's windows show on the colours of a scheme, with the
// colour it is drawn in: the window text colour where that reads well on the
// scheme's colour, a readable one where it does not (ReadableTextColour).
// The windows paint their texts with the same rule.

#include <string>
#include <vector>

#include "platform/Colour.h"
#include "settings/ColourScheme.h"

namespace qv {

struct SchemeText {
  std::string where;  // which texts, for reports
  Colour text = 0;
  Colour ground = 0;
};

// menuColoured: whether the scheme colours the menu bar (SchemeColoursMenu).
std::vector<SchemeText> SchemeTexts(const SchemeTable& table, Colour textColour, bool menuColoured);

}  // namespace qv

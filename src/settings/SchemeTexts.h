// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the program's windows show on the colours of a scheme, with the
// colour it is drawn in: the window text colour where that reads well on the
// scheme's colour, a readable one where it does not (ReadableTextColour).
// The windows paint their texts with the same rule, and so the keyboard
// focus frames, which are drawn in the text colour of what they frame.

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

// How far a highlighted clue's ground stands out from the window colour at
// least, as a contrast ratio: about as far as the menus' highlight does.
constexpr double kHighlightContrast = 1.5;
// Percent of the highlight colour in a highlighted clue's ground.
constexpr int kHighlightMix = 40;

// `a` with `percentOfB` percent of `b` mixed in, part by part.
Colour MixColours(Colour a, Colour b, int percentOfB);

// The highlighted clues on the clue page: the window colour tinted with
// the scheme's highlight colour, or, where that tint hardly differs from
// the window colour, with black or white, whichever stands out more; the
// text in the colour that reads well there (ReadableTextColour).
SchemeText HighlightedClues(const SchemeTable& table, Colour textColour);

// menuColoured: whether the scheme colours the menu bar (SchemeColoursMenu).
std::vector<SchemeText> SchemeTexts(const SchemeTable& table, Colour textColour, bool menuColoured);

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SchemeTexts.h"

#include "platform/Contrast.h"

namespace qv {

// Works out which text colour goes on which ground for the program's windows. SchemeTexts pairs
// the named texts with the window, button and menu entries of the scheme, then appends the result
// of HighlightedClues, whose ground is no table entry but is blended by MixColours. The text
// colours all pass through ReadableTextColour, after the ground is settled.
Colour MixColours(Colour a, Colour b, int percentOfB) {
  // Adding 50 before the division rounds to the nearest whole part: 0 and 254 at 40 percent give
  // 10210 / 100 = 102, not 101.
  auto part = [&](int x, int y) { return (x * (100 - percentOfB) + y * percentOfB + 50) / 100; };
  return Rgb(part(RedOf(a), RedOf(b)), part(GreenOf(a), GreenOf(b)), part(BlueOf(a), BlueOf(b)));
}

SchemeText HighlightedClues(const SchemeTable& table, Colour textColour) {
  const Colour window = table[kWindowEntry];
  Colour ground = MixColours(window, table[kHighlightEntry], kHighlightMix);
  if (ContrastRatio(ground, window) < kHighlightContrast) {
    const Colour black = Rgb(0, 0, 0), white = Rgb(255, 255, 255);
    const Colour far = ContrastRatio(window, black) > ContrastRatio(window, white) ? black : white;
    // The blend starts again from the plain window colour, not from the rejected tint: a white
    // window with black gives (255 * 60 + 50) / 100 = 153 per part.
    ground = MixColours(window, far, kHighlightMix);
  }
  return {"highlighted clues", ReadableTextColour(ground, textColour), ground};
}

std::vector<SchemeText> SchemeTexts(const SchemeTable& table, Colour textColour, bool menuColoured) {
  const char* onWindow[] = {
      "main window labels", "status line",          "clue page",         "clue frame caption",
      "solution lists",     "message box text",     "options window",    "colour picker caption",
      "about text",         "print-range window",   "board focus frame",
  };
  const char* onButton[] = {
      "puzzle-size label",   "message box buttons", "input box field",
      "options buttons",     "about label and button", "print-range buttons and field",
      "button focus frames", "puzzle-size label focus frame",
  };
  std::vector<SchemeText> texts;
  auto add = [&](const char* where, Colour ground) {
    texts.push_back({where, ReadableTextColour(ground, textColour), ground});
  };
  for (const char* where : onWindow) add(where, table[kWindowEntry]);
  for (const char* where : onButton) add(where, table[kButtonEntry]);
  if (menuColoured) add("menu bar and menus", table[kMenuEntry]);
  texts.push_back(HighlightedClues(table, textColour));
  return texts;
}

}  // namespace qv

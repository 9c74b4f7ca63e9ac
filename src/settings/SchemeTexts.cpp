#include "settings/SchemeTexts.h"

#include "platform/Contrast.h"

namespace qv {

std::vector<SchemeText> SchemeTexts(const SchemeTable& table, Colour textColour, bool menuColoured) {
  const char* onWindow[] = {
      "main window labels", "status line",          "clue page",         "clue frame caption",
      "solution lists",     "message box text",     "options window",    "colour picker caption",
      "about text",         "print-range window",
  };
  const char* onButton[] = {
      "puzzle-size label",   "message box buttons", "input box field",
      "options buttons",     "about label and button", "print-range buttons and field",
  };
  std::vector<SchemeText> texts;
  auto add = [&](const char* where, Colour ground) {
    texts.push_back({where, ReadableTextColour(ground, textColour), ground});
  };
  for (const char* where : onWindow) add(where, table[kWindowEntry]);
  for (const char* where : onButton) add(where, table[kButtonEntry]);
  if (menuColoured) add("menu bar and menus", table[kMenuEntry]);
  return texts;
}

}  // namespace qv

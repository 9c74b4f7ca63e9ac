// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Menu bar colouring: a window's menu bar and every menu below it on a
// solid background colour, with a text colour that reads on it.

#include "platform/Colour.h"

class QMainWindow;

namespace qv {

// Gives the window's menu bar and all its menus (submenus included, and
// menus added later) the background `colour`.
void SetMenuColour(QMainWindow* window, Colour colour);

}  // namespace qv

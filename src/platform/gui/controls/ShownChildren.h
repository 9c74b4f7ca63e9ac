// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window or container whose assistive-technology children are only the
// child widgets a player can see: not the hidden ones (the unused buttons
// and images of a message box), nor those that lie wholly outside it
// (buttons kept beyond the edge of a window). Qt's own interface lists every
// child widget, hidden or not.
//
//   ExposeShownChildrenOnly(box, QAccessible::Dialog);
//
// Call it before assistive technology first asks for the widget (in its
// constructor, say). The widget keeps `role` and everything else of Qt's
// interface for a widget: its name (a window's title), description, state.

#include <QAccessible>

class QWidget;

namespace qv {

void ExposeShownChildrenOnly(QWidget* w, QAccessible::Role role);

}  // namespace qv

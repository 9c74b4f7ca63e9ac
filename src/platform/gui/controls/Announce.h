// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spoken messages: what a screen reader says when a command's outcome is
// not on the control that has the keyboard focus.
//
//   Announce(this, "Puzzle 8 of 20000, 7 hexagons");
//
// has a screen reader speak the message at once, without moving the focus
// or changing what the reader's focus is on. Use it for the outcome of a
// command: a verification, another puzzle, a new puzzle, a hint, a letter
// put into a cell that does not have the focus. Every call is spoken, the
// same message twice is spoken twice; a message sent while an earlier one
// is still spoken cuts it short, so one command sends one message.
//
// The message goes out as a notification of the window `w` belongs to: a
// child of that window that assistive technology sees as a notification
// named by the last message, which it is told has been shown again (over
// AT-SPI: object:state-changed:showing of a notification, which Orca
// speaks as "notification" and the message, and keeps in its list of
// messages). The notification takes no room on the screen and never the
// focus, and stays named by the last message, so a reader's review can
// read that message again.
//
// Nothing is sent while no assistive technology listens. `w` may be any
// widget of the window, or null for none (nothing is sent).

#include <QString>

class QWidget;

namespace qv {

void Announce(QWidget* w, const QString& message);

// The message last announced in w's window, "" for none (tests).
QString LastAnnouncement(const QWidget* w);

}  // namespace qv

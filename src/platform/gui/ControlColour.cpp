// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/ControlColour.h"

#include <QGuiApplication>
#include <QPalette>

namespace qv {

namespace {

// The palette entry that plays the part of each system colour index.
bool SystemRole(int index, QPalette::ColorGroup& group, QPalette::ColorRole& role) {
  group = QPalette::Active;
  switch (index) {
    case 0x00: role = QPalette::Button; return true;           // scroll bar
    case 0x01: role = QPalette::Window; return true;           // desktop
    case 0x02: role = QPalette::Highlight; return true;        // active caption
    case 0x03: role = QPalette::Mid; return true;              // inactive caption
    case 0x04: role = QPalette::Window; return true;           // menu
    case 0x05: role = QPalette::Base; return true;             // window
    case 0x06: role = QPalette::Shadow; return true;           // window frame
    case 0x07: role = QPalette::WindowText; return true;       // menu text
    case 0x08: role = QPalette::Text; return true;             // window text
    case 0x09: role = QPalette::HighlightedText; return true;  // caption text
    case 0x0A:
    case 0x0B: role = QPalette::Button; return true;           // borders
    case 0x0C: role = QPalette::Dark; return true;             // application workspace
    case 0x0D: role = QPalette::Highlight; return true;
    case 0x0E: role = QPalette::HighlightedText; return true;
    case 0x0F: role = QPalette::Button; return true;           // button face
    case 0x10: role = QPalette::Dark; return true;             // button shadow
    case 0x11: group = QPalette::Disabled; role = QPalette::Text; return true;  // grey text
    case 0x12: role = QPalette::ButtonText; return true;       // button text
    case 0x13: role = QPalette::WindowText; return true;       // inactive caption text
    case 0x14: role = QPalette::Light; return true;            // button highlight
    case 0x15: role = QPalette::Shadow; return true;           // dark shadow
    case 0x16: role = QPalette::Midlight; return true;         // light
    case 0x17: role = QPalette::ToolTipText; return true;
    case 0x18: role = QPalette::ToolTipBase; return true;
    default: return false;
  }
}

}  // namespace

QColor ToQColor(Colour c) {
  if (!IsSystemColour(c)) return QColor(RedOf(c), GreenOf(c), BlueOf(c));
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
  if (!SystemRole(c & 0xFF, group, role)) return QColor(0, 0, 0);
  const QColor sys = QGuiApplication::palette().color(group, role);
  return QColor(sys.red(), sys.green(), sys.blue());
}

Colour FromQColor(const QColor& c) { return Rgb(c.red(), c.green(), c.blue()); }

}  // namespace qv

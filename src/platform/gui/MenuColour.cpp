// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/MenuColour.h"

#include <QMainWindow>
#include <QMenuBar>

#include "platform/gui/ControlColour.h"
#include "platform/gui/ControlPaint.h"

namespace qv {

namespace {

constexpr Colour kMenuText = Rgb(0, 0, 0);
constexpr int kHighlightMix = 25;  // percent of the text colour in the highlight
constexpr int kDisabledMix = 45;   // percent of the text colour in disabled entries

QString Css(const QColor& c) { return c.name(QColor::HexRgb); }

QColor Mix(const QColor& a, const QColor& b, int percentOfB) {
  auto part = [&](int x, int y) { return (x * (100 - percentOfB) + y * percentOfB) / 100; };
  return QColor(part(a.red(), b.red()), part(a.green(), b.green()), part(a.blue(), b.blue()));
}

}  // namespace

void SetMenuColour(QMainWindow* window, Colour colour) {
  if (!window) return;
  const QColor ground = ToQColor(colour);
  const QColor ink = ToQColor(TextColourOn(colour, kMenuText));
  const QColor highlight = Mix(ground, ink, kHighlightMix);
  const QColor highlightInk = ToQColor(TextColourOn(FromQColor(highlight), kMenuText));
  const QColor disabled = Mix(ground, ink, kDisabledMix);
  // A style sheet on the menu bar reaches the menus it owns (they are its
  // children, and their submenus theirs), so they all share the one colour.
  window->menuBar()->setStyleSheet(
      QString("QMenuBar { background-color: %1; color: %2; }"
              "QMenuBar::item { background: transparent; color: %2; padding: 3px 8px; }"
              "QMenuBar::item:selected, QMenuBar::item:pressed { background-color: %3; color: %4; }"
              "QMenu { background-color: %1; color: %2; border: 1px solid %5; }"
              "QMenu::item { padding: 3px 24px 3px 20px; }"
              "QMenu::item:selected { background-color: %3; color: %4; }"
              "QMenu::item:disabled { color: %5; }"
              "QMenu::separator { height: 1px; background: %5; margin: 3px 6px; }")
          .arg(Css(ground), Css(ink), Css(highlight), Css(highlightInk), Css(disabled)));
}

}  // namespace qv

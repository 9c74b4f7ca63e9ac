// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing a menu entry of a main window the way a player does: a click on
// the menu's title in the menu bar, then on the entry in the opened menu.

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "common/ModalAnswer.h"

namespace qvtest {

// The text a menu entry or title shows: its caption without the "&" that
// marks its access key ("&&" shows one "&").
inline QString ShownText(const QString& caption) {
  QString t = caption;
  t.replace("&&", QString(QChar(0xFFFF)));
  t.remove('&');
  t.replace(QChar(0xFFFF), "&");
  return t;
}

inline void ChooseMenuEntry(QMainWindow* window, const char* menuName, const char* entryName) {
  QMenuBar* bar = window->menuBar();
  auto* menu = window->findChild<QMenu*>(menuName);
  auto* entry = window->findChild<QAction*>(entryName);
  ASSERT_NE(menu, nullptr) << menuName;
  ASSERT_NE(entry, nullptr) << entryName;
  MouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
  ASSERT_TRUE(menu->isVisible()) << menuName << " did not open";
  const QPoint at = menu->actionGeometry(entry).center();
  MouseMove(menu, at);
  MouseClick(menu, Qt::LeftButton, {}, at);
}

}  // namespace qvtest

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The box button as assistive technology sees it: a push button named by
// its caption, or by its tool tip when the caption is empty; its press
// action is a left click, its show-menu action (where the button has one)
// a right click. Neither has a key binding: Space, Enter and Shift+F10 are
// every button's keys, not shortcuts of this one. Actions run from the event loop, as a click would, so
// that a command that opens a window does not hold up the caller.

#include <QAccessibleWidget>

namespace qv {

class BoxControl;

class BoxControlAccessible : public QAccessibleWidget {
 public:
  explicit BoxControlAccessible(BoxControl* button);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  QStringList actionNames() const override;
  QString localizedActionDescription(const QString& name) const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString& name) const override;

 private:
  BoxControl* Button() const;
};

// Makes QAccessible use BoxControlAccessible for every box button (once).
void InstallBoxControlAccessibility();

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/controls/BoxControlAccessible.h"

#include <QPointer>
#include <QTimer>

#include "platform/gui/controls/BoxControl.h"

namespace qv {

namespace {

// Presents a box button to assistive technology. The factory answers Qt's request for a BoxControl
// with an adapter that holds no state of its own: name, pressed state and actions are read from
// the button at each query. Press and show-menu requests end in BoxControl::Click, the same path
// the keyboard uses. For other objects the factory returns null, so that Qt looks elsewhere.
QAccessibleInterface* BoxControlFactory(const QString& key, QObject* object) {
  if (key == QLatin1String(BoxControl::staticMetaObject.className()))
    if (auto* b = qobject_cast<BoxControl*>(object)) return new BoxControlAccessible(b);
  return nullptr;
}

}  // namespace

BoxControlAccessible::BoxControlAccessible(BoxControl* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

// The constructor accepts only a BoxControl, so the static cast holds.
BoxControl* BoxControlAccessible::Button() const { return static_cast<BoxControl*>(widget()); }

QString BoxControlAccessible::text(QAccessible::Text t) const {
  const BoxControl* b = Button();
  switch (t) {
    case QAccessible::Name:
      // An explicitly set accessible name wins over the caption, and the caption over the tool
      // tip.
      if (!b->accessibleName().isEmpty()) return b->accessibleName();
      return b->Caption().isEmpty() ? b->ToolTipText() : b->Caption();
    case QAccessible::Description:
      // The tool tip, unless it is the name already.
      if (!b->accessibleDescription().isEmpty()) return b->accessibleDescription();
      return b->Caption().isEmpty() ? QString() : b->ToolTipText();
    default:
      return QAccessibleWidget::text(t);
  }
}

QAccessible::State BoxControlAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  // The pressed look doubles as the state, so mouse and keyboard presses are both reported.
  s.pressed = Button()->BorderStyle() == 1;
  return s;
}

QStringList BoxControlAccessible::actionNames() const {
  QStringList names{pressAction()};
  if (Button()->RightClickAction()) names << showMenuAction();
  names << QAccessibleWidget::actionNames();  // set focus
  return names;
}

QString BoxControlAccessible::localizedActionDescription(const QString& name) const {
  if (name == pressAction()) return QStringLiteral("Click");
  if (name == showMenuAction()) return QStringLiteral("Right-click");
  return QAccessibleWidget::localizedActionDescription(name);
}

void BoxControlAccessible::doAction(const QString& name) {
  BoxControl* b = Button();
  if (!b->isEnabled()) return;
  int button = 0;
  if (name == pressAction()) button = 1;
  // Without a right-click action button stays 0 and the request goes to the base class.
  if (name == showMenuAction() && b->RightClickAction()) button = 2;
  if (button == 0) {
    QAccessibleWidget::doAction(name);
    return;
  }
  QPointer<BoxControl> target(b);
  // Click runs MouseDown handlers, which may open a modal window or delete the button. Deferring
  // it to the event loop lets this call return first; Click checks again that the button is
  // enabled.
  QTimer::singleShot(0, b, [target, button] {
    if (target) target->Click(button);
  });
}

QStringList BoxControlAccessible::keyBindingsForAction(const QString& name) const {
  // Space, Enter and Shift+F10 work on every button: no shortcut of the
  // button's own, so none that a screen reader would speak as one.
  if (name == pressAction() || name == showMenuAction()) return {};
  return QAccessibleWidget::keyBindingsForAction(name);
}

void InstallBoxControlAccessibility() {
  // Each BoxControl constructor calls this; the static makes sure the factory is installed once.
  static const bool installed = [] {
    QAccessible::installFactory(&BoxControlFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace qv

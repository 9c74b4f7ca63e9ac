// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/controls/ShownChildren.h"

#include <QAccessibleWidget>
#include <QMenu>
#include <QVariant>
#include <QWidget>

namespace qv {

namespace {

// The role the widget keeps, as a dynamic property (its presence marks it).
constexpr const char* kRoleProperty = "qvShownChildrenRole";

// The child list is worked out afresh on every call, so count, index and lookup follow widgets as
// they are shown, hidden or moved. An index is good only until the next such change.
class ShownChildrenAccessible : public QAccessibleWidget {
 public:
  ShownChildrenAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

  int childCount() const override { return static_cast<int>(Shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> shown = Shown();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown[index]) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // The cast below is unchecked, so the object must first prove to be a widget. A widget that
    // Shown leaves out also gives -1.
    if (!child || !child->object() || !child->object()->isWidgetType()) return -1;
    return static_cast<int>(Shown().indexOf(static_cast<QWidget*>(child->object())));
  }

 private:
  QList<QWidget*> Shown() const {
    QList<QWidget*> shown;
    const QWidget* w = widget();
    if (!w) return shown;
    for (QObject* o : w->children()) {
      auto* c = qobject_cast<QWidget*>(o);
      // Unlike !isVisible, isHidden does not rule out a child merely because its container is not
      // visible yet.
      if (!c || c->isWindow() || c->isHidden() || qobject_cast<QMenu*>(c)) continue;
      // A zero-sized child (a notification) stands where it is; one with a
      // size must overlap the container to be seen.
      if (!c->geometry().isEmpty() && !w->rect().intersects(c->geometry())) continue;
      shown << c;
    }
    return shown;
  }
};

QAccessibleInterface* ShownChildrenFactory(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  const QVariant role = object->property(kRoleProperty);
  // Null lets Qt go on to its other factories, so widgets without the property keep their usual
  // interface.
  if (!role.isValid()) return nullptr;
  return new ShownChildrenAccessible(static_cast<QWidget*>(object), static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void ExposeShownChildrenOnly(QWidget* w, QAccessible::Role role) {
  // The static makes the factory go in once, however many widgets are marked; `w` must not be
  // null.
  static const bool installed = [] {
    QAccessible::installFactory(&ShownChildrenFactory);
    return true;
  }();
  (void)installed;
  w->setProperty(kRoleProperty, static_cast<int>(role));
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Assistive technology inside a widget test.
//
// The offscreen platform has no screen reader to switch QAccessible on, so
// AccessibilityOn switches it on through the platform's accessibility, as
// a screen reader's bridge would, and records every accessibility event the
// program sends while it lives (QAccessible::installUpdateHandler):
//
//   qvtest::AccessibilityOn access;
//   ... act ...
//   EXPECT_TRUE(access.Saw(QAccessible::Focus, canvas, 3));

#include <gtest/gtest.h>

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <vector>

namespace qvtest {

struct SeenEvent {
  QAccessible::Event type;
  QPointer<QObject> object;
  int child = -1;
  QString name;   // the name of what the event is about, when it was sent
  QString value;  // the new value of a value change
};

class AccessibilityOn {
 public:
  AccessibilityOn() {
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (platform) platform->setActive(true);
    Current() = this;
    previous_ = QAccessible::installUpdateHandler(&Record);
  }
  ~AccessibilityOn() {
    QAccessible::installUpdateHandler(previous_);
    Current() = nullptr;
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (platform) platform->setActive(false);
  }
  AccessibilityOn(const AccessibilityOn&) = delete;
  AccessibilityOn& operator=(const AccessibilityOn&) = delete;

  bool Active() const { return QAccessible::isActive(); }
  const std::vector<SeenEvent>& Events() const { return events_; }
  void Clear() { events_.clear(); }

  // Whether an event of that type about that object (and child, unless -1
  // is asked for: any) was sent.
  bool Saw(QAccessible::Event type, const QObject* object, int child = -1) const {
    for (const SeenEvent& e : events_)
      if (e.type == type && e.object == object && (child < 0 || e.child == child)) return true;
    return false;
  }
  // The last event of that type about the object, nullptr for none.
  const SeenEvent* Last(QAccessible::Event type, const QObject* object) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
      if (it->type == type && it->object == object) return &*it;
    return nullptr;
  }

 private:
  static AccessibilityOn*& Current() {
    static AccessibilityOn* current = nullptr;
    return current;
  }
  static void Record(QAccessibleEvent* event) {
    AccessibilityOn* self = Current();
    if (!self) return;
    SeenEvent seen{event->type(), event->object(), event->child(), {}, {}};
    if (QAccessibleInterface* iface = event->accessibleInterface()) seen.name = iface->text(QAccessible::Name);
    if (event->type() == QAccessible::ValueChanged)
      seen.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    self->events_.push_back(seen);
  }

  QAccessible::UpdateHandler previous_ = nullptr;
  std::vector<SeenEvent> events_;
};

}  // namespace qvtest

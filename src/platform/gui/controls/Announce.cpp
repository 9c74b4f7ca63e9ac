// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/controls/Announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace qv {

namespace {

// Speaks messages through one empty child widget per window, found again by this object name. The
// first message creates the widget; later ones rename it and report it as shown. The factory knows
// it by the same name and gives it the notification role, and LastAnnouncement reads its
// accessible name back.
constexpr const char* kAnnouncerName = "qv_announcer";

// The notification: named by the last message, never focused.
class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Notification) {}

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = false;
    return s;
  }
  QStringList actionNames() const override { return {}; }
};

QAccessibleInterface* AnnouncerFactory(const QString& key, QObject* object) {
  // Subclasses without an interface of their own can also arrive under the key QWidget, so the
  // object name decides.
  if (key == QLatin1String("QWidget") && object->isWidgetType() &&
      object->objectName() == QLatin1String(kAnnouncerName))
    return new AnnouncerAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

QWidget* FindAnnouncer(const QWidget* w) {
  if (!w) return nullptr;
  // Direct children only: a dialog owned by this window may have an announcer of its own deeper in
  // the tree.
  return w->window()->findChild<QWidget*>(kAnnouncerName, Qt::FindDirectChildrenOnly);
}

// Shown at once with the message: showing it tells assistive technology.
QWidget* MakeAnnouncer(QWidget* window, const QString& message) {
  static const bool installed = [] {
    QAccessible::installFactory(&AnnouncerFactory);
    return true;
  }();
  (void)installed;
  auto* a = new QWidget(window);
  // Set before the accessible name, since a name change can make Qt create and cache the
  // interface, and the factory must recognise the widget by then.
  a->setObjectName(kAnnouncerName);
  a->setFocusPolicy(Qt::NoFocus);
  a->setAttribute(Qt::WA_TransparentForMouseEvents);
  a->setGeometry(0, 0, 0, 0);
  a->setAccessibleName(message);
  a->show();
  return a;
}

}  // namespace

void Announce(QWidget* w, const QString& message) {
  if (!w || message.isEmpty() || !QAccessible::isActive()) return;
  QWidget* announcer = FindAnnouncer(w);
  if (!announcer) {
    MakeAnnouncer(w->window(), message);
    return;
  }
  announcer->setAccessibleName(message);
  // The widget is already visible and sends no show event itself, so one is sent by hand, after
  // the new name is in place.
  QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

QString LastAnnouncement(const QWidget* w) {
  const QWidget* announcer = FindAnnouncer(w);
  return announcer ? announcer->accessibleName() : QString();
}

}  // namespace qv

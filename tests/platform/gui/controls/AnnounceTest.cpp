// SPDX-License-Identifier: GPL-3.0-or-later
// Spoken messages and the windows that show assistive technology only what
// a player can see.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "common/Accessibility.h"
#include "platform/gui/controls/Announce.h"
#include "platform/gui/controls/ShownChildren.h"

namespace {

struct Window {
  Window() {
    top.resize(200, 100);
    button = new QPushButton("Go", &top);
    button->setGeometry(10, 10, 60, 30);
    top.show();
  }
  QWidget top;
  QPushButton* button = nullptr;
};

// Each message goes out as a notification shown again, named by it, from
// the window of the widget it is announced for; the same message twice is
// told twice; the focus stays where it is.
TEST(Announce, EveryMessageIsANotificationShownAgain) {
  Window w;
  w.top.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.top));
  w.button->setFocus();
  ASSERT_TRUE(w.button->hasFocus());
  qvtest::AccessibilityOn access;
  ASSERT_TRUE(access.Active());
  std::vector<QString> told;
  for (const QString& m : {QString("Puzzle 8 of 20000, 7 hexagons"), QString("Not done yet"), QString("Not done yet")}) {
    access.Clear();
    qv::Announce(w.button, m);
    int shown = 0;
    for (const qvtest::SeenEvent& e : access.Events()) {
      if (e.type != QAccessible::ObjectShow) continue;
      ++shown;
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(e.object);
      ASSERT_NE(iface, nullptr);
      EXPECT_EQ(iface->role(), QAccessible::Notification);
      EXPECT_FALSE(iface->state().focusable);
      EXPECT_EQ(iface->parent(), QAccessible::queryAccessibleInterface(&w.top));
      told.push_back(e.name);
    }
    EXPECT_EQ(shown, 1) << m.toStdString();
  }
  EXPECT_EQ(told, (std::vector<QString>{"Puzzle 8 of 20000, 7 hexagons", "Not done yet", "Not done yet"}));
  EXPECT_EQ(qv::LastAnnouncement(&w.top), "Not done yet");
  EXPECT_TRUE(w.button->hasFocus());
  // It takes no room and is never reached by Tab.
  auto* announcer = w.top.findChild<QWidget*>("qv_announcer");
  ASSERT_NE(announcer, nullptr);
  EXPECT_TRUE(announcer->size().isEmpty());
  EXPECT_EQ(announcer->focusPolicy(), Qt::NoFocus);
  qv::Announce(nullptr, "nowhere");  // nothing, and no crash
  qv::Announce(w.button, "");
  EXPECT_EQ(qv::LastAnnouncement(&w.top), "Not done yet");
}

TEST(Announce, NothingWhileNoAssistiveTechnologyListens) {
  Window w;
  ASSERT_FALSE(QAccessible::isActive());
  qv::Announce(w.button, "unheard");
  EXPECT_EQ(qv::LastAnnouncement(&w.top), "");
}

// Hidden children and those wholly outside their container are not there.
TEST(ShownChildren, OnlyTheChildrenAPlayerCanSee) {
  QWidget box;
  box.resize(200, 100);
  qv::ExposeShownChildrenOnly(&box, QAccessible::Dialog);
  auto* shown = new QLabel("Shown", &box);
  shown->setGeometry(10, 10, 80, 20);
  auto* hidden = new QLabel("Hidden", &box);
  hidden->setGeometry(10, 40, 80, 20);
  hidden->hide();
  auto* beyond = new QPushButton("Beyond", &box);
  beyond->setGeometry(260, 10, 60, 30);  // past the right edge
  box.show();
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&box);
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Dialog);
  ASSERT_EQ(iface->childCount(), 1);
  EXPECT_EQ(iface->child(0)->text(QAccessible::Name), "Shown");
  EXPECT_EQ(iface->indexOfChild(iface->child(0)), 0);
  EXPECT_EQ(iface->indexOfChild(QAccessible::queryAccessibleInterface(hidden)), -1);
  hidden->show();
  EXPECT_EQ(iface->childCount(), 2) << "shown again, there again";
  beyond->move(100, 10);
  EXPECT_EQ(iface->childCount(), 3);
}

}  // namespace

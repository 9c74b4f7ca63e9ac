// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace qv {

namespace {

// Works on Qt's stack of override cursors: each BusyCursor object pushes one entry, while
// SetBusyPointer pushes only when the top is not already busy and pops until it is not. This test
// sees the top entry alone.
bool BusyShowing() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr && cursor->shape() == Qt::BusyCursor;
}

}  // namespace

BusyCursor::BusyCursor() {
  if (qGuiApp != nullptr) QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

BusyCursor::~BusyCursor() {
  // SetBusyPointer(false) may already have taken it away.
  if (qGuiApp != nullptr && BusyShowing()) QGuiApplication::restoreOverrideCursor();
}

void SetBusyPointer(bool busy) {
  if (qGuiApp == nullptr) return;
  if (busy) {
    if (!BusyShowing()) QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    return;
  }
  while (BusyShowing()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace qv

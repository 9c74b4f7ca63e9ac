// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EventYield.h"

#include <QCoreApplication>

namespace qv {

// Spaces out event processing by a steady clock, measuring the interval from the end of the last
// processing, so slow event handlers do not make the next call yield at once.
EventYield::EventYield(std::chrono::milliseconds interval)
    : interval_(interval), last_(std::chrono::steady_clock::now()) {}

void EventYield::operator()() {
  auto now = std::chrono::steady_clock::now();
  if (now - last_ < interval_) return;
  Now();
}

void EventYield::Now() {
  // Without an application object only the time is restamped.
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
  last_ = std::chrono::steady_clock::now();
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Throttled yield to the event loop.
//
// Long loops call it at every yield point; it processes pending events at
// most once per interval (about 15 ms), so the window keeps painting while
// the yield itself costs next to nothing.

#include <chrono>

namespace qv {

class EventYield {
 public:
  explicit EventYield(std::chrono::milliseconds interval = std::chrono::milliseconds(15));
  // Processes pending events when the interval has passed since the last time.
  void operator()();
  // Processes pending events now.
  void Now();

 private:
  std::chrono::steady_clock::duration interval_;
  std::chrono::steady_clock::time_point last_;
};

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The busy mouse pointer.

namespace qv {

// Shows the busy pointer for its lifetime.
class BusyCursor {
 public:
  BusyCursor();
  ~BusyCursor();
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

// Switches the busy pointer on or off across handlers. On does nothing when
// the busy pointer is already showing; off takes every busy pointer away,
// so that the normal pointer shows.
void SetBusyPointer(bool busy);

}  // namespace qv

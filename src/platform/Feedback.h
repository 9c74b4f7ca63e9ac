// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long operations report progress and let the window breathe.
//
// Logic that runs for a while (reading word lists, generating puzzles,
// shuffling files) takes a Feedback and calls Yield at its yield points and
// Status when its progress text changes. The main window implements it with
// the status line and the throttled event-loop yield; tests and the command
// line tool use the silent default or their own.

#include <string>

namespace qv {

class Feedback {
 public:
  virtual ~Feedback() = default;
  virtual void Status(const std::string& /*text*/) {}
  virtual void Yield() {}
  // Polled between units of work; true asks the operation to stop early.
  virtual bool CancelRequested() { return false; }
};

}  // namespace qv

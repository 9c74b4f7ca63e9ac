// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points the printing system at a print scheduler that is not there, so a
// test sees no installed printer whatever the machine has (and never sends
// anything to a real one). Call it before the first printer is made.

#include <QtGlobal>

namespace qvtest {

inline void HideInstalledPrinters() { qputenv("CUPS_SERVER", "/nonexistent/qvtest-no-scheduler.sock"); }

}  // namespace qvtest

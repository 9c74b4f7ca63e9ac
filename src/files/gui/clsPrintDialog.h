// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's printer dialog, preset to the program's printer.
//
// ShowPrinter shows the dialog; when the player chooses, the chosen printer
// becomes the program's printer with the copies, orientation, duplex mode
// and paper chosen (a printer that cannot take one of them keeps its own
// value), and the chosen device name comes back in capitals. Cancelling
// changes nothing and gives "". The paper is the one the player picked in
// the dialog's properties; without that, the same printer keeps the paper
// it had, and another one takes its own default paper (or the locale's).
//
// The class also keeps, between uses, the dialog's option flags and the
// page numbers it is shown with. The flags word holds the dialog's option
// bits: they are offered on top of the standard ones, and what the dialog
// reports when it closes is kept. The program itself leaves the page
// numbers at 0, which shows the dialog without a page range.

#include <QPageSize>
#include <QString>
#include <cstdint>
#include <functional>
#include <string>

#include "files/PrintPageNumbers.h"

class QPrinter;

namespace qv {

class clsPrintDialog {
 public:
  // programPrinter gives the program's printer; it is asked for when the
  // dialog is shown, so the printer can be made on first use.
  explicit clsPrintDialog(std::function<QPrinter&()> programPrinter);

  std::string ShowPrinter();
  // How often the player has chosen in the dialog so far: a caller can
  // tell whether the printer (and the file it prints to) was chosen anew.
  int Choices() const { return choices_; }

  uint32_t Flags() const { return flags_; }
  void SetFlags(uint32_t flags) { flags_ = flags; }

  int16_t min() const { return pages_.min(); }
  int16_t max() const { return pages_.max(); }
  int16_t FromPage() const { return pages_.FromPage(); }
  int16_t ToPage() const { return pages_.ToPage(); }
  void SetMin(int value) { pages_.SetMin(value); }
  void SetMax(int value) { pages_.SetMax(value); }
  void SetFromPage(int value) { pages_.SetFromPage(value); }
  void SetToPage(int value) { pages_.SetToPage(value); }

 private:
  std::function<QPrinter&()> programPrinter_;
  uint32_t flags_ = 0;
  PrintPageNumbers pages_;
  int choices_ = 0;
};

// A device name as ShowPrinter gives it: up to its first NUL, in capitals.
std::string DeviceNameInCapitals(const QString& name);

// Makes the first installed printer (in the system's order) whose device
// name, in capitals, contains `name` the printer's device. False when none
// does.
bool SelectInstalledPrinter(QPrinter& printer, const std::string& name);

// Gives the printer the copies, orientation and duplex mode of `chosen`;
// a value the printer does not support is left as the printer had it.
void TakeJobSettings(QPrinter& printer, const QPrinter& chosen);

// The paper after the dialog: the dialog's when the player picked it in the
// properties; else the paper the program's printer had, when the same
// printer was chosen, or the chosen printer's default.
QPageSize PaperAfterDialog(bool pickedInProperties, bool samePrinter, const QPageSize& before,
                           const QPageSize& inDialog, const QPageSize& chosenDefault);

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window keeps for printing and the clipboard: the program's
// printer, the printer dialog, the print window and the off-screen picture.

#include <memory>
#include <string>

#include "platform/gui/PdfOutput.h"

class QPrinter;

namespace qv {

class clsPrintDialog;
class PainterSurface;
class PrntForm;

// Where one printout goes: a PDF file ("" for a printer), and whether that
// file was named for this printout only.
struct PrintTarget {
  std::string pdfFile;
  bool forThisJob = false;
};

// How the file of a printout to a PDF file is settled: chosen in the
// printer dialog for this printout, or else asked afresh (askEachTime) or
// only confirmed when it exists.
struct PrintFileChoice {
  bool chosenNow = false;
  bool askEachTime = true;
};

struct Form1Printing {
  Form1Printing();
  ~Form1Printing();

  // The program's printer, made on first use (the system's default printer,
  // or a PDF file when none is installed).
  std::unique_ptr<QPrinter> printer;
  // PrintDialog: lives from start-up to shutdown.
  std::unique_ptr<clsPrintDialog> PrintDialog;
  // The print window, made on first use; made anew after its close box.
  std::unique_ptr<PrntForm> form;
  // The off-screen canvas of the clipboard copies.
  std::unique_ptr<PainterSurface> Picture2;
  // The PDF file of a printout without a printer, while it is printed.
  PdfOutput pdf;
};

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gui/Printers.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace qv {

// Wraps Qt's printer queries and PDF settings, passing text as UTF-8 std::string; no state is kept
// here, it all lives in the QPrinter.
std::vector<std::string> InstalledPrinters() {
  std::vector<std::string> names;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
  return names;
}

std::string PrinterDeviceName(const QPrinter& printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat) return kPdfFileDevice;
  return printer.printerName().toStdString();
}

bool NeedsPdfFileName(const QPrinter& printer) {
  return printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty();
}

void UsePdfFile(QPrinter& printer, const std::string& path) {
  // Set explicitly, so that a path without a .pdf suffix still gives a PDF.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(path));
}

}  // namespace qv

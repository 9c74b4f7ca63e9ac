// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/gui/clsPrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/gui/Printers.h"

namespace qv {

namespace {

// Offered whatever the flags word holds: printing to a PDF file (the way
// to print without a printer), collated copies and the paper size.
constexpr QAbstractPrintDialog::PrintDialogOptions kStandardOptions =
    QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
    QAbstractPrintDialog::PrintShowPageSize;

bool PrintsToFile(const QPrinter& printer) { return printer.outputFormat() == QPrinter::PdfFormat; }

// A scratch printer for the dialog, preset to the program's printer.
void Preset(QPrinter& dialogPrinter, const QPrinter& program) {
  if (PrintsToFile(program)) {
    dialogPrinter.setOutputFormat(QPrinter::PdfFormat);
    dialogPrinter.setOutputFileName(program.outputFileName());
  } else {
    dialogPrinter.setPrinterName(program.printerName());
  }
  dialogPrinter.setPageOrientation(program.pageLayout().orientation());
  dialogPrinter.setDuplex(program.duplex());
  dialogPrinter.setCopyCount(program.copyCount());
}

}  // namespace

clsPrintDialog::clsPrintDialog(std::function<QPrinter&()> programPrinter)
    : programPrinter_(std::move(programPrinter)) {}

std::string DeviceNameInCapitals(const QString& name) {
  const qsizetype nul = name.indexOf(QChar(0));
  return (nul < 0 ? name : name.left(nul)).toUpper().toStdString();
}

bool SelectInstalledPrinter(QPrinter& printer, const std::string& name) {
  for (const std::string& installed : InstalledPrinters()) {
    if (DeviceNameInCapitals(QString::fromStdString(installed)).find(name) == std::string::npos)
      continue;
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(QString::fromStdString(installed));
    return true;
  }
  return false;
}

void TakeJobSettings(QPrinter& printer, const QPrinter& chosen) {
  const QPrinterInfo info(printer);
  if (printer.supportsMultipleCopies() || chosen.copyCount() == 1 || PrintsToFile(printer))
    printer.setCopyCount(chosen.copyCount());
  const QList<QPrinter::DuplexMode> duplexModes = info.supportedDuplexModes();
  if (PrintsToFile(printer) || duplexModes.contains(chosen.duplex())) printer.setDuplex(chosen.duplex());
  const QPageLayout::Orientation before = printer.pageLayout().orientation();
  if (!printer.setPageOrientation(chosen.pageLayout().orientation())) printer.setPageOrientation(before);
}

std::string clsPrintDialog::ShowPrinter() {
  QPrinter& program = programPrinter_();
  QPrinter chosen(QPrinter::HighResolution);
  Preset(chosen, program);

  QPrintDialog dialog(&chosen, nullptr);
  dialog.setOptions(kStandardOptions | QAbstractPrintDialog::PrintDialogOptions(flags_));
  if (pages_.max() > 0) {
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(std::max<int>(pages_.min(), 1), pages_.max());
    if (pages_.FromPage() > 0) dialog.setFromTo(pages_.FromPage(), pages_.ToPage());
  }
  if (dialog.exec() != QDialog::Accepted) return {};

  flags_ = static_cast<uint32_t>(dialog.options().toInt());
  pages_.SetFromPage(dialog.fromPage());
  pages_.SetToPage(dialog.toPage());

  const std::string name = DeviceNameInCapitals(QString::fromStdString(PrinterDeviceName(chosen)));
  if (PrintsToFile(chosen)) {
    UsePdfFile(program, chosen.outputFileName().toStdString());
  } else if (name != DeviceNameInCapitals(QString::fromStdString(PrinterDeviceName(program)))) {
    SelectInstalledPrinter(program, name);
  }
  TakeJobSettings(program, chosen);
  return name;
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/gui/clsPrintDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/gui/Paper.h"
#include "platform/gui/Printers.h"

namespace qv {

namespace {

// Offered whatever the flags word holds: printing to a PDF file (the way
// to print without a printer), collated copies and the paper size.
constexpr QAbstractPrintDialog::PrintDialogOptions kStandardOptions =
    QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
    QAbstractPrintDialog::PrintShowPageSize;

// Decided by the output format, so the device name plays no part.
bool PrintsToFile(const QPrinter& printer) { return printer.outputFormat() == QPrinter::PdfFormat; }

// A scratch printer for the dialog, preset to the program's printer.
void Preset(QPrinter& dialogPrinter, const QPrinter& program) {
  if (PrintsToFile(program)) {
    dialogPrinter.setOutputFormat(QPrinter::PdfFormat);
    dialogPrinter.setOutputFileName(program.outputFileName());
  } else {
    dialogPrinter.setPrinterName(program.printerName());
  }
  // Set once the device or file is chosen, so that the layout, duplex mode and copies go to the
  // printer that has to take them.
  dialogPrinter.setPageLayout(program.pageLayout());
  dialogPrinter.setDuplex(program.duplex());
  dialogPrinter.setCopyCount(program.copyCount());
}

// The printer's properties within the dialog (paper, margins), a window of
// the dialog's own, watched as it is shown: it opens on the paper the
// program's printer has (the toolkit would show the printer's default),
// and whether the player accepts it is noted.
class PropertiesWatch : public QObject {
 public:
  PropertiesWatch(QDialog& dialog, const QString& programDevice, const QPageSize& paper)
      : dialog_(dialog), programDevice_(programDevice), paper_(paper) {
    // The filter sits on the application because the properties window is made inside the print
    // dialog, where there is no pointer to it beforehand.
    qApp->installEventFilter(this);
  }
  ~PropertiesWatch() override { qApp->removeEventFilter(this); }
  bool Accepted() const { return accepted_; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Each path returns false: the filter only observes and never holds an event back.
    if (event->type() != QEvent::Show || watched == &dialog_) return false;
    auto* shown = qobject_cast<QDialog*>(watched);
    // The mark lets a window through once. Shown again, it keeps the paper the player has since
    // picked and is not connected a second time.
    if (!shown || !OwnedByDialog(shown) || watched->property(kWatched).toBool()) return false;
    watched->setProperty(kWatched, true);
    connect(shown, &QDialog::accepted, this, [this] { accepted_ = true; });
    // Only for the program's own printer: another one opens on its own paper.
    const auto* printers = dialog_.findChild<QComboBox*>("printers");
    auto* sizes = shown->findChild<QComboBox*>("pageSizeCombo");
    // Both boxes are looked up by the toolkit's object names; if either is not found the paper is
    // not preset, but acceptance is still noted.
    if (printers && sizes && printers->currentText() == programDevice_) {
      for (int i = 0; i < sizes->count(); ++i) {
        const QVariant item = sizes->itemData(i);
        // Compares the sizes and ignores their names, so the same paper under another name is
        // found too.
        if (item.canConvert<QPageSize>() && item.value<QPageSize>().isEquivalentTo(paper_)) {
          sizes->setCurrentIndex(i);
          break;
        }
      }
    }
    return false;
  }

 private:
  static constexpr const char* kWatched = "qvPropertiesWatched";
  // A window of the dialog's own (a window of its own, so not one that
  // QWidget::isAncestorOf would count).
  bool OwnedByDialog(const QObject* o) const {
    // The walk starts at the object itself, so the print dialog would count as its own;
    // eventFilter rules it out beforehand.
    for (; o; o = o->parent())
      if (o == &dialog_) return true;
    return false;
  }
  QDialog& dialog_;
  QString programDevice_;
  QPageSize paper_;
  bool accepted_ = false;
};

}  // namespace

// Example: the program had A4 and the player picks another printer whose default is Letter.
// Without the properties the result is Letter, and with A5 accepted there it is A5. Had the same
// printer been chosen, untouched properties would give A4.
QPageSize PaperAfterDialog(bool pickedInProperties, bool samePrinter, const QPageSize& before,
                           const QPageSize& inDialog, const QPageSize& chosenDefault) {
  if (pickedInProperties) return inDialog;
  return samePrinter ? before : chosenDefault;
}

clsPrintDialog::clsPrintDialog(std::function<QPrinter&()> programPrinter)
    : programPrinter_(std::move(programPrinter)) {}

std::string DeviceNameInCapitals(const QString& name) {
  const qsizetype nul = name.indexOf(QChar(0));
  return (nul < 0 ? name : name.left(nul)).toUpper().toStdString();
}

// `name` must already be in capitals, since only the installed names are converted here. An empty
// name matches the first printer listed.
bool SelectInstalledPrinter(QPrinter& printer, const std::string& name) {
  for (const std::string& installed : InstalledPrinters()) {
    if (DeviceNameInCapitals(QString::fromStdString(installed)).find(name) == std::string::npos)
      continue;
    // The program may have been printing to a PDF file, so it is put back to native output before
    // the device is named.
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(QString::fromStdString(installed));
    return true;
  }
  return false;
}

// The device must be settled before this call, because the supported values are asked of `printer`
// and not of `chosen`.
void TakeJobSettings(QPrinter& printer, const QPrinter& chosen) {
  const QPrinterInfo info(printer);
  // A single copy is taken whatever the printer supports, and a PDF file needs no support from a
  // device.
  if (printer.supportsMultipleCopies() || chosen.copyCount() == 1 || PrintsToFile(printer))
    printer.setCopyCount(chosen.copyCount());
  const QList<QPrinter::DuplexMode> duplexModes = info.supportedDuplexModes();
  if (PrintsToFile(printer) || duplexModes.contains(chosen.duplex())) printer.setDuplex(chosen.duplex());
  const QPageLayout::Orientation before = printer.pageLayout().orientation();
  if (!printer.setPageOrientation(chosen.pageLayout().orientation())) printer.setPageOrientation(before);
}

// The dialog works on a scratch printer, so cancelling leaves the program's printer untouched.
// After acceptance the order matters: first the device, then the paper, then the job settings, as
// each is checked against the device now in use.
std::string clsPrintDialog::ShowPrinter() {
  QPrinter& program = programPrinter_();
  QPrinter chosen(QPrinter::HighResolution);
  Preset(chosen, program);

  QPrintDialog dialog(&chosen, nullptr);
  dialog.setOptions(kStandardOptions | QAbstractPrintDialog::PrintDialogOptions(flags_));
  if (pages_.max() > 0) {
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    // Pages count from 1: a minimum of 0 with a maximum of 12 offers 1 to 12.
    dialog.setMinMax(std::max<int>(pages_.min(), 1), pages_.max());
    if (pages_.FromPage() > 0) dialog.setFromTo(pages_.FromPage(), pages_.ToPage());
  }
  bool propertiesAccepted = false;
  {
    PropertiesWatch watch(dialog, QString::fromStdString(PrinterDeviceName(program)),
                          program.pageLayout().pageSize());
    // Leaving the block, by cancelling or not, removes the application-wide filter.
    if (dialog.exec() != QDialog::Accepted) return {};
    propertiesAccepted = watch.Accepted();
  }
  // Counted for each acceptance, even when the same printer is picked again.
  ++choices_;

  flags_ = static_cast<uint32_t>(dialog.options().toInt());
  pages_.SetFromPage(dialog.fromPage());
  pages_.SetToPage(dialog.toPage());

  const std::string name = DeviceNameInCapitals(QString::fromStdString(PrinterDeviceName(chosen)));
  // This comparison and the old layout have to be taken before the program's printer is switched
  // below.
  const bool samePrinter = name == DeviceNameInCapitals(QString::fromStdString(PrinterDeviceName(program)));
  const QPageLayout before = program.pageLayout();
  if (PrintsToFile(chosen)) {
    UsePdfFile(program, chosen.outputFileName().toStdString());
  } else if (!samePrinter) {
    SelectInstalledPrinter(program, name);
  }
  // DefaultPaper is asked after the switch, so it answers for the newly chosen printer.
  const QPageSize paper = PaperAfterDialog(propertiesAccepted, samePrinter, before.pageSize(),
                                           chosen.pageLayout().pageSize(), DefaultPaper(program));
  if (propertiesAccepted) {
    // The properties also set margins, so the whole layout is tried first; if it is refused, the
    // paper alone is set.
    if (!program.setPageLayout(chosen.pageLayout())) UsePaper(program, paper);
  } else {
    UsePaper(program, paper);
    // The margins follow the paper they are measured on. Another printer does not take over the
    // old one's.
    if (samePrinter) program.setPageMargins(before.margins(), before.units());
  }
  TakeJobSettings(program, chosen);
  return name;
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
// The printer dialog class: preset to the program's printer, what it hands
// back, and what it gives the program's printer, its paper among it.
#include "files/gui/clsPrintDialog.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

#include "common/ModalAnswer.h"
#include "common/NoPrinters.h"
#include "common/TestFiles.h"
#include "platform/gui/Paper.h"
#include "platform/gui/Printers.h"

namespace {

using qvtest::Click;
using qvtest::ModalAnswer;

// Shows the printer dialog over a PDF printer and compares what it returns, and what it writes to
// that printer, with the settings before. SetUp gives the printer three copies and landscape,
// neither of them a QPrinter default, so a setting lost on the way shows up. Show queues the
// scripted steps, runs the dialog and passes on the chosen printer's name, which is empty after a
// cancel. The tests without a fixture check the rules for paper and device names directly, with no
// dialog open.
class ClsPrintDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { qvtest::HideInstalledPrinters(); }
  void SetUp() override {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    qv::UsePdfFile(*printer, pdf);
    printer->setCopyCount(3);
    printer->setPageOrientation(QPageLayout::Landscape);
  }

  std::string Show(std::vector<ModalAnswer::Step> steps) {
    // The steps are queued first because ShowPrinter returns only after the dialog has closed.
    ModalAnswer answer(std::move(steps));
    const std::string chosen = dialog.ShowPrinter();
    EXPECT_TRUE(answer.Done());
    return chosen;
  }

  qvtest::TempDir dir;
  std::string pdf = dir.File("chosen.pdf");
  std::unique_ptr<QPrinter> printer;
  // The function is called when the dialog needs the printer, so it may be set up here before
  // SetUp has created one.
  qv::clsPrintDialog dialog{[this]() -> QPrinter& { return *printer; }};
};

TEST_F(ClsPrintDialogTest, CancelChangesNothing) {
  EXPECT_EQ(Show({Click("Cancel")}), "");
  EXPECT_EQ(printer->outputFileName().toStdString(), pdf);
  EXPECT_EQ(printer->copyCount(), 3);
  EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
  // The flags start at zero and a cancelled dialog leaves them so; an accepted one stores its
  // options there.
  EXPECT_EQ(dialog.Flags(), 0u);
}

TEST_F(ClsPrintDialogTest, PresetToTheProgramsPrinterAndKeepsItsSettings) {
  QString shownPrinter, shownFile;
  int shownCopies = 0;
  const std::string chosen = Show({[&](QWidget* modal) {
    // These object names belong to Qt's own print dialog, so the lookups depend on how Qt builds
    // it. The values are copied out while the dialog is still open.
    shownPrinter = modal->findChild<QComboBox*>("printers")->currentText();
    shownFile = modal->findChild<QLineEdit*>("filename")->text();
    shownCopies = modal->findChild<QSpinBox*>("copies")->value();
    qvtest::ClickCaption(modal, "Print");
  }});
  EXPECT_EQ(shownPrinter, "Print to File (PDF)");
  EXPECT_EQ(shownFile.toStdString(), pdf);
  EXPECT_EQ(shownCopies, 3);
  // The name is returned in capitals, although the dialog lists it as "Print to File (PDF)".
  EXPECT_EQ(chosen, "PRINT TO FILE (PDF)");
  EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer->outputFileName().toStdString(), pdf);
  EXPECT_EQ(printer->copyCount(), 3);
  EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_NE(dialog.Flags(), 0u);  // the options the dialog was shown with are kept
}

TEST_F(ClsPrintDialogTest, ChosenCopiesAndFileGoToTheProgramsPrinter) {
  const std::string other = dir.File("other.pdf");
  Show({[&](QWidget* modal) {
    modal->findChild<QSpinBox*>("copies")->setValue(2);
    modal->findChild<QLineEdit*>("filename")->setText(QString::fromStdString(other));
    qvtest::ClickCaption(modal, "Print");
  }});
  EXPECT_EQ(printer->copyCount(), 2);
  EXPECT_EQ(printer->outputFileName().toStdString(), other);
}

TEST_F(ClsPrintDialogTest, ThePaperIsKeptUnlessAnotherIsPicked) {
  // Letter is set on the printer itself, so the first showing tests that a paper nobody picked in
  // the dialog survives "Print".
  ASSERT_TRUE(qv::UsePaper(*printer, QPageSize(QPageSize::Letter)));
  // The count is compared with its starting value: each accepted dialog adds one, and the
  // cancelled one at the end adds none.
  const int before = dialog.Choices();
  Show({Click("Print")});
  EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::Letter);
  EXPECT_EQ(dialog.Choices(), before + 1);

  // Picked in the dialog's properties (which open on the paper the printer
  // has): that paper, on every later page.
  QString shownPaper;
  // Two modal windows are nested here. The answer for the properties waits before the button is
  // clicked, "OK" closes the inner window, and only then does "Print" accept the outer one.
  Show({[&](QWidget* modal) {
    ModalAnswer properties({[&](QWidget* window) {
      auto* sizes = window->findChild<QComboBox*>("pageSizeCombo");
      ASSERT_NE(sizes, nullptr);
      shownPaper = sizes->currentText();
      // The entry is found by Qt's own name for the paper, since its position in the list is not
      // fixed.
      const int legal = sizes->findText(QPageSize(QPageSize::Legal).name());
      ASSERT_GE(legal, 0);
      sizes->setCurrentIndex(legal);
      qvtest::ClickCaption(window, "OK");
    }});
    qvtest::ClickCaption(modal, "Properties");
    EXPECT_TRUE(properties.Done());
    qvtest::ClickCaption(modal, "Print");
  }});
  EXPECT_EQ(shownPaper, QPageSize(QPageSize::Letter).name());
  EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::Legal);
  EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);  // kept as it was

  // Cancelled, nothing changes.
  Show({Click("Cancel")});
  EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::Legal);
  EXPECT_EQ(dialog.Choices(), before + 2);
}

TEST(PaperAfterDialog, PickedSamePrinterOrTheNewPrintersOwn) {
  const QPageSize a4(QPageSize::A4), letter(QPageSize::Letter), legal(QPageSize::Legal);
  // picked in the properties, same printer, before, in the dialog, the chosen printer's default
  EXPECT_EQ(qv::PaperAfterDialog(true, true, a4, legal, letter).id(), QPageSize::Legal);
  // A paper picked in the properties wins whether or not the printer changed, so both cases give
  // Legal.
  EXPECT_EQ(qv::PaperAfterDialog(true, false, a4, legal, letter).id(), QPageSize::Legal);
  // With nothing picked and the same printer, the paper from before stays: A4, even though the
  // dialog reports Letter.
  EXPECT_EQ(qv::PaperAfterDialog(false, true, a4, letter, letter).id(), QPageSize::A4);
  // With nothing picked and another printer, that printer's default applies: Letter, not the A4
  // used before.
  EXPECT_EQ(qv::PaperAfterDialog(false, false, a4, a4, letter).id(), QPageSize::Letter);
}

TEST(Paper, NamesAndTheLocalesPaper) {
  QPageSize paper;
  for (const auto& [name, id] : std::vector<std::pair<std::string, QPageSize::PageSizeId>>{
           {"a4", QPageSize::A4}, {"A4", QPageSize::A4}, {"letter", QPageSize::Letter}, {"Legal", QPageSize::Legal}}) {
    // Upper and lower case make no difference to a name; an unknown or empty one is refused with
    // false.
    ASSERT_TRUE(qv::PaperByName(name, paper)) << name;
    EXPECT_EQ(paper.id(), id) << name;
  }
  EXPECT_FALSE(qv::PaperByName("a3", paper));
  EXPECT_FALSE(qv::PaperByName("", paper));
  // No printer: the locale's paper, with the game's margins.
  qvtest::HideInstalledPrinters();
  QPrinter pdf(QPrinter::HighResolution);
  pdf.setOutputFormat(QPrinter::PdfFormat);
  qv::UseDefaultPaper(pdf);
  EXPECT_EQ(pdf.pageLayout().pageSize().id(), qv::LocalePaper().id());
  // The tolerance allows for rounding when the margin is converted between units.
  EXPECT_NEAR(pdf.pageLayout().margins(QPageLayout::Millimeter).left(), qv::kPageMarginMm, 0.1);
}

TEST_F(ClsPrintDialogTest, PageNumbersStartAtZeroAndKeepTheirOrder) {
  EXPECT_EQ(dialog.min(), 0);
  EXPECT_EQ(dialog.max(), 0);
  EXPECT_EQ(dialog.FromPage(), 0);
  EXPECT_EQ(dialog.ToPage(), 0);
  dialog.SetToPage(4);
  // Raising the minimum to 6 pulls up whatever lies below it: the first page from 0, the last page
  // from 4 and the maximum all become 6, so the order from minimum to maximum holds.
  dialog.SetMin(6);
  EXPECT_EQ(dialog.FromPage(), 6);
  EXPECT_EQ(dialog.ToPage(), 6);
  EXPECT_EQ(dialog.max(), 6);
}

TEST(DeviceNames, CapitalsUpToTheFirstNul) {
  EXPECT_EQ(qv::DeviceNameInCapitals("Office Laser"), "OFFICE LASER");
  // The NUL is added as a QChar because a plain string literal would already end there; "junk"
  // after it must not reach the name.
  EXPECT_EQ(qv::DeviceNameInCapitals(QString("lab") + QChar(0) + "junk"), "LAB");
  EXPECT_EQ(qv::DeviceNameInCapitals(""), "");
}

TEST(DeviceNames, NoInstalledPrinterToSelect) {
  // This test has no fixture to hide the printers for it, so it does so itself before it creates
  // the QPrinter.
  qvtest::HideInstalledPrinters();
  QPrinter printer(QPrinter::HighResolution);
  EXPECT_FALSE(qv::SelectInstalledPrinter(printer, "ANY"));
}

}  // namespace

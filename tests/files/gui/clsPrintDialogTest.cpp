// SPDX-License-Identifier: GPL-3.0-or-later
// The printer dialog class: preset to the program's printer, what it hands
// back, and what it gives the program's printer.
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
#include "platform/gui/Printers.h"

namespace {

using qvtest::Click;
using qvtest::ModalAnswer;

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
    ModalAnswer answer(std::move(steps));
    const std::string chosen = dialog.ShowPrinter();
    EXPECT_TRUE(answer.Done());
    return chosen;
  }

  qvtest::TempDir dir;
  std::string pdf = dir.File("chosen.pdf");
  std::unique_ptr<QPrinter> printer;
  qv::clsPrintDialog dialog{[this]() -> QPrinter& { return *printer; }};
};

TEST_F(ClsPrintDialogTest, CancelChangesNothing) {
  EXPECT_EQ(Show({Click("Cancel")}), "");
  EXPECT_EQ(printer->outputFileName().toStdString(), pdf);
  EXPECT_EQ(printer->copyCount(), 3);
  EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
  EXPECT_EQ(dialog.Flags(), 0u);
}

TEST_F(ClsPrintDialogTest, PresetToTheProgramsPrinterAndKeepsItsSettings) {
  QString shownPrinter, shownFile;
  int shownCopies = 0;
  const std::string chosen = Show({[&](QWidget* modal) {
    shownPrinter = modal->findChild<QComboBox*>("printers")->currentText();
    shownFile = modal->findChild<QLineEdit*>("filename")->text();
    shownCopies = modal->findChild<QSpinBox*>("copies")->value();
    qvtest::ClickCaption(modal, "Print");
  }});
  EXPECT_EQ(shownPrinter, "Print to File (PDF)");
  EXPECT_EQ(shownFile.toStdString(), pdf);
  EXPECT_EQ(shownCopies, 3);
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

TEST_F(ClsPrintDialogTest, PageNumbersStartAtZeroAndKeepTheirOrder) {
  EXPECT_EQ(dialog.min(), 0);
  EXPECT_EQ(dialog.max(), 0);
  EXPECT_EQ(dialog.FromPage(), 0);
  EXPECT_EQ(dialog.ToPage(), 0);
  dialog.SetToPage(4);
  dialog.SetMin(6);
  EXPECT_EQ(dialog.FromPage(), 6);
  EXPECT_EQ(dialog.ToPage(), 6);
  EXPECT_EQ(dialog.max(), 6);
}

TEST(DeviceNames, CapitalsUpToTheFirstNul) {
  EXPECT_EQ(qv::DeviceNameInCapitals("Office Laser"), "OFFICE LASER");
  EXPECT_EQ(qv::DeviceNameInCapitals(QString("lab") + QChar(0) + "junk"), "LAB");
  EXPECT_EQ(qv::DeviceNameInCapitals(""), "");
}

TEST(DeviceNames, NoInstalledPrinterToSelect) {
  qvtest::HideInstalledPrinters();
  QPrinter printer(QPrinter::HighResolution);
  EXPECT_FALSE(qv::SelectInstalledPrinter(printer, "ANY"));
}

}  // namespace

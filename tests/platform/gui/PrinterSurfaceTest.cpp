// SPDX-License-Identifier: GPL-3.0-or-later
// The printer surface on a PDF printer: pages only where something is
// drawn, failures reported, the printer's resolution and fonts.
#include "platform/gui/PrinterSurface.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPrinter>
#include <filesystem>

#include "common/Commands.h"
#include "common/NoPrinters.h"
#include "common/TestFiles.h"
#include "platform/gui/Printers.h"

namespace {

class PrinterSurfaceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { qvtest::HideInstalledPrinters(); }
  void SetUp() override {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    qv::UsePdfFile(*printer, pdf);
  }
  void Mark(qv::DrawSurface& s, const std::string& text) {
    s.MoveTo(1440, 1440);
    s.Print(text);
  }

  qvtest::TempDir dir;
  std::string pdf = dir.File("out.pdf");
  std::unique_ptr<QPrinter> printer;
};

TEST_F(PrinterSurfaceTest, NoPrinterInstalledMeansAPdfFileIsNeeded) {
  QPrinter fresh(QPrinter::HighResolution);
  EXPECT_TRUE(qv::InstalledPrinters().empty());
  EXPECT_TRUE(qv::NeedsPdfFileName(fresh));
  EXPECT_EQ(qv::PrinterDeviceName(fresh), "Print to File (PDF)");
  EXPECT_FALSE(qv::NeedsPdfFileName(*printer));
}

TEST_F(PrinterSurfaceTest, PagesOnlyWhereSomethingIsDrawn) {
  qv::PrinterSurface s(*printer);
  EXPECT_TRUE(s.NewPage());  // nothing drawn yet: no page
  Mark(s, "first");
  EXPECT_TRUE(s.NewPage());
  EXPECT_TRUE(s.NewPage());  // a second new page on an empty page adds none
  Mark(s, "second");
  EXPECT_TRUE(s.NewPage());  // ending straight after a new page adds no blank sheet
  EXPECT_EQ(s.PagesDrawn(), 2);
  ASSERT_TRUE(s.EndDoc());
  EXPECT_EQ(qvtest::PdfPages(pdf), 2);
  const std::string text = qvtest::PdfText(pdf);
  EXPECT_LT(text.find("first"), text.find("second"));
}

TEST_F(PrinterSurfaceTest, EndingAnEmptyDocumentSendsNothing) {
  qv::PrinterSurface s(*printer);
  EXPECT_TRUE(s.EndDoc());
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PrinterSurfaceTest, UnwritableFileIsReported) {
  const std::string bad = dir.File("missing-folder/out.pdf");
  qv::UsePdfFile(*printer, bad);
  qv::PrinterSurface s(*printer);
  Mark(s, "text");
  EXPECT_FALSE(s.NewPage());
  EXPECT_FALSE(s.EndDoc());
  EXPECT_EQ(s.PageError(), "the file " + bad + " could not be written");
}

TEST_F(PrinterSurfaceTest, TwipsAreDotsOfThePrinterResolution) {
  qv::PrinterSurface s(*printer);
  EXPECT_DOUBLE_EQ(s.TwipsPerPixelX(), 1440.0 / printer->resolution());
  const QRect paint = printer->pageLayout().paintRectPixels(printer->resolution());
  EXPECT_NEAR(s.PageHeight(), paint.height() * 1440.0 / printer->resolution(), 1);
  // A 10-point line of text is about 10/72 inch high whatever the resolution.
  s.SetFont("Arial", 10);
  EXPECT_NEAR(s.TextHeight("X"), 200 * 1.15, 40);
  s.SetFontBold(true);
  EXPECT_TRUE(s.Font().bold());
}

TEST_F(PrinterSurfaceTest, ArialIsAMetricCompatibleFace) {
  qv::PrinterSurface s(*printer);
  s.SetFont("Arial", 9);
  EXPECT_EQ(QFontInfo(s.Font()).family().toStdString(), "Liberation Sans");
  Mark(s, "Arial text");
  ASSERT_TRUE(s.EndDoc());
  const qvtest::CommandRun fonts = qvtest::RunCommand("pdffonts " + qvtest::Quoted(pdf));
  EXPECT_NE(fonts.out.find("LiberationSans"), std::string::npos) << fonts.out;
}

}  // namespace

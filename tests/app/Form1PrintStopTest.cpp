// SPDX-License-Identifier: GPL-3.0-or-later
// A long range print stopped as a player stops it: Escape, or the window's
// close box, between pages; the pages made so far end as a complete PDF,
// the report says how many of how many were printed, and meanwhile the
// recent-files menu says what is running. No installed printer is visible.
#include <QRadioButton>
#include <QTimer>
#include <filesystem>

#include "app/Form1Fixture.h"
#include "common/Commands.h"
#include "common/NoPrinters.h"
#include "platform/gui/Printers.h"
#include "ui/FitLabel.h"

namespace {

using namespace qvtest;

constexpr int kPuzzles = 400;

class Form1PrintStopTest : public Form1Fixture {
 protected:
  static void SetUpTestSuite() { HideInstalledPrinters(); }

  void SetUp() override {
    Form1Fixture::SetUp();
    WritePuzzles(kPuzzles);
    Start();
    State().recent.Add(dir.File("puzzles.txt"));
  }

  // Once the print has made three pages or more, runs `act` once.
  void WhenPrinting(std::function<void()> act) {
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, [this, act] {
      if (!window->Busy() || PagesMade() < 3) return;
      watch.stop();
      act();
    });
    watch.start();
  }

  // The whole range 1 to kPuzzles, to `pdf`, with the report read; the
  // steps `during` answer what opens while it prints.
  void PrintAll(QString& report, std::vector<ModalAnswer::Step> during = {},
                std::vector<ModalAnswer::Step> after = {}) {
    std::vector<ModalAnswer::Step> steps{[](QWidget* modal) {
                                           MouseClick(modal->findChild<QRadioButton*>("Option2"));
                                           modal->findChild<QLineEdit*>("Text1")->setText(
                                               "1-" + QString::number(kPuzzles));
                                           ClickCaption(modal, "Print");
                                         },
                                         TypeFileName(pdf)};
    steps.insert(steps.end(), during.begin(), during.end());
    steps.push_back(ReadAndClick(report, "Ok"));
    steps.insert(steps.end(), after.begin(), after.end());
    ModalAnswer answer(steps);
    window->PrintPuzzleFileCommand();
    EXPECT_TRUE(answer.Done());
  }

  // " K of 400 puzzles printed to file:" and the file: K pages in it, fewer
  // than all.
  void ExpectStoppedAfterSomePages(const QString& report) {
    const QString tail = " of " + QString::number(kPuzzles) + " puzzles printed to file:\n" + QString::fromStdString(pdf);
    ASSERT_TRUE(report.endsWith(tail)) << report.toStdString();
    const int printed = report.left(report.size() - tail.size()).trimmed().toInt();
    EXPECT_GE(printed, 3);
    EXPECT_LT(printed, kPuzzles);
    EXPECT_EQ(PdfPages(pdf), printed) << "a complete document of the pages made";
    EXPECT_NE(PdfText(pdf).find("page " + std::to_string(printed) + " of " + std::to_string(kPuzzles)),
              std::string::npos);
  }

  // The status line's whole text, and the pages it says are made.
  QString Status() { return Child<qv::FitLabel>("Statx")->FullText(); }
  int PagesMade() {
    const QString s = Status();
    const int at = s.indexOf("page ");
    return at < 0 ? 0 : s.mid(at + 5).section(' ', 0, 0).toInt();
  }

  std::string pdf = dir.File("long.pdf");
  QTimer watch;
};

TEST_F(Form1PrintStopTest, EscapeStopsBetweenPages) {
  WhenPrinting([this] { KeyClick(window.get(), Qt::Key_Escape); });
  QString report;
  PrintAll(report);
  ExpectStoppedAfterSomePages(report);
  EXPECT_FALSE(window->Busy());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(Status().endsWith(" of " + QString::number(kPuzzles) + " puzzles printed")) << Status().toStdString();
}

TEST_F(Form1PrintStopTest, TheCloseBoxStopsAndThenCloses) {
  WhenPrinting([this] { window->close(); });
  QString report;
  PrintAll(report);
  ExpectStoppedAfterSomePages(report);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(Form1PrintStopTest, ExitStopsAndThenAsks) {
  WhenPrinting([this] { window->ExitCommand(); });
  QString report, question;
  PrintAll(report, {}, {ReadAndClick(question, "No")});
  ExpectStoppedAfterSomePages(report);
  EXPECT_EQ(question, "Exit?");
  EXPECT_TRUE(window->isVisible());  // answered No
}

TEST_F(Form1PrintStopTest, TheRecentFilesMenuSaysWhatIsRunning) {
  WhenPrinting([this] {
    window->OpenRecentFile(0);
    KeyClick(window.get(), Qt::Key_Escape);
  });
  QString notice, report;
  PrintAll(report, {ReadAndClick(notice, "Ok")});
  EXPECT_EQ(notice, "Puzzles are being printed: press Escape to stop the printing");
  ExpectStoppedAfterSomePages(report);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through a real print service: a private CUPS scheduler on its
// own socket with a cups-pdf queue whose paper is US Letter, the program's
// own print path (the print window, the printer dialog, the range, the
// single puzzle) and the PDF that arrives, read back as a reader sees it:
// the paper of every page, the solution's width and heading, the page
// numbers.
//
// The scheduler and the queue exist only for this test and are removed
// afterwards. Starting a scheduler and running the cups-pdf backend needs
// root; other users skip the test. The scheduler's files lie where the
// system's AppArmor profile for cupsd lets a scheduler work (under
// /etc/cups, /var/spool/cups, /var/cache/cups and /run/cups).
#include <QComboBox>
#include <QElapsedTimer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/Form1Fixture.h"
#include "common/Commands.h"
#include "common/PdfReadBack.h"
#include "platform/gui/Paper.h"
#include "platform/gui/Printers.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

constexpr int kStartSeconds = 20;
constexpr int kPrintSeconds = 90;
const char* const kCupsd = "/usr/sbin/cupsd";
const char* const kBackend = "/usr/lib/cups/backend/cups-pdf";
const char* const kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path);
  out << text;
}

// A CUPS scheduler of the test's own with one cups-pdf queue.
class PrivateScheduler {
 public:
  PrivateScheduler() : name_("qvtest" + std::to_string(getpid())) {}
  ~PrivateScheduler() { Stop(); }

  const std::string& Queue() const { return name_; }
  std::string Socket() const { return "/run/cups/" + name_ + ".sock"; }
  fs::path OutDir() const { return "/var/spool/cups-pdf/" + name_; }
  const std::string& Problem() const { return problem_; }

  bool Start() {
    for (const char* needed : {kCupsd, "/usr/sbin/lpadmin", kBackend, kPpd, "/usr/bin/pdfinfo"}) {
      if (!fs::exists(needed)) return Fail(std::string(needed) + " is missing: run tools/setup-deps.sh");
    }
    std::error_code ec;
    for (const fs::path& d : Dirs()) fs::remove_all(d, ec);
    fs::create_directories(Root());
    fs::create_directories(State());
    fs::create_directories(OutDir());
    // The scheduler checks the owners and modes of its spool and cache.
    if (RunCommand("install -d -m 0710 -o root -g lp " + Quoted(Spool()) + " && install -d -m 01770 -o root -g lp " +
                   Quoted(Spool() + "/tmp") + " && install -d -m 0770 -o root -g lp " + Quoted(Cache()))
            .status != 0)
      return Fail("cannot make the scheduler's spool folders");
    WriteText(Root() / "cupsd.conf",
              "Listen " + Socket() + "\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
              "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
              "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
    WriteText(Root() / "cups-files.conf",
              "ServerRoot " + Root().string() + "\nRequestRoot " + Spool() + "\nTempDir " + Spool() + "/tmp\n" +
                  "CacheDir " + Cache() + "\nStateDir " + State().string() + "\nPrintcap " +
                  (State() / "printcap").string() + "\nErrorLog " + ErrorLog() + "\nAccessLog " + Log("access") +
                  "\nPageLog " + Log("page") + "\nSystemGroup root\nUser lp\nGroup lp\n");
    // cups-pdf reads the settings of a queue from a file named after it.
    WriteText(BackendConf(), "Out " + OutDir().string() + "\n");

    process_.start(kCupsd, {"-f", "-c", QString::fromStdString((Root() / "cupsd.conf").string()), "-s",
                            QString::fromStdString((Root() / "cups-files.conf").string())});
    if (!process_.waitForStarted()) return Fail("cupsd did not start");
    qputenv("CUPS_SERVER", QByteArray::fromStdString(Socket()));
    QElapsedTimer waited;
    waited.start();
    while (RunCommand("lpstat -r").out.find("scheduler is running") == std::string::npos) {
      if (waited.elapsed() > kStartSeconds * 1000 || process_.state() != QProcess::Running)
        return Fail("the scheduler did not come up:\n" + ReadBytes(ErrorLog()));
      QThread::msleep(100);
    }
    // The cairo renderer keeps the text of the pages readable in the PDF
    // that arrives.
    CommandRun add = RunCommand("lpadmin -p " + name_ + " -E -v cups-pdf:/" + name_ + " -P " + kPpd +
                                " -o pdftops-renderer-default=pdftocairo -o PageSize=Letter");
    if (add.status != 0) return Fail("lpadmin could not add the queue: " + add.out);
    CommandRun def = RunCommand("lpadmin -d " + name_);
    if (def.status != 0) return Fail("lpadmin could not make the queue the default: " + def.out);
    return true;
  }

  void Stop() {
    if (process_.state() != QProcess::NotRunning) {
      RunCommand("lpadmin -x " + name_);
      process_.terminate();
      if (!process_.waitForFinished(10000)) process_.kill();
      process_.waitForFinished(5000);
    }
    std::error_code ec;
    for (const fs::path& d : Dirs()) fs::remove_all(d, ec);
    for (const std::string& f : {BackendConf(), ErrorLog(), Log("access"), Log("page"),
                                 "/var/log/cups/cups-pdf-" + name_ + "_log"})
      fs::remove(f, ec);
  }

  // Waits for the one PDF the queue writes after `since` holding `marker`.
  std::vector<fs::path> WaitFor(fs::file_time_type since, const std::string& marker) const {
    std::vector<fs::path> arrived;
    QElapsedTimer waited;
    waited.start();
    while ((arrived = Arrived(since, marker)).empty() && waited.elapsed() < kPrintSeconds * 1000)
      QThread::msleep(250);
    return arrived;
  }

  // The PDF files the queue has written since `since` that hold `marker`:
  // in the queue's own folder, or where cups-pdf puts them by default when
  // it cannot read the queue's settings.
  std::vector<fs::path> Arrived(fs::file_time_type since, const std::string& marker) const {
    std::vector<fs::path> found;
    std::error_code ec;
    const char* home = std::getenv("HOME");
    for (const fs::path& dir : {OutDir(), fs::path("/var/spool/cups-pdf/root"),
                                fs::path(home ? home : "/root") / "PDF"}) {
      for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (e.path().extension() != ".pdf" || e.last_write_time(ec) < since) continue;
        if (PdfText(e.path().string()).find(marker) != std::string::npos) found.push_back(e.path());
      }
    }
    return found;
  }

  std::string Logs() const { return ReadBytes(ErrorLog()) + ReadBytes("/var/log/cups/cups-pdf-" + name_ + "_log"); }

 private:
  bool Fail(const std::string& why) {
    problem_ = why;
    return false;
  }
  fs::path Root() const { return "/etc/cups/" + name_; }
  fs::path State() const { return "/run/cups/" + name_; }
  std::string Spool() const { return "/var/spool/cups/" + name_; }
  std::string Cache() const { return "/var/cache/cups/" + name_; }
  std::string ErrorLog() const { return Log("error"); }
  std::string Log(const std::string& kind) const { return "/var/log/cups/" + name_ + "-" + kind + "_log"; }
  std::string BackendConf() const { return "/etc/cups/cups-pdf-" + name_ + ".conf"; }
  std::vector<fs::path> Dirs() const { return {Root(), State(), Spool(), Cache(), OutDir(), fs::path(Socket())}; }

  std::string name_;
  std::string problem_;
  QProcess process_;
};

class Form1CupsPrintTest : public Form1Fixture {
 protected:
  static void SetUpTestSuite() {
    if (geteuid() != 0) return;
    scheduler = new PrivateScheduler;
    started = scheduler->Start();
  }
  static void TearDownTestSuite() {
    delete scheduler;
    scheduler = nullptr;
  }
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "starting a print scheduler and the cups-pdf backend needs root";
    ASSERT_TRUE(started) << scheduler->Problem();
    Form1Fixture::SetUp();
  }

  static PrivateScheduler* scheduler;
  static bool started;
};

PrivateScheduler* Form1CupsPrintTest::scheduler = nullptr;
bool Form1CupsPrintTest::started = false;

TEST_F(Form1CupsPrintTest, RangeArrivesAtTheQueueAsOnePagePerPuzzle) {
  const std::string file = WritePuzzles(7);
  Start();
  EXPECT_EQ(qv::InstalledPrinters(), std::vector<std::string>{scheduler->Queue()});
  EXPECT_EQ(qv::PrinterDeviceName(window->Printer()), scheduler->Queue());
  EXPECT_EQ(window->Printer().pageLayout().pageSize().id(), QPageSize::Letter);  // the queue's own paper
  const auto since = fs::file_time_type::clock::now() - std::chrono::seconds(2);

  QString printerLabel, message;
  ModalAnswer answer({
      [&](QWidget* modal) {
        // The printer dialog, preset to the queue, chosen as it is.
        ModalAnswer dialog({qvtest::Click("Print")});
        MouseClick(modal->findChild<QPushButton*>("Command3"));
        EXPECT_TRUE(dialog.Done());
        printerLabel = modal->findChild<QLabel*>("Label2")->text();
      },
      [](QWidget* modal) {
        MouseClick(modal->findChild<QRadioButton*>("Option2"));
        modal->findChild<QLineEdit*>("Text1")->setText("2-4");
        ClickCaption(modal, "Print");
      },
      [&](QWidget* modal) {
        for (auto* l : modal->findChildren<QLabel*>()) message += l->text();
        ClickCaption(modal, "Ok");
      },
  });
  window->PrintPuzzleFileCommand();
  ASSERT_TRUE(answer.Done());
  EXPECT_EQ(printerLabel.toStdString(), QString::fromStdString(scheduler->Queue()).toUpper().toStdString());
  EXPECT_EQ(message, " 3 puzzles printed");

  const std::vector<fs::path> arrived = scheduler->WaitFor(since, "Puz# 4: puzzles.txt");
  ASSERT_EQ(arrived.size(), 1u) << "no PDF from the queue\n" << scheduler->Logs();
  EXPECT_EQ(PdfPages(arrived[0].string()), 3);
  const std::string text = PdfText(arrived[0].string());
  for (int n : {2, 3, 4}) {
    const std::string banner = "Quilvane Puzzle - Puz# " + std::to_string(n) + ": puzzles.txt";
    EXPECT_NE(text.find(banner), std::string::npos) << banner << "\n" << text;
  }
  // The queue's paper on every page, each with a readable solution and "page N of 3".
  ExpectReadablePages(arrived[0].string(), {612, 792}, 3);
  std::error_code ec;
  fs::remove(arrived[0], ec);
}

TEST_F(Form1CupsPrintTest, OnePuzzleGoesThroughThePrinterDialogOntoTheQueuesPaper) {
  WritePuzzles(3);
  Start();
  const auto since = fs::file_time_type::clock::now() - std::chrono::seconds(2);
  QString shownPrinter;
  ModalAnswer answer({qvtest::Click("Yes"), [&](QWidget* dialog) {
                        // The standard printer dialog, preset to the queue.
                        shownPrinter = dialog->findChild<QComboBox*>("printers")->currentText();
                        ClickCaption(dialog, "Print");
                      }});
  window->PrintPuzzleAndSolutionCommand();
  ASSERT_TRUE(answer.Done());
  EXPECT_EQ(shownPrinter.toStdString(), scheduler->Queue());

  const std::vector<fs::path> arrived = scheduler->WaitFor(since, "Puz# 1: puzzles.txt");
  ASSERT_EQ(arrived.size(), 1u) << "no PDF from the queue\n" << scheduler->Logs();
  ExpectReadablePages(arrived[0].string(), {612, 792}, 1);
  std::error_code ec;
  fs::remove(arrived[0], ec);
}

// A paper chosen earlier is the dialog's next preset, in its properties
// too, and comes out of the queue.
TEST_F(Form1CupsPrintTest, ThePrinterDialogOpensOnThePaperChosenLast) {
  WritePuzzles(2);
  Start();
  ASSERT_TRUE(qv::UsePaper(window->Printer(), QPageSize(QPageSize::Legal)));
  const auto since = fs::file_time_type::clock::now() - std::chrono::seconds(2);
  QString shownPaper;
  ModalAnswer answer({qvtest::Click("Yes"), [&](QWidget* dialog) {
                        ModalAnswer properties({[&](QWidget* window) {
                          shownPaper = window->findChild<QComboBox*>("pageSizeCombo")->currentText();
                          ClickCaption(window, "OK");
                        }});
                        ClickCaption(dialog, "Properties");
                        EXPECT_TRUE(properties.Done());
                        ClickCaption(dialog, "Print");
                      }});
  window->PrintPuzzleAndSolutionCommand();
  ASSERT_TRUE(answer.Done());
  EXPECT_TRUE(shownPaper.contains("Legal")) << shownPaper.toStdString();  // as the queue names it
  const std::vector<fs::path> arrived = scheduler->WaitFor(since, "Puz# 1: puzzles.txt");
  ASSERT_EQ(arrived.size(), 1u) << "no PDF from the queue\n" << scheduler->Logs();
  ExpectReadablePages(arrived[0].string(), {612, 1008}, 1);
  std::error_code ec;
  fs::remove(arrived[0], ec);
}

}  // namespace

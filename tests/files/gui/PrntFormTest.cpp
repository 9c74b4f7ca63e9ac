// SPDX-License-Identifier: GPL-3.0-or-later
// The print window: its elements, the range check's messages, the tag
// protocol, what it keeps between uses, and choosing a printer.
#include "files/gui/PrntForm.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include "common/ModalAnswer.h"
#include "common/NoPrinters.h"
#include "common/TestFiles.h"
#include "files/gui/clsPrintDialog.h"
#include "platform/gui/Printers.h"

namespace {

using qvtest::Click;
using qvtest::ModalAnswer;

struct Shown {
  std::string message, style;
  bool operator==(const Shown&) const = default;
};

class PrntFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { qvtest::HideInstalledPrinters(); }
  void SetUp() override {
    printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    qv::UsePdfFile(*printer, dir.File("out.pdf"));
    form = std::make_unique<qv::PrntForm>(dialog, [this](const std::string& m, const std::string& s) {
      shown.push_back({m, s});
      return 1;
    });
    form->SetPuzCount(7);
  }

  template <typename T>
  T* Get(const char* name) {
    T* w = form->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  // Shows the window as the print command does, running the steps on it.
  void ShowWith(std::vector<ModalAnswer::Step> steps) {
    form->SetTag("X");
    ModalAnswer answer(std::move(steps));
    form->exec();
    EXPECT_TRUE(answer.Done());
  }

  static ModalAnswer::Step ChooseRange(const QString& text) {
    return [text](QWidget* modal) {
      qvtest::MouseClick(modal->findChild<QRadioButton*>("Option2"));
      modal->findChild<QLineEdit*>("Text1")->setText(text);
    };
  }

  qvtest::TempDir dir;
  std::unique_ptr<QPrinter> printer;
  qv::clsPrintDialog dialog{[this]() -> QPrinter& { return *printer; }};
  std::vector<Shown> shown;
  std::unique_ptr<qv::PrntForm> form;
};

TEST_F(PrntFormTest, ElementsCaptionsAndToolTips) {
  form->SetPuzFile("/home/p/puzzles.txt");
  form->SetPrinterName("office");
  form->SetPrinterPicture(QPixmap(24, 24));
  EXPECT_EQ(form->windowTitle(), "Print Puzzles");
  EXPECT_EQ(Get<QGroupBox>("Frame1")->title(), "Puzzles ");
  EXPECT_EQ(Get<QRadioButton>("Option1")->text(), "Current Puzzle");
  EXPECT_TRUE(Get<QRadioButton>("Option1")->isChecked());
  EXPECT_EQ(Get<QRadioButton>("Option2")->text(), "Range");
  EXPECT_EQ(Get<QLineEdit>("Text1")->toolTip(), "Enter range like 5-10");
  EXPECT_EQ(Get<QLabel>("Label1")->text(), "/home/p/puzzles.txt");
  EXPECT_EQ(Get<QLabel>("Label1")->toolTip(), "/home/p/puzzles.txt");
  EXPECT_EQ(Get<QGroupBox>("frame2")->title(), "Printers");
  EXPECT_EQ(Get<QPushButton>("Command3")->toolTip(), "Select a printer");
  EXPECT_FALSE(Get<QPushButton>("Command3")->icon().isNull());
  EXPECT_EQ(Get<QLabel>("Label2")->text(), "office");
  EXPECT_EQ(Get<QLabel>("Label2")->toolTip(), "Current printer");
  EXPECT_EQ(Get<QPushButton>("Command1")->text(), "Print");
  EXPECT_EQ(Get<QPushButton>("Command2")->text(), "Cancel");
}

TEST_F(PrntFormTest, RangeMessagesKeepTheWindowOpen) {
  const std::pair<const char*, const char*> cases[] = {
      {"8-9", "Print range not correct"}, {"10-5", "Specify print range"},
      {"0-3", "Specify print range"},     {"7", "Specify print range"},
      {"abc", "Specify print range"},     {"", "Specify print range"},
  };
  for (const auto& [text, message] : cases) {
    shown.clear();
    bool stillOpen = false;
    ShowWith({ChooseRange(text), Click("Print"),
              [&](QWidget* modal) {
                stillOpen = modal->isVisible();
                qvtest::ClickCaption(modal, "Cancel");
              }});
    EXPECT_EQ(shown, (std::vector<Shown>{{message, "vbcritical+vbok"}})) << text;
    EXPECT_TRUE(stillOpen) << text;
    EXPECT_EQ(form->Tag(), "") << text;
  }
}

TEST_F(PrntFormTest, AcceptedRangeIsKeptAsTenDigits) {
  const std::pair<const char*, const char*> cases[] = {
      {"5-10", "0000500010"}, {"1 0-12", "0001000012"}, {" 2 - 3 ", "0000200003"}};
  form->SetPuzCount(20);
  for (const auto& [text, tag] : cases) {
    shown.clear();
    ShowWith({ChooseRange(text), Click("Print")});
    EXPECT_TRUE(shown.empty()) << text;
    EXPECT_EQ(form->Tag(), "Y") << text;
    EXPECT_FALSE(form->CurrentPuzzleChosen());
    EXPECT_EQ(form->RangeTag().toStdString(), tag) << text;
    EXPECT_FALSE(form->isVisible());
  }
}

TEST_F(PrntFormTest, TagProtocol) {
  ShowWith({Click("Print")});  // Current Puzzle needs no range
  EXPECT_EQ(form->Tag(), "Y");
  EXPECT_TRUE(form->CurrentPuzzleChosen());
  ShowWith({Click("Cancel")});
  EXPECT_EQ(form->Tag(), "");
  EXPECT_FALSE(form->Unloaded());
  ShowWith({[](QWidget* modal) { modal->close(); }});  // the close box
  EXPECT_EQ(form->Tag(), "");
  EXPECT_TRUE(form->Unloaded());
}

TEST_F(PrntFormTest, KeepsTheChoiceAndTheRangeBetweenUses) {
  ShowWith({ChooseRange("2-3"), Click("Print")});
  QString text;
  bool range = false;
  ShowWith({[&](QWidget* modal) {
    text = modal->findChild<QLineEdit*>("Text1")->text();
    range = modal->findChild<QRadioButton*>("Option2")->isChecked();
    qvtest::ClickCaption(modal, "Cancel");
  }});
  EXPECT_EQ(text, "2-3");
  EXPECT_TRUE(range);
}

TEST_F(PrntFormTest, SelectAPrinter) {
  form->SetPrinterName("before");
  // The printer dialog opens inside the print window: a second answer
  // handles it while the first waits.
  auto selectPrinter = [](const char* button) {
    return [button](QWidget* modal) {
      ModalAnswer inner({Click(button)});
      qvtest::MouseClick(modal->findChild<QPushButton*>("Command3"));
      EXPECT_TRUE(inner.Done());
    };
  };
  ShowWith({selectPrinter("Cancel"), Click("Cancel")});
  EXPECT_EQ(Get<QLabel>("Label2")->text(), "before");
  ShowWith({selectPrinter("Print"), Click("Cancel")});
  EXPECT_EQ(Get<QLabel>("Label2")->text(), "PRINT TO FILE (PDF)");
  EXPECT_EQ(Get<QLabel>("Label2")->toolTip(), "PRINT TO FILE (PDF)");
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The print window: its elements, the range check's messages and the
// question of a range past the end, the range field switched on and off,
// the tag protocol, what it keeps between uses, and choosing a printer.
#include "files/gui/PrntForm.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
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

// Runs the print window in its real modal loop with scripted steps, then checks its tag, its
// fields and the messages it raised. In place of a message box the window gets a callback that
// stores each text and style as a Shown entry and returns the fixture's `answer`. ShowWith resets
// the tag, queues the steps and runs the window until a step closes it, so anything true only
// while it is open is captured inside a step and checked afterwards. One window lives through a
// whole test, and tests that show it repeatedly clear the recorded messages in between.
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
    // The callback reads `answer` when a message is raised, not when the window is built, so a
    // test can change the reply between two uses.
    form = std::make_unique<qv::PrntForm>(dialog, [this](const std::string& m, const std::string& s) {
      shown.push_back({m, s});
      return answer;
    });
    // The range check works from this count alone; no puzzle file is written in these tests.
    form->SetPuzCount(7);
  }

  // Looks a widget up by object name. A missing one is recorded as a failure under that name, and
  // null is returned.
  template <typename T>
  T* Get(const char* name) {
    T* w = form->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }

  // Shows the window as the print command does, running the steps on it.
  void ShowWith(std::vector<ModalAnswer::Step> steps) {
    // "X" is a value that neither printing nor cancelling leaves behind, so a later "Y" or empty
    // tag proves the window set it.
    form->SetTag("X");
    // The steps are queued before exec() because exec() blocks until the window closes; the last
    // step therefore has to close it.
    ModalAnswer answer(std::move(steps));
    form->exec();
    EXPECT_TRUE(answer.Done());
  }

  // The text is captured by value because the step runs later, inside the modal loop. "Range" is
  // chosen with a mouse click, while the text is put in directly without key events.
  static ModalAnswer::Step ChooseRange(const QString& text) {
    return [text](QWidget* modal) {
      qvtest::MouseClick(modal->findChild<QRadioButton*>("Option2"));
      modal->findChild<QLineEdit*>("Text1")->setText(text);
    };
  }

  qvtest::TempDir dir;
  std::unique_ptr<QPrinter> printer;
  // The printer is fetched through a function at each use, so the dialog can be built here
  // although SetUp creates the printer later.
  qv::clsPrintDialog dialog{[this]() -> QPrinter& { return *printer; }};
  std::vector<Shown> shown;
  // 1 serves the messages that have only an OK button; the question about a range past the end is
  // answered with 6 for Yes and 7 for No.
  int answer = 1;  // what the message box answers
  std::unique_ptr<qv::PrntForm> form;
};

TEST_F(PrntFormTest, ElementsCaptionsAndToolTips) {
  form->SetPuzFile("/home/p/puzzles.txt");
  form->SetPrinterName("office");
  // An unpainted pixmap is enough here, since only the presence of an icon is checked.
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
  // The closing sentence is the same for all five refusals, and both of its examples come from the
  // count of 7 set in SetUp.
  const std::string allowed = "\r\nThe file holds 7 puzzles: give a number such as 7, or a range such as 1-7.";
  // "8-9" is refused outright because even its first puzzle is missing, unlike "5-10", which
  // starts inside the file and leads to a question. "10-5" is both backwards and past the end, and
  // the backwards message is the one given.
  const std::pair<const char*, std::string> cases[] = {
      {"8-9", "Print range not correct: there is no puzzle 8." + allowed},
      {"10-5", "Specify print range: the range 10-5 runs backwards; give the lower number first." + allowed},
      {"0-3", "Specify print range: there is no puzzle 0; the puzzles are numbered from 1." + allowed},
      {"abc", "Specify print range: \"abc\" is not a puzzle number." + allowed},
      {"", "Specify print range: no puzzle number was given." + allowed},
  };
  for (const auto& [text, message] : cases) {
    shown.clear();
    bool stillOpen = false;
    // A refused "Print" must not end the modal loop, so the third step still finds the window open
    // and has to cancel it.
    ShowWith({ChooseRange(text), Click("Print"),
              [&](QWidget* modal) {
                stillOpen = modal->isVisible();
                qvtest::ClickCaption(modal, "Cancel");
              }});
    // Comparing the whole list also proves that each refusal raises exactly one message.
    EXPECT_EQ(shown, (std::vector<Shown>{{message, "vbcritical+vbok"}})) << text;
    EXPECT_TRUE(stillOpen) << text;
    EXPECT_EQ(form->Tag(), "") << text;
  }
}

TEST_F(PrntFormTest, AcceptedRangeIsKeptAsDigits) {
  // The two numbers are padded with zeros to the same width and joined: 5-10 becomes 00005 and
  // 00010. The width is five digits until a number needs more, so 150000-150010 takes six each.
  // Blanks are dropped even inside a number, so "1 0-12" means 10 to 12, and a single 7 becomes
  // the range 7 to 7.
  const std::pair<const char*, const char*> cases[] = {{"5-10", "0000500010"},
                                                       {"1 0-12", "0001000012"},
                                                       {" 2 - 3 ", "0000200003"},
                                                       {"7", "0000700007"},  // one puzzle
                                                       {"150000-150010", "150000150010"}};
  // The count is raised so that 150010 still lies within the file and no question comes up.
  form->SetPuzCount(1000000);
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

TEST_F(PrntFormTest, ARangePastTheEndAsksFirst) {
  // Yes: up to the last puzzle of the file.
  answer = 6;
  ShowWith({ChooseRange("5-10"), Click("Print")});
  EXPECT_EQ(shown, (std::vector<Shown>{{"The file holds 7 puzzles, so there is no puzzle 10.\r\nPrint puzzles 5 to 7?",
                                        "vbquestion+vbyesno"}}));
  EXPECT_EQ(form->Tag(), "Y");
  // The end is cut from 10 to 7 before the range is kept, so the caller never sees a puzzle number
  // past the file.
  EXPECT_EQ(form->RangeTag(), "0000500007");
  // No: the window stays open for another range.
  answer = 7;
  // The question from the first round is still recorded and would spoil the count of one below.
  shown.clear();
  bool stillOpen = false;
  ShowWith({ChooseRange("6-9"), Click("Print"), [&](QWidget* modal) {
              stillOpen = modal->isVisible();
              qvtest::ClickCaption(modal, "Cancel");
            }});
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(form->Tag(), "");
}

TEST_F(PrntFormTest, TheRangeFieldTakesInputOnlyForARange) {
  auto* field = Get<QLineEdit>("Text1");
  bool offAtFirst = true, onWithRange = false, focused = false, offAgain = true, clickChose = false;
  ShowWith({[&](QWidget* modal) {
    // The states are stored in variables here and checked once the window has closed.
    offAtFirst = !field->isEnabled();
    qvtest::MouseClick(modal->findChild<QRadioButton*>("Option2"));
    onWithRange = field->isEnabled();
    // The focus moves once the click is done.
    QElapsedTimer waited;
    // Events are processed in slices of up to 20 ms until the focus arrives, and the wait gives up
    // after five seconds, so a focus that never moves fails the test instead of hanging it.
    waited.start();
    while (modal->focusWidget() != field && waited.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    focused = modal->focusWidget() == field;  // the field the keys go to
    auto* current = modal->findChild<QRadioButton*>("Option1");
    // A radio button reacts only on its circle and caption, so a click at the centre of a wide one
    // could miss; 8 pixels from the left edge hits the circle.
    qvtest::MouseClick(current, Qt::LeftButton, {}, QPoint(8, current->height() / 2));  // on its circle
    offAgain = !field->isEnabled();
    // A click on the switched-off field chooses "Range".
    qvtest::MouseClick(field);
    // A disabled line edit does not handle mouse presses itself, so both the choice of "Range" and
    // the enabling have to come from the window.
    clickChose = modal->findChild<QRadioButton*>("Option2")->isChecked() && field->isEnabled();
    qvtest::ClickCaption(modal, "Cancel");
  }});
  EXPECT_TRUE(offAtFirst);
  EXPECT_TRUE(onWithRange);
  EXPECT_TRUE(focused);
  EXPECT_TRUE(offAgain);
  EXPECT_TRUE(clickChose);
}

TEST_F(PrntFormTest, TheFileNameChoiceIsOfferedWhilePrintingToAFile) {
  auto* ask = Get<QCheckBox>("Check1");
  // Both start as the opposite of what is expected, so a step that never ran would fail the
  // checks.
  bool shownForAFile = false, shownForAPrinter = true;
  form->SetPrintsToFile(true);
  // Visibility is read while the window is open, because a child of a hidden window counts as not
  // visible whatever its own setting.
  ShowWith({[&](QWidget* modal) {
    shownForAFile = ask->isVisible();
    qvtest::ClickCaption(modal, "Cancel");
  }});
  form->SetPrintsToFile(false);
  ShowWith({[&](QWidget* modal) {
    shownForAPrinter = ask->isVisible();
    qvtest::ClickCaption(modal, "Cancel");
  }});
  EXPECT_TRUE(shownForAFile);
  EXPECT_FALSE(shownForAPrinter);
  EXPECT_TRUE(form->AskFileNameEachTime());
  EXPECT_EQ(ask->text(), "Ask for the file name at each print");
}

TEST_F(PrntFormTest, TagProtocol) {
  ShowWith({Click("Print")});  // Current Puzzle needs no range
  EXPECT_EQ(form->Tag(), "Y");
  EXPECT_TRUE(form->CurrentPuzzleChosen());
  ShowWith({Click("Cancel")});
  EXPECT_EQ(form->Tag(), "");
  // "Cancel" and the close box both empty the tag, but only the close box marks the window as
  // unloaded; a caller needs both values to tell them apart.
  EXPECT_FALSE(form->Unloaded());
  ShowWith({[](QWidget* modal) { modal->close(); }});  // the close box
  EXPECT_EQ(form->Tag(), "");
  EXPECT_TRUE(form->Unloaded());
}

TEST_F(PrntFormTest, KeepsTheChoiceAndTheRangeBetweenUses) {
  ShowWith({ChooseRange("2-3"), Click("Print")});
  QString text;
  bool range = false;
  // The second use makes no choice of its own, so what it finds was left by the first. The field
  // still holds "2-3" as typed, not the padded digits of the range tag.
  ShowWith({[&](QWidget* modal) {
    text = modal->findChild<QLineEdit*>("Text1")->text();
    range = modal->findChild<QRadioButton*>("Option2")->isChecked();
    qvtest::ClickCaption(modal, "Cancel");
  }});
  EXPECT_EQ(text, "2-3");
  EXPECT_TRUE(range);
}

TEST_F(PrntFormTest, SelectAPrinter) {
  // A made-up name shows whether cancelling the printer dialog leaves the label alone.
  form->SetPrinterName("before");
  // The printer dialog opens inside the print window: a second answer
  // handles it while the first waits.
  auto selectPrinter = [](const char* button) {
    return [button](QWidget* modal) {
      // The inner answer must be waiting before the click: the click opens the printer dialog's
      // own modal loop and returns only when that dialog is closed.
      ModalAnswer inner({Click(button)});
      qvtest::MouseClick(modal->findChild<QPushButton*>("Command3"));
      EXPECT_TRUE(inner.Done());
    };
  };
  ShowWith({selectPrinter("Cancel"), Click("Cancel")});
  EXPECT_EQ(Get<QLabel>("Label2")->text(), "before");
  bool askShown = false;
  // Nothing here tells the window that it prints to a file; it has to learn that from the printer
  // just chosen and then offer the file name checkbox.
  ShowWith({selectPrinter("Print"), [&](QWidget* modal) {
              askShown = modal->findChild<QCheckBox*>("Check1")->isVisible();
              qvtest::ClickCaption(modal, "Cancel");
            }});
  EXPECT_EQ(Get<QLabel>("Label2")->text(), "PRINT TO FILE (PDF)");
  EXPECT_EQ(Get<QLabel>("Label2")->toolTip(), "PRINT TO FILE (PDF)");
  EXPECT_TRUE(askShown);  // printing to a file now
}

}  // namespace

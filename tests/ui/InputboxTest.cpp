// SPDX-License-Identifier: GPL-3.0-or-later
// The input box: its buttons, the digits-only field and its layout.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "common/ModalAnswer.h"
#include "ui/MsgForm.h"

namespace {

using qv::MsgForm;
using qvtest::ModalAnswer;

// Finds the field by its object name. The result is null if the window has no such child, and the
// steps use it without a check.
QLineEdit* Field(QWidget* modal) { return modal->findChild<QLineEdit*>("Text1"); }

TEST(Inputbox, DigitsOnlyDefaultRestoresCancelReturnsEmpty) {
  MsgForm box;
  QString typed, restored;
  bool openAfterDefault = false;
  bool fieldFocusedAfterDefault = false;
  // The steps must be in place before Inputbox is called, as that call returns only when the box
  // has been answered. They write to the locals above by reference, and the expectations read
  // these afterwards.
  ModalAnswer answer({
      [&](QWidget* m) { qvtest::KeyClicks(Field(m), "a1b2"); },
      [&](QWidget* m) {
        // Read before Default is clicked, which puts "42" back. From "a1b2" the field keeps "12":
        // a and b are refused, and the first digit replaces the selected "42".
        typed = Field(m)->text();
        qvtest::ClickCaption(m, "Default");
      },
      [&](QWidget* m) {
        restored = Field(m)->text();
        openAfterDefault = m->isVisible();
        fieldFocusedAfterDefault = m->focusWidget() == Field(m);
        // Changes the field once more so that Cancel has something to discard: neither "42" nor
        // the typed 9 may come back.
        qvtest::KeyClicks(Field(m), "9");
        qvtest::ClickCaption(m, "Cancel");
      },
  });
  EXPECT_EQ(box.Inputbox("How many puzzles?", "42", 1), "");
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(typed, "12") << "letters refused, the selected default replaced";
  EXPECT_EQ(restored, "42");
  EXPECT_TRUE(openAfterDefault);
  EXPECT_TRUE(fieldFocusedAfterDefault);
  EXPECT_EQ(box.AnswerText(), "");
}

TEST(Inputbox, EnterReturnsTheFieldText) {
  MsgForm box;
  ModalAnswer answer({[](QWidget* m) { qvtest::KeyClicks(Field(m), "Hex 7"); },
                      qvtest::Click("Enter")});
  EXPECT_EQ(box.Inputbox("Name", "old", 0), "Hex 7");
  // The answer can also be read from the box after it has closed.
  EXPECT_EQ(box.AnswerText(), "Hex 7");
}

TEST(Inputbox, DigitsOnlySwitchedOffAgainForTheNextBox) {
  MsgForm box;
  {
    // The inner block ends this ModalAnswer before the next one is made for the second box.
    ModalAnswer answer({qvtest::Click("Enter")});
    ASSERT_EQ(box.Inputbox("n", "5", 1), "5");
  }
  ModalAnswer answer({[](QWidget* m) { qvtest::KeyClicks(Field(m), "ab3"); },
                      qvtest::Click("Enter")});
  // The same MsgForm is used again, so a digits-only rule left over from the first call would turn
  // "ab3" into "3". The third argument 2 admits letters, as 0 does.
  EXPECT_EQ(box.Inputbox("text", "", 2), "ab3");
}

TEST(Inputbox, FieldHasTheFocusWithItsTextSelectedAndEscapeCancels) {
  MsgForm box;
  bool focused = false, selected = false, open = false;
  QStringList captions;
  bool question = false;
  ModalAnswer answer({
      [&](QWidget* m) {
        focused = m->focusWidget() == Field(m);
        selected = Field(m)->selectedText() == "default text";
        captions = qvtest::VisibleCaptions(m);
        question = m->findChild<QLabel*>("vbquestion")->isVisible();
        // Return is sent to the field, not to a button; the next step then looks whether the box
        // is still there.
        qvtest::KeyClick(Field(m), Qt::Key_Return);
      },
      [&](QWidget* m) {
        open = m->isVisible();
        qvtest::ClickCaption(m, "Enter");
      },
  });
  EXPECT_EQ(box.Inputbox("Prompt", "default text", 0), "default text");
  EXPECT_TRUE(focused);
  EXPECT_TRUE(selected);
  EXPECT_TRUE(open) << "Enter in the field leaves the box open";
  EXPECT_TRUE(question);
  EXPECT_EQ(captions, (QStringList{"Enter", "Default", "Cancel"}));

  // Escape in the field answers Cancel, whatever the field holds.
  ModalAnswer escape({[&](QWidget* m) { qvtest::KeyClick(Field(m), Qt::Key_Escape); }});
  EXPECT_EQ(box.Inputbox("Prompt", "default text", 0), "");
  EXPECT_TRUE(escape.Done());
}

TEST(Inputbox, ClosingByTheTitleBarReturnsEmpty) {
  MsgForm box;
  // close() sends the same close event as the title bar does, and it must count as Cancel: the
  // default "keep" is not returned.
  ModalAnswer answer({[](QWidget* m) { m->close(); }});
  EXPECT_EQ(box.Inputbox("Prompt", "keep", 0), "");
}

TEST(Inputbox, LayoutNumbers) {
  MsgForm box;
  ModalAnswer answer({qvtest::Click("Cancel")});
  box.Inputbox("Short", "", 0);
  // The layout can still be read after the box has closed.
  const qv::MsgLayout& l = box.Layout();
  EXPECT_EQ(l.LabelLeft, 700);
  // The label's height depends on the font, so the heights are checked relative to it. For a label
  // height h the field is at h + 320, the buttons at h + 660, and the window is h + 1605 high.
  EXPECT_EQ(l.FieldTop, l.LabelHeight + 320);
  EXPECT_EQ(l.ButtonTop, l.FieldTop + 330 + 10);
  // The buttons follow one another in steps of 885, starting at the label's left edge: 700, 1585,
  // 2470.
  EXPECT_EQ(l.ButtonLeft, (std::array<int, 3>{700, 1585, 2470}));
  EXPECT_EQ(l.FieldLeft, 700);
  EXPECT_EQ(l.WindowWidth, 2470 + 885 + 350) << "a short prompt: the buttons set the width";
  EXPECT_EQ(l.WindowHeight, l.ButtonTop + 345 + 600);
}

}  // namespace

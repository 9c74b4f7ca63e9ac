// SPDX-License-Identifier: GPL-3.0-or-later
// The message box on screen: the buttons and images a style string names,
// the values they return, sizes, keys and colours.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <vector>

#include "common/ModalAnswer.h"
#include "platform/gui/controls/BoxControl.h"
#include "platform/gui/ControlColour.h"
#include "ui/MsgForm.h"
#include "platform/gui/ScreenUnits.h"

namespace {

using qv::MsgForm;
using qvtest::ModalAnswer;

// These tokens double as the object names of the image labels. ShownIcons reports in this order,
// so an expected list naming several images must follow it and not the order of the style string.
const QStringList kIconTokens{"vbquestion", "vbexclamation", "vbinformation", "vberror",
                              "vbcritical", "vbhappy",       "vbtrash",       "vbprint",
                              "vblighton",  "vbcustom"};

// Call it while the box is open: Qt reports a child of a hidden window as not visible, so the list
// would come back empty afterwards. A label that isn't found counts as not shown;
// CustomImagePlaceHasNoPicture is the test that insists the labels exist.
QStringList ShownIcons(QWidget* box) {
  QStringList shown;
  for (const QString& token : kIconTokens) {
    auto* icon = box->findChild<QLabel*>(token);
    if (icon && icon->isVisible()) shown << token;
  }
  return shown;
}

// Captions and Values run in parallel: Values[i] is what a click on Captions[i] returns, so both
// need the same length. Icons holds object names, in the order of kIconTokens.
struct StyleCase {
  const char* Style;
  QStringList Captions;
  std::vector<int> Values;
  QStringList Icons;
};

// Lets GoogleTest print a failing case by its style string instead of dumping the bytes of the
// struct.
std::ostream& operator<<(std::ostream& os, const StyleCase& c) { return os << '"' << c.Style << '"'; }

class MsgboxStyles : public ::testing::TestWithParam<StyleCase> {};

// Opens the box once per button, clicking each in turn: the captions stand in
// order, each returns its value, the images named are the ones shown.
TEST_P(MsgboxStyles, CaptionsValuesAndImages) {
  const StyleCase c = GetParam();
  MsgForm box;
  // A click ends the box, so trying a row of n buttons takes n openings. One MsgForm serves them
  // all, which also shows that an earlier answer doesn't disturb the next opening.
  for (int i = 0; i < c.Captions.size(); ++i) {
    QStringList captions, icons;
    // The steps must be set up before MsgboxA, which doesn't return until the box is closed. The
    // step copies what it needs into locals declared ahead of it, and the comparisons follow once
    // the box is gone.
    ModalAnswer answer({[&](QWidget* modal) {
      captions = qvtest::VisibleCaptions(modal);
      icons = ShownIcons(modal);
      qvtest::ClickCaption(modal, c.Captions[i]);
    }});
    const int result = box.MsgboxA("Message", c.Style);
    EXPECT_TRUE(answer.Done());
    EXPECT_EQ(captions, c.Captions);
    EXPECT_EQ(icons, c.Icons);
    EXPECT_EQ(result, c.Values[i]) << "button " << c.Captions[i].toStdString();
    EXPECT_EQ(box.Answer(), c.Values[i]);
    // LastButton is an index counted from zero, not a count: a lone Ok gives 0, Yes/No/Cancel
    // gives 2.
    EXPECT_EQ(box.LastButton(), c.Captions.size() - 1);
  }
}

// Some rows pin rules that are easy to break. "vbnormal" shows the same Ok as "vbok" but returns
// 0. "vbcontinuecancel" brings the information image without naming it. Misspelt pieces are
// dropped, and with no button left a plain Ok appears. "vbyesno+vbokcancel" names four buttons,
// but the box has room for three, so Cancel falls away.
INSTANTIATE_TEST_SUITE_P(
    Table, MsgboxStyles,
    ::testing::Values(
        StyleCase{"vbQuestion + vbYesNo", {"Yes", "No"}, {6, 7}, {"vbquestion"}},
        StyleCase{"vbok+vbcritical", {"Ok"}, {1}, {"vbcritical"}},
        StyleCase{"vbcritical+vbok", {"Ok"}, {1}, {"vbcritical"}},
        StyleCase{"", {"Ok"}, {1}, {}},
        StyleCase{"vbinformation", {"Ok"}, {1}, {"vbinformation"}},
        StyleCase{"vbnormal", {"Ok"}, {0}, {}},
        StyleCase{"vbokonly+vbexclamation", {"Ok"}, {1}, {"vbexclamation"}},
        StyleCase{"vbcontinuecancel", {"Continue", "Cancel"}, {6, 2}, {"vbinformation"}},
        StyleCase{"vbOKCancel + vbPrint", {"Ok", "Cancel"}, {1, 2}, {"vbprint"}},
        StyleCase{"vbcancelok+vblighton", {"Ok", "Cancel"}, {1, 2}, {"vblighton"}},
        StyleCase{"vbyesnocancel+vbhappy", {"Yes", "No", "Cancel"}, {6, 7, 2}, {"vbhappy"}},
        StyleCase{"vberror+vbabortretryignore", {"Abort", "Retry", "Ignore"}, {3, 4, 5},
                  {"vberror"}},
        StyleCase{"vbretrycancel+vbtrash", {"Retry", "Cancel"}, {4, 2}, {"vbtrash"}},
        StyleCase{"vbyes+vbcancel", {"Yes", "Cancel"}, {6, 2}, {}},
        StyleCase{" VBNO +vbabort+ vbignore ", {"No", "Abort", "Ignore"}, {7, 3, 5}, {}},
        StyleCase{"vbretry+vbcustom", {"Retry"}, {4}, {"vbcustom"}},
        StyleCase{"vbqestion+vbyesnoo", {"Ok"}, {1}, {}},
        StyleCase{"vbyesno+vbokcancel", {"Yes", "No", "Ok"}, {6, 7, 1}, {}},
        StyleCase{"vbquestion+vbexclamation+vbcancel", {"Cancel"}, {2},
                  {"vbquestion", "vbexclamation"}}));

TEST(MsgForm, CustomImagePlaceHasNoPicture) {
  MsgForm box;
  // The labels are children from construction on, so the box needn't be opened to look at their
  // pictures.
  for (const QString& token : kIconTokens) {
    auto* icon = box.findChild<QLabel*>(token);
    // Fatal on purpose, because the next check dereferences the label.
    ASSERT_NE(icon, nullptr) << token.toStdString();
    // One comparison covers both directions: "vbcustom" must have a null pixmap and the other nine
    // tokens must not.
    EXPECT_EQ(icon->pixmap().isNull(), token == "vbcustom") << token.toStdString();
  }
}

TEST(MsgForm, CaptionIsTheProductNameUnlessSet) {
  MsgForm box;
  EXPECT_EQ(box.windowTitle(), "Quilvane");
  box.SetCaption("Other");
  QString seen;
  // The title is read from the open window, so this covers what is on screen and not just what
  // SetCaption stored.
  ModalAnswer answer({[&](QWidget* modal) {
    seen = modal->windowTitle();
    qvtest::ClickCaption(modal, "Ok");
  }});
  box.MsgboxA("x", "vbok");
  EXPECT_EQ(seen, "Other");
}

TEST(MsgForm, EnterAtOnceChoosesTheFirstButton) {
  MsgForm box;
  // No step moves the focus first, so 6 proves that Yes had it from the start.
  ModalAnswer answer({qvtest::Key(Qt::Key_Return)});
  EXPECT_EQ(box.MsgboxA("Exit?", "vbQuestion + vbYesNo"), 6);
  EXPECT_TRUE(answer.Done());
}

TEST(MsgForm, TabMovesTheFocusToTheNextButton) {
  MsgForm box;
  // Tab goes from Yes to No, and Enter then gives No's 7. Had the focus stayed put, the result
  // would be 6.
  ModalAnswer answer({qvtest::Key(Qt::Key_Tab), qvtest::Key(Qt::Key_Return)});
  EXPECT_EQ(box.MsgboxA("Exit?", "vbyesnocancel"), 7);
}

// Letters do nothing; Space presses the button with the focus, as Enter
// does (on its release, which waits a moment for a key repeat).
TEST(MsgForm, LettersDoNotCloseTheBoxSpacePressesTheFocusedButton) {
  MsgForm box;
  std::vector<bool> openAfter;
  // The result alone can't tell whether a letter worked: N closing the box as No would give 7,
  // just what Tab and Space give later. So the box is looked at after each letter, and Done()
  // confirms that the later steps ran too.
  auto stillOpen = [&](QWidget* modal) { openAfter.push_back(modal->isVisible()); };
  ModalAnswer answer({qvtest::Key(Qt::Key_N), stillOpen, qvtest::Key(Qt::Key_Y), stillOpen,
                      qvtest::Key(Qt::Key_Tab), qvtest::Key(Qt::Key_Space)});
  EXPECT_EQ(box.MsgboxA("Exit?", "vbQuestion + vbYesNo"), 7);
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(openAfter, std::vector<bool>(2, true));

  // The last opening ended with the focus on No. Space without a Tab now has to give Yes, so the
  // focus must have gone back to the first button.
  ModalAnswer first({qvtest::Key(Qt::Key_Space)});
  EXPECT_EQ(box.MsgboxA("Exit?", "vbQuestion + vbYesNo"), 6);
  EXPECT_TRUE(first.Done());
}

TEST(MsgForm, AnyMouseButtonChooses) {
  MsgForm box;
  {
    // The wanted values differ between the two blocks (7, then 6), so an answer left over from the
    // first can't pass for the second.
    ModalAnswer answer({qvtest::Click("No", Qt::RightButton)});
    EXPECT_EQ(box.MsgboxA("?", "vbyesno"), 7);
  }
  {
    ModalAnswer answer({qvtest::Click("Yes", Qt::MiddleButton)});
    EXPECT_EQ(box.MsgboxA("?", "vbyesno"), 6);
  }
}

TEST(MsgForm, ClosingByTheTitleBarReturnsMinusOneAndKeepsAnswer) {
  MsgForm box;
  {
    ModalAnswer answer({qvtest::Click("Retry")});
    // Gives Answer() a known value, 4, for the closing below to leave alone. It is an ASSERT
    // because the last check means nothing without it.
    ASSERT_EQ(box.MsgboxA("?", "vbretrycancel"), 4);
  }
  ModalAnswer answer({[](QWidget* modal) { modal->close(); }});
  // The return value and Answer() part ways here: the call reports -1, while Answer() goes on
  // holding the last button chosen. A caller that must notice a closed box has to use the return
  // value.
  EXPECT_EQ(box.MsgboxA("?", "vbyesno"), -1);
  EXPECT_EQ(box.Answer(), 4);
}

// Layout numbers in twips and their pixels on screen.
class MsgboxSizes : public ::testing::Test {
 protected:
  // Opens the box, measures it on screen, closes it with its first visible button and hands back
  // the layout in twips. The members hold the pixel side of the latest call only, so a test must
  // check them before it calls Show again.
  qv::MsgLayout Show(const QString& message, const QString& style) {
    ModalAnswer answer({[&](QWidget* modal) {
      size = modal->size();
      labelText = modal->findChild<QLabel*>("Label1")->text();
      // Several tests call Show twice; without this the buttons of the earlier box would still be
      // counted.
      buttons.clear();
      for (int i = 0; i < 3; ++i) {
        // The controls cmd0 to cmd2 exist whether or not the style uses them, so visibility
        // decides which ones belong to the row.
        auto* b = modal->findChild<qv::BoxControl*>(QString("cmd%1").arg(i));
        if (b->isVisible()) buttons.push_back(b->geometry());
      }
      labelRect = modal->findChild<QLabel*>("Label1")->geometry();
      qvtest::ClickCaption(modal, qvtest::VisibleCaptions(modal).value(0));
    }});
    box.MsgboxA(message, style);
    return box.Layout();
  }
  // Expected pixels go through the same conversion as the form, for the same widget, so the tests
  // don't depend on one screen resolution.
  int Px(int twips) { return qv::TwipsToPixelsX(&box, twips); }
  int Py(int twips) { return qv::TwipsToPixelsY(&box, twips); }

  MsgForm box;
  QSize size;
  QString labelText;
  QRect labelRect;
  std::vector<QRect> buttons;
};

// The least width is three buttons of 885 twips, 2655 in all. A single button in the middle leaves
// (2655 - 885) / 2 = 885 on its left.
TEST_F(MsgboxSizes, OneShortLineGivesThreeButtonWidths) {
  const qv::MsgLayout l = Show("Done", "vbok");
  EXPECT_EQ(l.WindowWidth, 2655);
  EXPECT_EQ(l.ButtonTop, l.LabelTop + l.LabelHeight + 120);
  // 345 is the button height and 600 the space kept below the top of the row beyond it.
  EXPECT_EQ(l.WindowHeight, l.ButtonTop + 345 + 600);
  EXPECT_EQ(size, QSize(Px(2655), Py(l.WindowHeight)));
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0], QRect(Px(885), Py(l.ButtonTop), Px(885), Py(345)));
  EXPECT_EQ(labelRect.topLeft(), QPoint(Px(930), Py(420)));
}

TEST_F(MsgboxSizes, TwoLineBreaksGiveThreeLines) {
  const qv::MsgLayout one = Show("Line one", "vbok");
  const qv::MsgLayout three = Show("Line one\r\nLine two\r\nLine three", "vbyesno");
  // Counting the pieces shows that a "\r\n" pair makes one break, not two.
  EXPECT_EQ(labelText.split('\n').size(), 3);
  // The label is 120 twips taller than its text. That part must come off before comparing, since
  // it is added once per label and not once per line. The tolerance is 2 twips.
  EXPECT_NEAR(three.LabelHeight - 120, 3 * (one.LabelHeight - 120), 2);
  EXPECT_EQ(three.ButtonTop, three.LabelTop + three.LabelHeight + 120);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0].top(), Py(three.ButtonTop));
  EXPECT_EQ(labelRect.height(), Py(three.LabelHeight));
  // A lone line feed breaks the same way.
  const qv::MsgLayout lf = Show("Line one\nLine two\nLine three", "vbyesno");
  // Equal width as well as equal height: the carriage return of a "\r\n" pair takes no room in the
  // measured text.
  EXPECT_EQ(lf.LabelHeight, three.LabelHeight);
  EXPECT_EQ(lf.LabelWidth, three.LabelWidth);
}

TEST_F(MsgboxSizes, LongLineWidensTheBoxAndIsNotWrapped) {
  const QString line = "This line is much longer than the row of three buttons below it";
  const qv::MsgLayout wide = Show(line, "vbok");
  // The text comes back unchanged, so no line breaks were put in to make it fit.
  EXPECT_EQ(labelText, line);
  EXPECT_GT(wide.WindowWidth, 2655);
  // Past the least width the window follows the label, with 930 twips on either side. The left 930
  // is where the images have their place beside the text.
  EXPECT_EQ(wide.WindowWidth, 2 * 930 + wide.LabelWidth);
  // The widest of several lines sets the width.
  const qv::MsgLayout mixed = Show("short\r\n" + line + "\r\nalso short", "vbok");
  EXPECT_EQ(mixed.LabelWidth, wide.LabelWidth);
}

TEST_F(MsgboxSizes, ButtonsFormOneCentredRowWithoutGaps) {
  Show("Save the changes to the puzzle file now?", "vbyesnocancel");
  ASSERT_EQ(buttons.size(), 3u);
  // QRect::right() is the last pixel inside the rectangle, so buttons that touch differ by exactly
  // one. The same reason puts the - 1 into the margin checks below, where an odd remainder may
  // leave the two sides one pixel apart.
  EXPECT_EQ(buttons[1].left(), buttons[0].right() + 1);
  EXPECT_EQ(buttons[2].left(), buttons[1].right() + 1);
  EXPECT_NEAR(buttons[0].left(), size.width() - 1 - buttons[2].right(), 1);
  Show("Save the changes to the puzzle file now?", "vbyesno");
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_NEAR(buttons[0].left(), size.width() - 1 - buttons[1].right(), 1);
}

TEST(MsgForm, BlackFillTakesTheSchemeButtonColour) {
  MsgForm box;
  // The arguments are the ground, the button fill and the text colour. A fill of 0 is black, and
  // it stands for "use the scheme's button colour" instead of being painted.
  box.SetColours(qv::Rgb(10, 20, 30), 0, qv::Rgb(250, 200, 0));
  box.SetSchemeButtonColour(qv::Rgb(1, 2, 3));
  // Starts at a value that no expected colour has, so a step that never ran can't pass.
  qv::Colour face = -1;
  QColor labelText, labelBack;
  ModalAnswer answer({[&](QWidget* modal) {
    face = modal->findChild<qv::BoxControl*>("cmd0")->BackColor();
    const QPalette pal = modal->findChild<QLabel*>("Label1")->palette();
    labelText = pal.color(QPalette::WindowText);
    labelBack = pal.color(QPalette::Window);
    qvtest::ClickCaption(modal, "Ok");
  }});
  box.MsgboxA("x", "vbok");
  EXPECT_EQ(face, qv::Rgb(1, 2, 3));
  // FillColour() reports the colour really used, not the 0 that was passed in.
  EXPECT_EQ(box.FillColour(), qv::Rgb(1, 2, 3));
  EXPECT_EQ(labelText, QColor(250, 200, 0));
  EXPECT_EQ(labelBack, QColor(10, 20, 30));
}

TEST(MsgForm, TextsTooFaintOnTheirGroundAreShownInWhite) {
  // The program's near-black text on a dark scheme: the message, the button
  // captions and the input field's text would not read.
  MsgForm box;
  const qv::Colour dark = qv::Rgb(30, 32, 38), darkButton = qv::Rgb(64, 72, 90);
  box.SetColours(dark, darkButton, qv::Rgb(2, 2, 2));
  box.SetSchemeButtonColour(darkButton);
  QColor labelText, fieldText;
  qv::Colour caption = -1;
  // One ModalAnswer serves two boxes in a row: its first step answers MsgboxA, its second the
  // Inputbox call after it. The order of the steps must match the order of the calls.
  ModalAnswer answer({[&](QWidget* modal) {
                        labelText = modal->findChild<QLabel*>("Label1")->palette().color(QPalette::WindowText);
                        caption = modal->findChild<qv::BoxControl*>("cmd0")->ForeColor();
                        qvtest::ClickCaption(modal, "Ok");
                      },
                      [&](QWidget* modal) {
                        fieldText = modal->findChild<QLineEdit*>("Text1")->palette().color(QPalette::Text);
                        qvtest::ClickCaption(modal, "Cancel");
                      }});
  box.MsgboxA("x", "vbok");
  box.Inputbox("y", "", 0);
  EXPECT_EQ(labelText, QColor(255, 255, 255));
  EXPECT_EQ(caption, qv::Rgb(255, 255, 255));
  EXPECT_EQ(fieldText, QColor(255, 255, 255));
  // A light scheme keeps the program's own text colour.
  box.SetColours(qv::Rgb(236, 233, 216), qv::Rgb(220, 215, 195), qv::Rgb(2, 2, 2));
  ModalAnswer again({[&](QWidget* modal) {
    labelText = modal->findChild<QLabel*>("Label1")->palette().color(QPalette::WindowText);
    caption = modal->findChild<qv::BoxControl*>("cmd0")->ForeColor();
    qvtest::ClickCaption(modal, "Ok");
  }});
  box.MsgboxA("x", "vbok");
  EXPECT_EQ(labelText, QColor(2, 2, 2));
  EXPECT_EQ(caption, qv::Rgb(2, 2, 2));
}

TEST(MsgForm, SetFillIsKeptAndButtonsAreOnePointSmaller) {
  MsgForm box;
  box.SetColours(qv::Rgb(10, 20, 30), qv::Rgb(90, 80, 70), qv::Rgb(2, 2, 2));
  QFont f("Arial", 12);
  f.setBold(true);
  box.SetBoxFont(f);
  qv::Colour face = -1;
  int size = 0;
  bool bold = false;
  int labelSize = 0;
  ModalAnswer answer({[&](QWidget* modal) {
    // Looks at the second button, which shows that fill and font reach more than the one with the
    // focus.
    auto* b = modal->findChild<qv::BoxControl*>("cmd1");
    face = b->BackColor();
    size = b->FontSize();
    bold = b->FontBold();
    labelSize = modal->findChild<QLabel*>("Label1")->font().pointSize();
    qvtest::ClickCaption(modal, "Ok");
  }});
  box.MsgboxA("x", "vbokcancel");
  EXPECT_EQ(face, qv::Rgb(90, 80, 70));
  // The box font has 12 points, so the captions get 11 and the message keeps 12. Bold carries over
  // to the buttons.
  EXPECT_EQ(size, 11);
  EXPECT_TRUE(bold);
  EXPECT_EQ(labelSize, 12);
}

TEST(MsgForm, OpensCentredOverItsOwner) {
  QWidget owner;
  owner.setGeometry(100, 120, 800, 600);
  owner.show();
  // Wait for the owner to be on screen: the window system may place it and add a frame only then,
  // and the centres are compared by frameGeometry, which includes that frame.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
  MsgForm box(&owner);
  QPoint centre;
  ModalAnswer answer({[&](QWidget* modal) {
    centre = modal->frameGeometry().center();
    qvtest::ClickCaption(modal, "Ok");
  }});
  box.MsgboxA("x", "vbok");
  EXPECT_NEAR(centre.x(), owner.frameGeometry().center().x(), 2);
  EXPECT_NEAR(centre.y(), owner.frameGeometry().center().y(), 2);
}

TEST(MsgForm, FocusRestsOnTheFirstButton) {
  MsgForm box;
  QString focused;
  ModalAnswer answer({[&](QWidget* modal) {
    // Read before the click, since a click can itself move the focus.
    focused = qvtest::CaptionOf(modal->focusWidget());
    qvtest::ClickCaption(modal, "Cancel");
  }});
  box.MsgboxA("x", "vbyesnocancel");
  EXPECT_EQ(focused, "Yes");
}

// A question whose Yes throws something away starts on No; the next box
// starts on its first button again.
TEST(MsgForm, FocusStartsOnTheDefaultButtonTheStyleNames) {
  MsgForm box;
  QStringList focused;
  // Notes the focused caption first, because Enter closes the box. The return value then confirms
  // that the button with the focus is also the one Enter presses.
  auto enter = [&](QWidget* modal) {
    focused << qvtest::CaptionOf(modal->focusWidget());
    qvtest::Key(Qt::Key_Return)(modal);
  };
  {
    ModalAnswer answer({enter});
    EXPECT_EQ(box.MsgboxA("Reset puzzle?", "vbquestion+vbyesno+vbdefaultbutton2"), 7);
  }
  {
    ModalAnswer answer({enter});
    EXPECT_EQ(box.MsgboxA("Exit?", "vbquestion+vbyesno"), 6);
  }
  {
    ModalAnswer answer({enter});
    EXPECT_EQ(box.MsgboxA("Sure?", "vbok+vbdefaultbutton3"), 1) << "a button beyond the last: the first";
  }
  EXPECT_EQ(focused, (QStringList{"No", "Yes", "Ok"}));
}

// To assistive technology: a dialog described by its message, whose label
// is tied to the dialog (a screen reader reads the loose labels of a
// dialog as well as its description), and push buttons named by their
// captions.
TEST(MsgForm, DialogDescribedByItsMessageWithPushButtons) {
  MsgForm box;
  QString name, description;
  QStringList buttons, labels;
  ModalAnswer answer({[&](QWidget* modal) {
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(modal);
    name = dialog->text(QAccessible::Name);
    description = dialog->text(QAccessible::Description);
    // The checks in this step are EXPECT and not ASSERT. A fatal one would leave the step early,
    // Enter would never be pressed and the box would stay open.
    EXPECT_EQ(dialog->role(), QAccessible::Dialog);
    for (int i = 0; i < dialog->childCount(); ++i) {
      QAccessibleInterface* c = dialog->child(i);
      if (c->role() == QAccessible::Button && !c->state().invisible) buttons << c->text(QAccessible::Name);
      if (c->role() == QAccessible::StaticText) {
        labels << c->text(QAccessible::Name);
        const auto tied = c->relations(QAccessible::AllRelations);
        // The size is tested first, so tied[0] is read only when there is exactly one relation.
        // Its other end has to be the dialog itself.
        EXPECT_TRUE(tied.size() == 1 && tied[0].first->object() == modal) << "the label of the dialog";
      }
    }
    qvtest::Key(Qt::Key_Return)(modal);
  }});
  // The "\r\n" of the message arrives as a single "\n" in the label's name and in the description
  // alike.
  EXPECT_EQ(box.MsgboxA("Reset puzzle?\r\nYour letters go.", "vbquestion+vbyesno"), 6);
  EXPECT_EQ(name, "Quilvane");
  EXPECT_EQ(labels, QStringList{"Reset puzzle?\nYour letters go."});
  EXPECT_EQ(description, "Reset puzzle?\nYour letters go.");
  EXPECT_EQ(buttons, (QStringList{"Yes", "No"}));
}

// What is hidden (the third button, the other images, the input field) is
// not there for assistive technology; what is there has a name.
TEST(MsgForm, OnlyWhatIsShownIsThereForAssistiveTechnology) {
  MsgForm box;
  QStringList children;
  ModalAnswer answer({[&](QWidget* modal) {
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(modal);
    for (int i = 0; i < dialog->childCount(); ++i) {
      QAccessibleInterface* c = dialog->child(i);
      EXPECT_FALSE(c->state().invisible) << c->text(QAccessible::Name).toStdString();
      // Looking a child up must give the index it was fetched with, so leaving out hidden widgets
      // has to be done the same way in both directions.
      EXPECT_EQ(dialog->indexOfChild(c), i);
      children << c->text(QAccessible::Name);
    }
    qvtest::Key(Qt::Key_Return)(modal);
  }});
  box.MsgboxA("All done !", "vbhappy+vbok");
  // Sorted because the order of the children isn't what is tested, only which ones there are:
  // message, image and button.
  children.sort();
  EXPECT_EQ(children, (QStringList{"All done !", "Happy face", "Ok"}));
}

struct EscapeCase {
  const char* Style;
  int Answer;  // -1: Escape leaves the box open
};

class MsgboxEscape : public ::testing::TestWithParam<EscapeCase> {};

// Escape gives the "Cancel" answer where the box has that button, from a
// button or from the window; elsewhere it does nothing.
TEST_P(MsgboxEscape, CancelsWhereTheBoxCanBeCancelled) {
  const EscapeCase c = GetParam();
  MsgForm box;
  bool open = false;
  std::vector<ModalAnswer::Step> steps{qvtest::Key(Qt::Key_Escape)};
  // Where Escape does nothing, the box needs a second step to close it, or MsgboxA would not
  // return. That step clicks Ok, so a style listed with -1 must have an Ok worth 1. The test is
  // for below zero because 0 is a real answer, the one "vbnormal" gives.
  if (c.Answer < 0) {
    steps.push_back([&](QWidget* modal) {
      open = modal->isVisible();
      qvtest::ClickCaption(modal, "Ok");
    });
  }
  ModalAnswer answer(steps);
  const int got = box.MsgboxA("?", c.Style);
  if (c.Answer < 0) {
    EXPECT_TRUE(open);
    EXPECT_EQ(got, 1);
  } else {
    EXPECT_EQ(got, c.Answer);
  }
  EXPECT_TRUE(answer.Done());
}

// Escape answers Cancel where the box has it, else No; it closes a box that
// only tells something (one Ok) with that Ok's answer; a box with neither
// stays open.
INSTANTIATE_TEST_SUITE_P(Styles, MsgboxEscape,
                         ::testing::Values(EscapeCase{"vbokcancel", 2}, EscapeCase{"vbyesnocancel", 2},
                                           EscapeCase{"vbretrycancel", 2}, EscapeCase{"vbcontinuecancel", 2},
                                           EscapeCase{"vbquestion+vbyesno", 7},
                                           EscapeCase{"vbquestion+vbyesno+vbdefaultbutton2", 7},
                                           EscapeCase{"vbok+vbcritical", 1}, EscapeCase{"vbhappy+vbok", 1},
                                           EscapeCase{"vbnormal", 0}, EscapeCase{"vbok+vbretry", -1}));

TEST(MsgForm, EscapeOnTheWindowItselfCancelsToo) {
  MsgForm box;
  ModalAnswer answer({[](QWidget* modal) {
    // Takes the focus off the buttons, so the key reaches the window and not a button's own key
    // handling.
    modal->setFocus();
    qvtest::KeyClick(modal, Qt::Key_Escape);
  }});
  EXPECT_EQ(box.MsgboxA("?", "vbokcancel"), 2);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The label that never cuts its text off: whole when it fits, else a
// smaller font for numbers or the middle elided for names, with the whole
// text in the tool tip.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QTest>

#include "common/ModalAnswer.h"

#include "ui/FitLabel.h"

namespace {

using qv::FitLabel;

// Measures the text shown, not the full one, in the label's present font. A frameless label 80
// wide with an indent of 4 has room for 76 pixels.
bool Fits(const FitLabel& l) {
  return l.fontMetrics().horizontalAdvance(l.text()) <= l.contentsRect().width() - l.indent();
}

// One label of each kind with equal font, indent and size. They are shown because a hidden widget
// gets its resize event only when it is shown, while the tests resize and look at the result at
// once.
struct Labels {
  Labels() : shrink(FitLabel::Fit::Shrink), elide(FitLabel::Fit::ElideMiddle) {
    for (FitLabel* l : {&shrink, &elide}) {
      l->setIndent(4);
      l->setFont(QFont("Arial", 9));
      l->resize(80, 22);
      l->show();
    }
  }
  FitLabel shrink;
  FitLabel elide;
};

TEST(FitLabelTest, ShortTextsStayAsTheyAre) {
  Labels l;
  l.shrink.SetFullText("p# 5 of 9");
  l.elide.SetFullText("a.txt");
  EXPECT_EQ(l.shrink.text(), "p# 5 of 9");
  EXPECT_EQ(l.shrink.font().pointSizeF(), 9);
  EXPECT_EQ(l.elide.text(), "a.txt");
  // With nothing hidden there is no need for a tool tip, so it stays empty.
  EXPECT_EQ(l.elide.toolTip(), "");
}

TEST(FitLabelTest, NumbersShrinkAndNamesLoseTheirMiddle) {
  Labels l;
  l.shrink.SetFullText("p# 100000 of 100000");
  EXPECT_EQ(l.shrink.text(), "p# 100000 of 100000");
  EXPECT_LT(l.shrink.font().pointSizeF(), 9);
  EXPECT_TRUE(Fits(l.shrink));
  // Back to the given font once the text is short again.
  l.shrink.SetFullText("p# 1 of 2");
  // The fit has to start from the font that was given, not from the smaller one now in use, or the
  // label could never grow back to 9 points.
  EXPECT_EQ(l.shrink.font().pointSizeF(), 9);

  const QString name = "a-rather-long-file-name-for-a-small-label.txt";
  l.elide.SetFullText(name);
  EXPECT_TRUE(Fits(l.elide));
  EXPECT_TRUE(l.elide.text().startsWith("a-r")) << l.elide.text().toStdString();
  EXPECT_TRUE(l.elide.text().endsWith(".txt")) << l.elide.text().toStdString();
  // 0x2026 is the single ellipsis character, not three dots.
  EXPECT_TRUE(l.elide.text().contains(QChar(0x2026)));
  EXPECT_EQ(l.elide.toolTip(), name);
  // A tool tip of its own stays; a wider label shows the whole name.
  l.elide.SetOwnToolTip("/home/player/" + name);
  EXPECT_EQ(l.elide.toolTip(), "/home/player/" + name);
  l.elide.resize(600, 22);
  EXPECT_EQ(l.elide.text(), name);
  EXPECT_EQ(l.elide.toolTip(), "/home/player/" + name);
}

TEST(FitLabelTest, TextSetDirectlyAndFontChangesAreFittedToo) {
  Labels l;
  // setText goes past SetFullText, yet the text must become the full text. The step from 80 to 81
  // pixels is enough for a resize event, after which both the fit and FullText are checked.
  l.elide.setText("another-rather-long-file-name-for-a-small-label.txt");
  l.elide.resize(81, 22);
  EXPECT_TRUE(Fits(l.elide));
  EXPECT_EQ(l.elide.FullText(), "another-rather-long-file-name-for-a-small-label.txt");

  l.shrink.SetFullText("p# 10 of 10");
  // The new font counts as the given one from now on, and the text is fitted again without being
  // set again.
  l.shrink.setFont(QFont("Arial", 14));
  EXPECT_TRUE(Fits(l.shrink));
  EXPECT_EQ(l.shrink.text(), "p# 10 of 10");
}

TEST(FitLabelTest, ATextAsWideAsItsRoomStaysWholeAndAPixelLessDoesNot) {
  Labels l;
  const QString name = "exactly-as-wide.txt", count = "p# 12345 of 12345";
  // The metrics are made for the label as paint device, so the width is measured at the resolution
  // the label itself uses.
  const int nameWidth = QFontMetrics(l.elide.font(), &l.elide).horizontalAdvance(name);
  const int countWidth = QFontMetrics(l.shrink.font(), &l.shrink).horizontalAdvance(count);
  // The room is the width less the indent of 4.
  l.elide.resize(nameWidth + 4, 22);
  l.elide.SetFullText(name);
  EXPECT_EQ(l.elide.text(), name);
  EXPECT_EQ(l.elide.toolTip(), "");
  // Now the room is one pixel less than the name needs, so the name is elided and the tool tip
  // takes over the whole of it.
  l.elide.resize(nameWidth + 3, 22);
  EXPECT_NE(l.elide.text(), name);
  EXPECT_EQ(l.elide.toolTip(), name);

  l.shrink.resize(countWidth + 4, 22);
  l.shrink.SetFullText(count);
  EXPECT_EQ(l.shrink.font().pointSizeF(), 9);
  // The same missing pixel costs the number label some font size but none of its text.
  l.shrink.resize(countWidth + 3, 22);
  EXPECT_LT(l.shrink.font().pointSizeF(), 9);
  EXPECT_EQ(l.shrink.text(), count);
}

TEST(FitLabelTest, ShrinkingStopsAtSixPointsAndOnlyThenElides) {
  Labels l;
  const QString count = "p# 10000000 of 10000000";
  // A width of 30 leaves 26 pixels, too few for these 23 characters even at six points, so both
  // means are needed: the smallest font and the ellipsis.
  l.shrink.resize(30, 22);
  l.shrink.SetFullText(count);
  EXPECT_EQ(l.shrink.font().pointSizeF(), 6);
  EXPECT_TRUE(Fits(l.shrink));
  EXPECT_NE(l.shrink.text(), count);
  EXPECT_EQ(l.shrink.toolTip(), count);
  // Just room enough at six points: whole, in six points.
  const QFont six = l.shrink.font();
  l.shrink.resize(QFontMetrics(six, &l.shrink).horizontalAdvance(count) + 4, 22);
  EXPECT_EQ(l.shrink.text(), count);
  EXPECT_EQ(l.shrink.font().pointSizeF(), 6);
  // The tool tip set while the text was elided has to go again once the text is whole.
  EXPECT_EQ(l.shrink.toolTip(), "");
}

// The accessible name says what the label is, and follows its text.
TEST(FitLabel, SpokenNameFollowsTheWholeText) {
  Labels l;
  l.elide.SetSpokenFormat("Status: %1");
  // With no text yet, the colon and blank before %1 are dropped too, so "Status: %1" is spoken as
  // "Status".
  EXPECT_EQ(l.elide.SpokenName(), "Status");
  l.elide.SetFullText("Ready ...");
  EXPECT_EQ(l.elide.SpokenName(), "Status: Ready ...");
  l.elide.SetFullText("A status line far too long to be shown whole in the label");
  EXPECT_NE(l.elide.text(), l.elide.FullText());
  EXPECT_EQ(l.elide.SpokenName(), "Status: A status line far too long to be shown whole in the label")
      << "the whole text, not the elided one";
  // Asks the way a screen reader does, so the name that reaches it is checked and not just the
  // label's own method.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&l.elide)->text(QAccessible::Name),
            l.elide.SpokenName());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&l.elide)->role(), QAccessible::StaticText);
}

TEST(FitLabel, ClickableLabelIsAButtonForTheKeysAndAssistiveTechnology) {
  Labels l;
  int clicks = 0;
  QObject::connect(&l.shrink, &FitLabel::clicked, [&] { ++clicks; });
  l.shrink.SetSpokenFormat("Puzzle size %1");
  l.shrink.SetFullText("22");
  // The signal is already connected here, so a count of 0 means that the label itself ignored the
  // key.
  qvtest::KeyClick(&l.shrink, Qt::Key_Space, {}, " ");
  EXPECT_EQ(clicks, 0) << "not clickable yet";

  l.shrink.SetClickable(true);
  // The Tab key reaches the label, but a mouse click does not move the focus to it.
  EXPECT_EQ(l.shrink.focusPolicy(), Qt::TabFocus);
  qvtest::KeyClick(&l.shrink, Qt::Key_Space, {}, " ");
  qvtest::KeyClick(&l.shrink, Qt::Key_Return);
  qvtest::MouseClick(&l.shrink);
  // Space, Return and the mouse have each given exactly one click.
  EXPECT_EQ(clicks, 3);

  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&l.shrink);
  // An ASSERT, because the next lines use the pointer.
  ASSERT_NE(iface, nullptr);
  EXPECT_EQ(iface->role(), QAccessible::Button);
  EXPECT_EQ(iface->text(QAccessible::Name), "Puzzle size 22");
  ASSERT_NE(iface->actionInterface(), nullptr);
  iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // Waits with the event loop running, since the click may come only after doAction has returned.
  QTRY_COMPARE(clicks, 4);
}

}  // namespace

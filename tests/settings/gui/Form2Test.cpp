// SPDX-License-Identifier: GPL-3.0-or-later
// The options window under real clicks: the steps at their limits, the
// swatches, the scheme preview and Apply.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "common/ModalAnswer.h"
#include "common/TestFiles.h"
#include "platform/gui/ControlColour.h"
#include "platform/gui/ControlPaint.h"
#include "settings/ColourShades.h"
#include "settings/gui/ColPik.h"
#include "settings/gui/Form2.h"
#include "settings/gui/ShapeControl.h"
#include "settings/gui/StepSpinBox.h"
#include "settings/gui/Swatch.h"
#include "platform/gui/controls/BoxControl.h"

namespace {

using qv::Colour;
using qv::Rgb;

std::vector<std::string> SchemeSection(const std::string& header, const std::string& window,
                                       const std::string& button) {
  return {header,  "0;0;0",   "255;255;255", window,   "250;250;250", button, "100;100;100",
          "1;1;1", "2;2;2",   "3;3;3",       "4;4;4",  "5;5;5",       "6;6;6", "7;7;7"};
}

class Form2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    auto lines = SchemeSection("xp.col", "236;233;216", "220;215;195");
    auto ocean = SchemeSection("ocean.col", "214;232;245", "160;200;228");
    lines.insert(lines.end(), ocean.begin(), ocean.end());
    qvtest::WriteLines(dir.File("all.col"), lines);
    settings = qv::DefaultSettings(dir.Path() + "/");
    colours = qv::StartSchemeColours();
    form = std::make_unique<qv::Form2>(qv::OptionsBinding{settings, colours, hexShrink, dir.File("all.col"),
                                                          "Quilvane", Rgb(2, 2, 2), [this] { ++reapplied; }});
    form->FillFontList(QFontDatabase::families());
    form->FillSchemeList({"xp", "ocean", "default", "nosuch"});
  }
  void TearDown() override { form.reset(); }

  // Shows the window afresh, so that it fills itself from the settings. (Not
  // modal here, so that the messages it opens are the modal windows.)
  void Show() {
    form->hide();
    form->setWindowModality(Qt::NonModal);
    form->show();
  }
  // A control by name; the swatches are looked for in their group, since
  // the colour picker has a Label1 and a Label2 of its own.
  template <typename T>
  T* Get(const char* name) {
    QObject* within = form.get();
    if (std::string(name).rfind("Label", 0) == 0 && std::string(name) != "Label7")
      within = form->findChild<QGroupBox*>("Frame5");
    T* w = within->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void Click(const char* name, Qt::MouseButton b = Qt::LeftButton) { qvtest::MouseClick(Get<QWidget>(name), b); }
  Colour Swatch(const char* name) { return qv::FromQColor(Get<QLabel>(name)->palette().color(QPalette::Window)); }
  void ChooseScheme(const QString& shortName) {
    QComboBox* combo = Get<QComboBox>("Combo1");
    for (int i = 0; i <= combo->count() && combo->currentText() != shortName; ++i)
      qvtest::KeyClick(combo, combo->findText(shortName) > combo->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(combo->currentText(), shortName);
  }
  // Picks a colour of the picker's palette by clicking it.
  Colour PickPaletteColour(int row, int column) {
    auto* picker = Get<qv::ColPik>("ColPik1");
    const qv::TwipsBox b = qv::PaletteBox(row, column);
    const QPoint at(static_cast<int>((b.left + b.right) / 2.0 / picker->Surface().TwipsPerPixelX()),
                    static_cast<int>((b.top + b.bottom) / 2.0 / picker->Surface().TwipsPerPixelY()));
    qvtest::MouseClick(picker, Qt::LeftButton, {}, at);
    return qv::ClassicColour(4 * (row - 1) + (column - 1));
  }

  qvtest::TempDir dir;
  qv::Settings settings;
  qv::SchemeTable colours{};
  int hexShrink = 5;
  int reapplied = 0;
  std::unique_ptr<qv::Form2> form;
};

TEST_F(Form2Test, WindowAndHoverTexts) {
  Show();
  EXPECT_EQ(form->windowTitle(), "Quilvane Options");
  const std::pair<const char*, const char*> tips[] = {
      {"Label5", "Set Hex Fill Colour; select colour first"},
      {"Label4", "Set User Colour; select colour first"},
      {"Label3", "Set Grid Colour; select colour first"},
      {"Label1", "Set Border Colour; select colour first"},
      {"Label2", "Set Fixed Letters Colour; select colour first"},
      {"Label7", "Left-Rightclick to set font size"},
      {"frame2", "Click to set hexagon border width"},
  };
  for (const auto& [name, tip] : tips) EXPECT_EQ(Get<QWidget>(name)->toolTip(), tip) << name;
  const std::pair<const char*, const char*> groups[] = {
      {"Frame3", "Fonts"}, {"frame2", "Border"}, {"Frame5", "Colours"}, {"Frame4", "Select Colour"},
      {"Frame1", "Colour Scheme: xp"}};
  for (const auto& [name, title] : groups) EXPECT_EQ(Get<QGroupBox>(name)->title(), title) << name;
  EXPECT_EQ(Get<qv::BoxControl>("Command1")->Caption(), "Apply changes");
  EXPECT_EQ(Get<qv::BoxControl>("Command2")->Caption(), "Close this window");
  EXPECT_EQ(Get<qv::BoxControl>("cmdadjust4")->Caption(), "+-");
  EXPECT_EQ(Get<QComboBox>("Combo1")->currentText(), "xp");
  EXPECT_EQ(Get<QListWidget>("List2")->count(), QFontDatabase::families().size());
}

TEST_F(Form2Test, FontSizeAndBorderWidthStepsAtTheirLimits) {
  struct Case {
    const char* target;  // Label7: font size; frame2: border width
    int start;
    Qt::MouseButton button;
    int expected;
  };
  const Case cases[] = {
      {"Label7", 8, Qt::RightButton, 8},  {"Label7", 32, Qt::LeftButton, 32},
      {"Label7", 10, Qt::LeftButton, 11}, {"Label7", 10, Qt::RightButton, 9},
      {"frame2", 20, Qt::LeftButton, 1},  {"frame2", 1, Qt::RightButton, 1},
      {"frame2", 5, Qt::LeftButton, 6},   {"frame2", 5, Qt::RightButton, 4},
  };
  for (const Case& c : cases) {
    const bool font = std::string(c.target) == "Label7";
    (font ? settings.FontSize : settings.BorderWidth) = c.start;
    Show();
    Click(c.target, c.button);
    Click("Command1");
    EXPECT_EQ(font ? settings.FontSize : settings.BorderWidth, c.expected)
        << c.target << " from " << c.start << " button " << c.button;
  }
}

TEST_F(Form2Test, ButtonColourStepAtItsLimits) {
  struct Case {
    Qt::MouseButton button;
    Colour expected;
  };
  for (const Case& c : {Case{Qt::RightButton, Rgb(255, 15, 138)}, Case{Qt::LeftButton, Rgb(240, 10, 118)}}) {
    colours[qv::kButtonEntry] = Rgb(250, 5, 128);
    colours[qv::kSavedButtonEntry] = 0;
    Show();
    Click("cmdadjust4", c.button);
    EXPECT_EQ(colours[qv::kButtonEntry], c.expected);
    EXPECT_EQ(colours[qv::kSavedButtonEntry], c.expected);  // kept as the saved button colour
    EXPECT_EQ(Get<qv::BoxControl>("Command1")->BackColor(), c.expected);
  }
}

TEST_F(Form2Test, SwatchesTakeThePickedColourAndBlackBeforeAnyPick) {
  Show();
  EXPECT_EQ(form->SelectedColour(), 0);
  Click("Label5");                    // hexagon fill, before any pick
  Click("Label2", Qt::RightButton);   // only a left click sets the other swatches
  Click("Label1", Qt::RightButton);   // the border swatch takes any button
  EXPECT_EQ(Swatch("Label5"), Rgb(0, 0, 0));
  EXPECT_EQ(Swatch("Label2"), settings.FixedColour);
  const Colour green = PickPaletteColour(3, 3);
  EXPECT_EQ(form->SelectedColour(), green);
  Click("Label4");
  Click("Label1", Qt::MiddleButton);
  Click("Command1");
  EXPECT_EQ(settings.FillColour, Rgb(0, 0, 0));
  EXPECT_EQ(settings.FixedColour, Rgb(255, 0, 0));
  EXPECT_EQ(settings.UserColour, green);
  EXPECT_EQ(settings.BorderColour, green);
  EXPECT_EQ(reapplied, 1);
}

TEST_F(Form2Test, SchemePreviewAndApply) {
  Show();
  ChooseScheme("ocean");
  const Colour ocean = Rgb(214, 232, 245);
  EXPECT_EQ(colours[qv::kWindowEntry], ocean);
  EXPECT_EQ(colours[qv::kMenuEntry], Rgb(250, 250, 250));  // as the file has it
  EXPECT_EQ(colours[qv::kSavedButtonEntry], colours[qv::kButtonEntry]);
  // The board's own colours stay: the given letters keep theirs.
  EXPECT_EQ(Swatch("Label2"), settings.FixedColour);
  EXPECT_EQ(Get<QGroupBox>("Frame1")->title(), "Colour Scheme: ocean");
  EXPECT_EQ(Get<qv::ColPik>("ColPik1")->SchemeColor(), ocean);
  EXPECT_EQ(Get<qv::ColPik>("ColPik1")->BackColor(), ocean);
  EXPECT_EQ(form->SelectedColour(), 0);  // showing a scheme is not picking a colour
  EXPECT_EQ(Get<qv::BoxControl>("Command1")->BackColor(), Rgb(160, 200, 228));

  // Apply: the settings take the window's values; the board shrink goes.
  QListWidget* fonts = Get<QListWidget>("List2");
  QListWidgetItem* last = fonts->item(fonts->count() - 1);
  fonts->scrollToItem(last);
  qvtest::MouseClick(fonts->viewport(), Qt::LeftButton, {}, fonts->visualItemRect(last).center());
  Click("Command1");
  EXPECT_EQ(settings.SchemeName, "ocean.col");
  EXPECT_EQ(settings.FixedColour, Rgb(255, 0, 0));
  EXPECT_EQ(settings.FontName, last->text().toStdString());
  EXPECT_EQ(hexShrink, 0);
  EXPECT_EQ(reapplied, 1);
  EXPECT_TRUE(form->isVisible());  // the window stays open
}

TEST_F(Form2Test, DefaultSchemeIsThePlatformsOwnWithoutReadingTheFile) {
  Show();
  qvtest::ModalAnswer none({[](QWidget* modal) {
    ADD_FAILURE() << "unexpected message";
    modal->close();
  }});
  ChooseScheme("default");
  const Colour window = qv::ScreenRgb(qv::kSysWindow);
  EXPECT_EQ(colours[qv::kWindowEntry], window);
  EXPECT_EQ(colours[qv::kButtonEntry], window);
  EXPECT_EQ(colours[qv::kMenuEntry], 0);
  EXPECT_EQ(Swatch("Label2"), settings.FixedColour);
}

TEST_F(Form2Test, MissingSchemeIsReportedAndTheDefaultTakesOver) {
  Show();
  QString text, title;
  qvtest::ModalAnswer answer({[&](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) text = box->text();
    title = modal->windowTitle();
    qvtest::ClickCaption(modal, "OK");
  }});
  ChooseScheme("nosuch");
  EXPECT_TRUE(answer.Done());
  EXPECT_TRUE(text.startsWith("Color Scheme: nosuch.col not found\r\n")) << text.toStdString();
  EXPECT_TRUE(text.endsWith(": it has no section nosuch.col")) << text.toStdString();
  EXPECT_EQ(title, "Quilvane");
  EXPECT_EQ(settings.SchemeName, "default.col");
  EXPECT_EQ(Get<qv::ColPik>("ColPik1")->SchemeColor(), 0);
}

TEST_F(Form2Test, ShownAgainItForgetsWhatWasNotApplied) {
  Show();
  Click("Label5");  // black, not applied
  Click("Command2");
  EXPECT_FALSE(form->isVisible());
  Show();
  EXPECT_EQ(Swatch("Label5"), settings.FillColour);
  EXPECT_EQ(reapplied, 0);
}

// What the keyboard reaches, in order, and what assistive technology calls
// each: every control of the window, each named by what it sets.
TEST_F(Form2Test, TabGoesThroughEveryControlEachNamedByWhatItSets) {
  Show();
  form->activateWindow();
  for (int i = 0; i < 500 && !form->isActiveWindow(); ++i) QApplication::processEvents(QEventLoop::AllEvents, 10);
  ASSERT_TRUE(form->isActiveWindow());
  const std::pair<const char*, const char*> expected[] = {
      {"ColPik1", "Colour boxes and shades"},
      {"hsrRed", "Red"}, {"spnRed", "Red value"}, {"hsrGreen", "Green"}, {"spnGreen", "Green value"},
      {"hsrBlue", "Blue"}, {"spnBlue", "Blue value"},
      {"Label5", "Hexagon fill colour"}, {"Label4", "Your letters colour"},
      {"Label3", "Grid and numbers colour"}, {"Label1", "Hexagon border colour"},
      {"Label2", "Given letters colour"},
      {"List2", "Font"}, {"spnFontSize", "Font size"}, {"spnBorderWidth", "Border width"},
      {"Combo1", nullptr},  // a combo box is named by its label (below)
      {"cmdadjust4", "Button colour"}, {"Command1", "Apply changes"}, {"Command2", "Close this window"},
  };
  form->findChild<QWidget*>("ColPik1")->setFocus(Qt::TabFocusReason);
  for (int round = 0; round < 2; ++round) {  // and round again from the last to the first
    for (const auto& [name, accessible] : expected) {
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      EXPECT_EQ(focus->objectName().toStdString(), name);
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(focus);
      ASSERT_NE(a, nullptr) << name;
      if (accessible) EXPECT_EQ(a->text(QAccessible::Name).toStdString(), accessible);
      // Every control tells assistive technology what it is, not just its value.
      EXPECT_NE(a->role(), QAccessible::StaticText) << name;
      qvtest::KeyClick(focus, Qt::Key_Tab);
    }
  }
  // The scheme list is labelled "Scheme:", the relation a screen reader
  // names a combo box by.
  QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(Get<QComboBox>("Combo1"));
  bool labelled = false;
  for (const auto& [other, relation] : combo->relations(QAccessible::Label))
    labelled = labelled || other->text(QAccessible::Name) == "Scheme:";
  EXPECT_TRUE(labelled);
  // The scheme list stands on the scheme shown: Down goes to the next one.
  QComboBox* schemes = Get<QComboBox>("Combo1");
  EXPECT_EQ(schemes->currentIndex(), schemes->findText("xp"));
  qvtest::KeyClick(schemes, Qt::Key_Down);
  EXPECT_EQ(schemes->currentText(), "ocean");
  EXPECT_EQ(colours[qv::kWindowEntry], Rgb(214, 232, 245));  // and shows it
  // Shift+Tab goes back.
  qvtest::KeyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "Command2");
}

// Each control changes from the keyboard as it does with the mouse.
TEST_F(Form2Test, EveryControlChangesFromTheKeyboard) {
  Show();
  auto* picker = Get<qv::ColPik>("ColPik1");
  // A colour from the boxes: navy, to the right of black.
  qvtest::KeyClick(picker, Qt::Key_Right);
  qvtest::KeyClick(picker, Qt::Key_Space);
  EXPECT_EQ(form->SelectedColour(), Rgb(0, 0, 128));
  // Space on a swatch gives it the picked colour; the arrows go on to the next.
  qv::Swatch* fill = Get<qv::Swatch>("Label5");
  qvtest::KeyClick(fill, Qt::Key_Space);
  EXPECT_EQ(Swatch("Label5"), Rgb(0, 0, 128));
  qvtest::KeyClick(fill, Qt::Key_Down);
  EXPECT_EQ(form->focusWidget(), Get<QWidget>("Label4"));
  qvtest::KeyClick(Get<QWidget>("Label4"), Qt::Key_Up);
  EXPECT_EQ(form->focusWidget(), fill);
  qvtest::KeyClick(Get<QWidget>("Label2"), Qt::Key_Down);  // the last stays the last
  EXPECT_EQ(form->focusWidget(), Get<QWidget>("Label2"));
  qvtest::KeyClick(Get<QWidget>("Label4"), Qt::Key_Return);
  EXPECT_EQ(Swatch("Label4"), Rgb(0, 0, 128));

  // The font list: the arrow keys choose the font of the sample.
  QListWidget* fonts = Get<QListWidget>("List2");
  fonts->setCurrentRow(0);
  qvtest::KeyClick(fonts, Qt::Key_Down);
  EXPECT_EQ(Get<QLabel>("Label7")->font().family(), fonts->item(1)->text());

  // Font size and border width: the arrows, + and -, at their limits.
  auto* size = Get<qv::StepSpinBox>("spnFontSize");
  auto* width = Get<qv::StepSpinBox>("spnBorderWidth");
  struct Case {
    qv::StepSpinBox* box;
    int start;
    int key;
    int expected;
  };
  const Case cases[] = {
      {size, 10, Qt::Key_Plus, 11},  {size, 10, Qt::Key_Minus, 9}, {size, 10, Qt::Key_Up, 11},
      {size, 32, Qt::Key_Plus, 32},  {size, 8, Qt::Key_Down, 8},   {size, 10, Qt::Key_PageUp, 20},
      {width, 20, Qt::Key_Plus, 1},  {width, 1, Qt::Key_Minus, 1}, {width, 5, Qt::Key_Up, 6},
      {width, 5, Qt::Key_Down, 4},   {width, 15, Qt::Key_PageUp, 20},
  };
  for (const Case& c : cases) {
    c.box->setValue(c.start);
    qvtest::KeyClick(c.box, c.key);
    EXPECT_EQ(c.box->value(), c.expected) << c.box->objectName().toStdString() << " from " << c.start;
  }
  size->setValue(14);
  EXPECT_EQ(Get<QLabel>("Label7")->font().pointSize(), 14);  // the sample follows
  width->setValue(7);
  EXPECT_EQ(Get<qv::ShapeControl>("Line1")->BorderWidth(), 7);

  // The button colour: Space darker, + and Shift+F10 lighter, - darker.
  auto* adjust = Get<qv::BoxControl>("cmdadjust4");
  colours[qv::kButtonEntry] = Rgb(100, 100, 100);
  qvtest::KeyClick(adjust, Qt::Key_Plus);
  EXPECT_EQ(colours[qv::kButtonEntry], Rgb(110, 110, 110));
  qvtest::KeyClick(adjust, Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_EQ(colours[qv::kButtonEntry], Rgb(120, 120, 120));
  qvtest::KeyClick(adjust, Qt::Key_Minus);
  qvtest::KeyClick(adjust, Qt::Key_Space);
  // Space counts on its release, once no key repeat followed.
  QTRY_COMPARE(colours[qv::kButtonEntry], Rgb(100, 100, 100));

  // Apply from the keyboard takes it all.
  qvtest::KeyClick(Get<QWidget>("Command1"), Qt::Key_Return);
  EXPECT_EQ(reapplied, 1);
  EXPECT_EQ(settings.FillColour, Rgb(0, 0, 128));
  EXPECT_EQ(settings.UserColour, Rgb(0, 0, 128));
  EXPECT_EQ(settings.FontSize, 14);
  EXPECT_EQ(settings.BorderWidth, 7);
}

// The values show beside the controls the mouse steps, and follow them.
TEST_F(Form2Test, FontSizeAndBorderWidthShowTheirValues) {
  settings.FontSize = 12;
  settings.BorderWidth = 3;
  Show();
  EXPECT_EQ(Get<qv::StepSpinBox>("spnFontSize")->text(), "12 pt");
  EXPECT_EQ(Get<qv::StepSpinBox>("spnBorderWidth")->text(), "3 px");
  Click("Label7");
  Click("frame2", Qt::RightButton);
  EXPECT_EQ(Get<qv::StepSpinBox>("spnFontSize")->value(), 13);
  EXPECT_EQ(Get<qv::StepSpinBox>("spnBorderWidth")->value(), 2);
  EXPECT_TRUE(Get<qv::StepSpinBox>("spnFontSize")->isVisible());
  EXPECT_TRUE(Get<qv::StepSpinBox>("spnBorderWidth")->isVisible());
}

// Beside each swatch: whether the board draws that colour darker or
// lighter to keep it readable on the fill.
TEST_F(Form2Test, SwatchesSayWhereTheBoardShadesTheirColourToReadOnTheFill) {
  settings.FillColour = Rgb(255, 255, 255);
  settings.FixedColour = Rgb(255, 0, 0);  // 4.0:1 on white
  settings.UserColour = Rgb(0, 0, 128);
  Show();
  EXPECT_EQ(Get<QLabel>("Name2")->text(), "Given letters (bold), drawn darker");
  EXPECT_EQ(Get<QLabel>("Name4")->text(), "Your letters (plain)");
  EXPECT_EQ(Get<QLabel>("Name5")->text(), "Hexagon fill");
  EXPECT_NE(Get<QWidget>("Label2")->accessibleDescription().indexOf("drawn darker"), -1);
  settings.FillColour = Rgb(0, 0, 0);
  Show();
  EXPECT_EQ(Get<QLabel>("Name4")->text(), "Your letters (plain), drawn lighter");
  EXPECT_EQ(Get<QLabel>("Name3")->text(), "Grid and numbers, drawn lighter");
}

}  // namespace

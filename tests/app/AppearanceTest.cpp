// SPDX-License-Identifier: GPL-3.0-or-later
// The colour scheme on the main window's real widgets: what ApplyAppearance
// paints, the saved button colour, the menu bar, a scheme that cannot be
// found, and the options window changing the board on screen.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <sys/stat.h>

#include <algorithm>
#include <functional>


#include "app/Form1Fixture.h"
#include "files/gui/PrntForm.h"
#include "platform/Contrast.h"
#include "platform/gui/ControlColour.h"
#include "settings/ColourScheme.h"
#include "settings/ColourShades.h"
#include "settings/Config.h"
#include "settings/gui/ColPik.h"
#include "settings/gui/Form2.h"
#include "ui/MsgForm.h"

namespace {

using qv::BoxControl;
using qv::Colour;
using qv::Rgb;
using qvtest::ModalAnswer;

// Starts the main window on a chosen scheme and compares its colours with those of the shipped
// scheme list. Configure has to come before Start, which applies the scheme the configuration
// names. Colours are read from palettes where a widget's own setting matters and from grabbed or
// drawn pixels where the result on screen does.
class AppearanceTest : public qvtest::Form1Fixture {
 protected:
  // A configuration naming the scheme (and a saved button colour).
  void Configure(const std::string& scheme, Colour button = 0) {
    qv::Settings s = qv::DefaultSettings(dir.Path() + "/");
    s.SchemeName = scheme;
    // With 0 the scheme's own button colour stays in force, as the dark scheme test relies on;
    // another value, such as blue, takes its place.
    s.ButtonColour = button;
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(qv::SavecfgFile(dir.Path() + "/", s, {}));
  }
  // Starts the game, answering the message it shows on the way with Ok;
  // the message's text.
  QString StartReadingItsMessage() {
    QString shown;
    // Set up before Start because the message opens during that call. The text is copied while the
    // box is still there, before Ok closes it.
    ModalAnswer answer({[&](QWidget* modal) {
      shown = modal->findChild<QLabel*>("Label1")->text();
      qvtest::ClickCaption(modal, "Ok");
    }});
    Start();
    // Tells a message that never came from one with an empty text.
    EXPECT_TRUE(answer.Done());
    return shown;
  }
  // Reads the shipped list, not the copy in the test's folder, so damage done to that copy cannot
  // change the expected colours.
  qv::SchemeTable Shipped(const std::string& name) {
    qv::SchemeTable t = qv::StartSchemeColours();
    EXPECT_TRUE(qv::ReadSchemeSection(qvtest::kShipped + "all.col", name, t, qv::SectionReading::Load).found);
    return t;
  }
  // Asks the palette, not the picture. Widgets that draw their content on Base, such as the list
  // and the range field, need that role named.
  static Colour Ground(QWidget* w, QPalette::ColorRole role = QPalette::Window) {
    return qv::FromQColor(w->palette().color(role));
  }
  static Colour Ink(QWidget* w, QPalette::ColorRole role = QPalette::WindowText) {
    return qv::FromQColor(w->palette().color(role));
  }
  // The colour of the empty right end of the menu bar, as it is painted.
  Colour MenuBarColour() {
    const QImage bar = window->menuBar()->grab().toImage();
    return qv::FromQColor(bar.pixelColor(bar.width() - 4, bar.height() / 2));
  }
  // The face of the message box's first button while a message shows.
  Colour MessageButtonFace() {
    // Stays -1 if no box opens, so the caller's comparison shows that nothing was read.
    Colour face = -1;
    ModalAnswer answer({[&](QWidget* modal) {
      face = modal->findChild<BoxControl*>("cmd0")->BackColor();
      qvtest::ClickCaption(modal, "Ok");
    }});
    window->MsgboxA("x", "vbok");
    return face;
  }
  // Needs a started window. It also opens a message box and answers it, so it cannot run while
  // another box waits for an answer.
  void ExpectPainted(const qv::SchemeTable& t) {
    const Colour ground = t[qv::kWindowEntry], button = t[qv::kButtonEntry];
    auto* canvas = Child<qv::BoardCanvas>("Picture1");
    EXPECT_EQ(Ground(canvas), ground);
    // The palette alone would not tell whether the drawing was made again in the new colour, so a
    // point of the surface is checked too.
    EXPECT_EQ(canvas->Surface().PointColour(20, 20), ground);  // the drawing's own background
    auto* page = Child<qv::BoardCanvas>("picinner");
    EXPECT_EQ(Ground(page), ground);
    EXPECT_EQ(page->Surface().PointColour(20, 20), ground);
    for (const char* name : {"Statx", "Label1", "Label2", "Label4", "Frame1", "picouter"})
      EXPECT_EQ(Ground(Child<QWidget>(name)), ground) << name;
    EXPECT_EQ(Ground(Child<QWidget>("List2a"), QPalette::Base), ground);
    EXPECT_EQ(Ground(Child<QWidget>("Label3")), button);
    for (const char* name : {"cmdload", "cmdarrow0", "cmdarrow1", "cmdarrow2", "cmdcreate", "cmdshowsol",
                             "cmdloaddict", "cmdverify", "cmdzoom0", "cmdzoom1", "cmdzoom2", "cmdundo"})
      EXPECT_EQ(Child<BoxControl>(name)->BackColor(), button) << name;
    EXPECT_EQ(MessageButtonFace(), button);
    EXPECT_EQ(window->Messages().BackColour(), ground);
    // Every label reads well on its ground.
    for (const char* name : {"Statx", "Label1", "Label2", "Label4", "Label3"}) {
      QWidget* w = Child<QWidget>(name);
      // Measures each label against its own ground: Label3 stands on the button colour, the others
      // on the window colour.
      EXPECT_GE(qv::ContrastRatio(Ink(w), Ground(w)), qv::kReadableContrast) << name;
    }
  }
};

// Runs without Configure, so the scheme name checked here is the one the program starts with.
TEST_F(AppearanceTest, DefaultSchemeOnTheRealWidgets) {
  WritePuzzles(2);
  Start();
  const qv::SchemeTable xp = Shipped("xp.col");
  EXPECT_EQ(State().settings.SchemeName, "xp.col");
  EXPECT_EQ(State().ButtonColourIndex, qv::kButtonEntry);
  ExpectPainted(xp);
  EXPECT_EQ(MenuBarColour(), xp[qv::kMenuEntry]);
  EXPECT_EQ(Ink(Child<QWidget>("Statx")), State().TextColour);
}

TEST_F(AppearanceTest, DarkSchemeOnTheRealWidgetsWithReadableTexts) {
  WritePuzzles(2);
  Configure("dark.col");
  Start();
  const qv::SchemeTable dark = Shipped("dark.col");
  ExpectPainted(dark);
  EXPECT_EQ(MenuBarColour(), dark[qv::kMenuEntry]);
  // Takes the ground from the scheme table, since the painted bar was compared with that entry
  // just before.
  EXPECT_GE(qv::ContrastRatio(Ink(window->menuBar()), dark[qv::kMenuEntry]), qv::kReadableContrast);
  // The clue page's text is light on the dark page.
  const QImage page = Child<qv::BoardCanvas>("picinner")->Surface().Image();
  // Relative luminance runs from 0 for black to 1 for white. On a dark page, pixels above 0.6 must
  // come from what is drawn on it, and more than 200 of them means real text, not a few stray
  // dots.
  int light = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qv::RelativeLuminance(qv::FromQColor(page.pixelColor(x, y))) > 0.6) ++light;
  EXPECT_GT(light, 200);
  // The message box's text and buttons.
  QColor text;
  // Both colours are copied out while the box is open and compared once it has closed.
  Colour caption = 0;
  ModalAnswer answer({[&](QWidget* modal) {
    text = modal->findChild<QLabel*>("Label1")->palette().color(QPalette::WindowText);
    caption = modal->findChild<BoxControl*>("cmd0")->ForeColor();
    qvtest::ClickCaption(modal, "Ok");
  }});
  window->MsgboxA("x", "vbok");
  EXPECT_GE(qv::ContrastRatio(qv::FromQColor(text), dark[qv::kWindowEntry]), qv::kReadableContrast);
  EXPECT_GE(qv::ContrastRatio(caption, dark[qv::kButtonEntry]), qv::kReadableContrast);
  // The print-range window, made on first use, takes the scheme as well.
  QWidget* form = &window->PrintForm();
  // The form is first asked for after the scheme was applied, so it has to take the colours when
  // it is made. The end of this test covers the other order, a form that exists before the scheme
  // changes.
  EXPECT_EQ(Ground(form), dark[qv::kWindowEntry]);
  // The range field: in the button colour while it takes input, on the
  // window's own colour with fainter text while it is switched off.
  const QPalette field = form->findChild<QWidget*>("Text1")->palette();
  // One palette holds both the Active and the Disabled group, so both looks can be checked without
  // switching the field off.
  EXPECT_EQ(qv::FromQColor(field.color(QPalette::Active, QPalette::Base)), dark[qv::kButtonEntry]);
  EXPECT_EQ(qv::FromQColor(field.color(QPalette::Disabled, QPalette::Base)), dark[qv::kWindowEntry]);
  EXPECT_NE(field.color(QPalette::Disabled, QPalette::Text), field.color(QPalette::Active, QPalette::Text));
  // Its option buttons' round marks show on the dark window: drawn white
  // with a dark dot, the caption light.
  for (const char* name : {"Option1", "Option2"}) {
    QWidget* option = form->findChild<QWidget*>(name);
    // Three contrasts are needed: the disc against the window, the dot against the disc, and the
    // caption against the window. A disc in the window's colour would fail the first, even with a
    // readable caption.
    EXPECT_GE(qv::ContrastRatio(Ground(option, QPalette::Base), dark[qv::kWindowEntry]), qv::kReadableContrast) << name;
    EXPECT_GE(qv::ContrastRatio(Ink(option, QPalette::Text), Ground(option, QPalette::Base)), qv::kReadableContrast)
        << name;
    EXPECT_GE(qv::ContrastRatio(Ink(option), dark[qv::kWindowEntry]), qv::kReadableContrast) << name;
    const QImage shown = option->grab().toImage();
    int light = 0;
    // Scans just a square as wide as the widget is high, at its left end. The caption is light as
    // well, and a scan of the whole width could count its letters as the mark.
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.height(); ++x)  // the mark stands at the left
        light += qv::RelativeLuminance(qv::FromQColor(shown.pixelColor(x, y))) > 0.8;
    EXPECT_GT(light, 10) << name << ": no mark to be seen";
  }
  // And a scheme applied later reaches it too.
  State().settings.SchemeName = "xp.col";
  // Applies the scheme named in the settings, so the name is set first.
  window->TriggerSetCol();
  EXPECT_EQ(Ground(form), Shipped("xp.col")[qv::kWindowEntry]);
}

// Follows the colour from the scheme into the saved entry, then into the file and back through a
// fresh Settings, so a value kept in memory alone would not pass.
TEST_F(AppearanceTest, FirstApplySavesTheSchemesButtonColour) {
  Start();
  const Colour button = Shipped("xp.col")[qv::kButtonEntry];
  EXPECT_EQ(State().SchemeColours[qv::kSavedButtonEntry], button);
  window->SaveOptionsCommand();
  qv::Settings saved;
  qv::RecentLines recent;
  ASSERT_TRUE(qv::ReadcfgFile(dir.Path() + "/", saved, recent).read);
  EXPECT_EQ(saved.ButtonColour, button);
}

TEST_F(AppearanceTest, SavedButtonColourWinsOverTheSchemes) {
  Configure("dark.col", Rgb(0, 0, 255));
  Start();
  EXPECT_EQ(Child<BoxControl>("cmdcreate")->BackColor(), Rgb(0, 0, 255));
  EXPECT_EQ(Ground(Child<QWidget>("Label3")), Rgb(0, 0, 255));
  // The saved colour replaces the button entry in the loaded table too, so code that reads the
  // table agrees with the painted buttons.
  EXPECT_EQ(State().SchemeColours[qv::kButtonEntry], Rgb(0, 0, 255));
}

TEST_F(AppearanceTest, DefaultSchemeLeavesTheMenuBarAsItWas) {
  Start();
  const Colour xpMenu = Shipped("xp.col")[qv::kMenuEntry];
  // The last comparison means something only if the bar starts in the menu colour of xp.col.
  ASSERT_EQ(MenuBarColour(), xpMenu);
  State().settings.SchemeName = "default.col";
  window->findChild<QPushButton*>("Command2")->click();
  // Shows that the click did apply default.col; otherwise an unchanged menu bar would prove
  // nothing.
  EXPECT_EQ(Ground(Child<QWidget>("Statx")), Shipped("default.col")[qv::kWindowEntry]);
  EXPECT_EQ(MenuBarColour(), xpMenu);
  EXPECT_EQ(window->findChild<QPushButton*>("Command2")->text(), "Trigger SetCol");
}

TEST_F(AppearanceTest, SchemeNamedInAnotherLetterCaseIsNotFound) {
  Configure("XP.col");
  const QString shown = StartReadingItsMessage();
  // The message has two lines: the name as configured, then the list's path with the reason.
  EXPECT_EQ(shown, QString::fromStdString("Colour Scheme: XP.col not found\n" + dir.File("all.col") +
                                           ": it has no section XP.col"));
  // The settings fall back to the name xp.col, while the ground is checked against the built-in
  // start colours, not against a section read from the list.
  EXPECT_EQ(State().settings.SchemeName, "xp.col");
  EXPECT_EQ(Ground(Child<QWidget>("Statx")), qv::StartSchemeColours()[qv::kWindowEntry]);
}

TEST_F(AppearanceTest, MissingSchemeListIsReportedAndTheProgramGoesOn) {
  // Removed before Start, so the program never sees the list in this test.
  std::filesystem::remove(dir.File("all.col"));
  WritePuzzles(2);
  const QString shown = StartReadingItsMessage();
  EXPECT_EQ(shown, QString::fromStdString("Colour Scheme: xp.col not found\n" + dir.File("all.col") +
                                           ": No such file or directory"));
  // The choices come from the list, so without it the box is empty, not filled with a fallback
  // name.
  EXPECT_EQ(window->Options().findChild<QComboBox*>("Combo1")->count(), 0);
  EXPECT_EQ(Text("Statx"), "Ready ...");
  EXPECT_EQ(Ground(Child<QWidget>("Statx")), qv::StartSchemeColours()[qv::kWindowEntry]);
}

// Every kind of damage to the scheme list is told for what it is, and
// where: the scheme is not found, and the program goes on.
TEST_F(AppearanceTest, DamageToTheSchemeListIsToldWhereItIs) {
  std::vector<std::string> lines;
  ASSERT_TRUE(qv::ReadAllLines(dir.File("all.col"), lines));
  // An index from 0, so the name stands on file line xp + 1. If it is absent, xp equals
  // lines.size(), which the next check stops before xp serves as an index.
  const size_t xp = std::find(lines.begin(), lines.end(), "xp.col") - lines.begin();
  ASSERT_LT(xp, lines.size());
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::string told;
  };
  const std::string list = dir.File("all.col");
  // The spoil functions hold references to list, lines and xp, and run in the loop below while
  // those still live. The cut case keeps indexes xp to xp + 5: the name and five colour lines.
  const Case cases[] = {
      {"a colour line of xp.col spoiled",
       [&] {
         // Works on a copy, so the damage of one case does not carry over into the next.
         auto spoiled = lines;
         spoiled[xp + 3] = "red;green";
         qvtest::WriteLines(list, spoiled);
       },
       "line " + std::to_string(xp + 4) + ", colour line 2 of xp.col, is not red;green;blue: \"red;green\""},
      {"the section cut short",
       [&] { qvtest::WriteLines(list, std::vector<std::string>(lines.begin(), lines.begin() + xp + 6)); },
       "its section xp.col (from line " + std::to_string(xp + 1) + ") ends after 5 of its 13 colour lines"},
      {"no section xp.col",
       [&] {
         auto spoiled = lines;
         // Changes the name alone and leaves the colours whole, so the lookup is what fails.
         spoiled[xp] = "xq.col";
         qvtest::WriteLines(list, spoiled);
       },
       "it has no section xp.col"},
      {"a FIFO in its place",
       [&] {
         // mkfifo fails on a path that exists, so the file goes first. This case stands last:
         // opening a FIFO to write the next list would wait for a reader.
         std::filesystem::remove(list);
         ASSERT_EQ(::mkfifo(list.c_str(), 0600), 0);
       },
       "is a FIFO, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.spoil();
    const QString shown = StartReadingItsMessage();
    EXPECT_EQ(shown, QString::fromStdString("Colour Scheme: xp.col not found\n" + list + ": " + c.told));
    // Takes the window down so that the next case starts the program anew and reads its own
    // damaged list.
    window.reset();
  }
}

TEST_F(AppearanceTest, OptionsApplyChangesTheBoardOnScreen) {
  WritePuzzles(2);
  Start();
  // Set to a value other than 0 so that the check for 0 below shows that applying the options
  // resets it.
  State().HexShrink = 5;
  // Held by reference, so the counts made after the options window look at the redrawn board, not
  // at a copy of the old one.
  const qv::PainterSurface& board = Child<qv::BoardCanvas>("Picture1")->Surface();
  auto count = [&board](Colour c) {
    int n = 0;
    const QImage& img = board.Image();
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qv::FromQColor(img.pixelColor(x, y)) == c) ++n;
    return n;
  };
  const int blackBefore = count(Rgb(0, 0, 0));
  const Colour pick = qv::ClassicColour(11);  // aqua
  // With no such pixel at the start, those counted later must come from the new fill.
  ASSERT_EQ(count(pick), 0);
  ModalAnswer answer({[&](QWidget* options) {
                        auto* picker = options->findChild<qv::ColPik*>("ColPik1");
                        const qv::TwipsBox b = qv::PaletteBox(3, 4);
                        // The box is in twips and the mouse works in pixels, so its centre is
                        // divided by the twips per pixel. Box (3, 4) and colour 11 above have to
                        // name the same colour.
                        const double tpp = picker->Surface().TwipsPerPixelX();
                        qvtest::MouseClick(picker, Qt::LeftButton, {},
                                           QPoint(int((b.left + b.right) / 2 / tpp), int((b.top + b.bottom) / 2 / tpp)));
                        qvtest::MouseClick(options->findChild<QGroupBox*>("Frame5")->findChild<QLabel*>("Label5"));
                        qvtest::MouseClick(options->findChild<QWidget*>("frame2"));
                        qvtest::MouseClick(options->findChild<QWidget*>("Label7"));
                        qvtest::ClickCaption(options, "Apply changes");
                      },
                      qvtest::Click("Close this window")});
  window->findChild<QAction*>("mnucolsch")->trigger();
  EXPECT_TRUE(answer.Done());
  EXPECT_EQ(State().settings.FillColour, pick);
  EXPECT_EQ(State().settings.BorderWidth, 3);
  EXPECT_EQ(State().settings.FontSize, 11);
  EXPECT_EQ(State().HexShrink, 0);
  // On screen: hexagons in the new fill, thicker borders and larger numbers.
  EXPECT_GT(count(pick), 5000);
  EXPECT_GT(count(Rgb(0, 0, 0)), blackBefore);
  EXPECT_DOUBLE_EQ(board.FontSize(), 11);
}

}  // namespace

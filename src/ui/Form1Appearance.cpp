// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's colour scheme: loading it, painting every window from
// it, the options, help and about windows.
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "platform/gui/ControlPaint.h"
#include "platform/gui/MenuColour.h"
#include "settings/gui/Form2.h"
#include "ui/AboutForm.h"
#include "ui/BoardCanvas.h"
#include "platform/gui/controls/BoxControl.h"
#include "ui/Form1.h"
#include "files/gui/PrntForm.h"
#include "ui/FitLabel.h"
#include "ui/Form1Printing.h"
#include "ui/Form4.h"
#include "ui/MsgForm.h"
#include "ui/SchemePaint.h"
#include "ui/WebBrowser.h"

namespace qv {

namespace {

constexpr double kListFontFactor = 0.6;  // solution lists: this times FontSize

}  // namespace

void Form1::PrepareAppearance() {
  state_.SchemeColours[kSavedButtonEntry] = 0;
  state_.SchemeListFile = state_.AppFolder + kSchemeListName;
  OptionsBinding binding{state_.settings,       state_.SchemeColours, state_.HexShrink,
                         state_.SchemeListFile, state_.ProductName,   state_.TextColour,
                         [this] { Command2->click(); }};
  form2_ = std::make_unique<Form2>(std::move(binding), this);
  form2_->FillFontList(QFontDatabase::families());

  std::vector<std::string> names;
  SchemeShortNames(state_.SchemeListFile, names);  // a missing list leaves the list empty
  form2_->FillSchemeList(names);

  // The re-apply command: a button outside the window's visible area.
  Command2 = new QPushButton("Trigger SetCol", centralWidget());
  Command2->setObjectName("Command2");
  Command2->setFocusPolicy(Qt::NoFocus);
  PlaceHiddenButtons();
  connect(Command2, &QPushButton::clicked, this, &Form1::TriggerSetCol);
}

void Form1::StartAppearance() {
  state_.SchemeColours[kSavedButtonEntry] = state_.settings.ButtonColour;
  LoadScheme(state_.settings.SchemeName);
  ApplyAppearance();
}

bool Form1::LoadScheme(const std::string& name) {
  const SchemeReadResult read = ReadSchemeSection(state_.SchemeListFile, name, state_.SchemeColours, SectionReading::Load);
  if (read.found) return true;
  MsgboxA(SchemeProblemMessage(name, state_.SchemeListFile, read.problem), "vbok+vbcritical");
  state_.settings.SchemeName = kDefaultSchemeName;
  return false;
}

void Form1::ApplyAppearance() {
  SchemeTable& t = state_.SchemeColours;
  const Colour text = state_.TextColour;
  // 1. A saved button colour wins over the scheme's.
  state_.ButtonColourIndex = kButtonEntry;
  ApplySavedButtonColour(t);
  const Colour window = t[kWindowEntry];
  const Colour button = t[state_.ButtonColourIndex];

  // 2. The window and the board. (The window's own palette would reach
  // the menu bar, which only step 9 colours.)
  PaintControl(centralWidget(), window, text);
  PaintControl(Picture5, window, text);
  PaintControl(Picture1, window, text);
  Picture1->Surface().Clear(window);
  Picture1->Surface().SetPenColour(Rgb(0, 0, 0));
  Picture1->SetFocusFrameColour(TextColourOn(window, text));
  Picture1->update();

  // 3, 6 and 8. The box buttons.
  for (BoxControl* b : {cmdloaddict, cmdcreate, cmdshowsol, cmdload, cmdverify, cmdundo})
    PaintButton(b, button, text);
  for (BoxControl* b : cmdarrow) PaintButton(b, button, text);
  for (BoxControl* b : cmdzoom) PaintButton(b, button, text);

  // 4. Labels, the clue panel and the solution lists.
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label4, Statx, picouter, List2a,
                                                     List2b, Frame1})
    PaintControl(w, window, text);
  PaintControl(picinner, window, text);
  picinner->Surface().Clear(window);
  picinner->update();
  PaintControl(Label3, button, text);

  // 5. Fonts; 7. the cell marker (with the label fonts in ApplyConfiguration).
  state_.canvasFontSize = BaseCanvasFontSize();
  ApplyConfiguration();
  const QString face = QString::fromLatin1(state_.settings.FontName.c_str());
  for (QWidget* w : {static_cast<QWidget*>(picouter), static_cast<QWidget*>(picinner)}) {
    QFont f = w->font();
    f.setFamily(face);
    w->setFont(f);
  }
  for (QListWidget* list : {List2a, List2b}) {
    QFont f = list->font();
    f.setFamily(face);
    f.setPointSizeF(state_.settings.FontSize * kListFontFactor);
    list->setFont(f);
  }

  // 9. The menu bar, unless the scheme is one of the platform's own.
  if (SchemeColoursMenu(state_.settings.SchemeName)) SetMenuColour(this, t[kMenuEntry]);

  // 10. The message box.
  msgForm_->SetColours(window, button, text);
  msgForm_->SetSchemeButtonColour(t[state_.ButtonColourIndex]);

  // 11. The print-range window, once there is one (it is painted when it
  // is made, too).
  if (printing_ && printing_->form)
    PaintPrintRangeWindow(printing_->form.get(), t, state_.ButtonColourIndex, text);
}

void Form1::TriggerSetCol() {
  LoadScheme(state_.settings.SchemeName);
  ApplyAppearance();
  DrawBoard(0);
  ShowClues();
}

void Form1::OptionsCommand() {
  if (Busy()) return;
  form2_->exec();
  eventYield_.Now();
}

void Form1::HelpCommand() {
  Form4 help(QString::fromLatin1(state_.ProductName.c_str()), this);
  help.WebBrowser1()->SetUrl(HelpPageAddress(state_.AppFolder));
  help.exec();
  eventYield_.Now();
}

void Form1::AboutCommand() {
  AboutForm about(state_.SchemeColours, state_.ButtonColourIndex, state_.TextColour, this);
  about.exec();
  eventYield_.Now();
}

}  // namespace qv

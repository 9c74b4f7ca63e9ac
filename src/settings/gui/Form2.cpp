// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/Form2.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/Numbers.h"
#include "platform/gui/ControlColour.h"
#include "platform/gui/ControlPaint.h"
#include "platform/gui/ScreenUnits.h"
#include "settings/OptionSteps.h"
#include "settings/gui/ColPik.h"
#include "settings/gui/ShapeControl.h"
#include "platform/gui/controls/BoxControl.h"
#include "platform/gui/controls/ButtonPaint.h"

namespace qv {

namespace {

// Layout, in twips.
constexpr int kWindowWidth = 9240;
constexpr int kWindowHeight = 4620;
constexpr int kTopRow = 60, kTopHeight = 2500;
constexpr int kLowerRow = 2700, kLowerHeight = 1100;
constexpr int kButtonRow = 3960, kButtonHeight = 420;
constexpr int kSwatchTop = 360, kSwatchPitch = 420, kSwatchWidth = 600, kSwatchHeight = 300;

constexpr const char* kSchemeCaption = "Colour Scheme: ";
constexpr const char* kSchemeExtension = ".col";

struct SwatchSpec {
  int number;           // LabelN
  const char* name;     // shown beside it
  const char* tip;
};
// In the order they stand in the group.
constexpr SwatchSpec kSwatches[] = {
    {5, "Hexagon fill", "Set Hex Fill Colour; select colour first"},
    {4, "Your letters", "Set User Colour; select colour first"},
    {3, "Grid and numbers", "Set Grid Colour; select colour first"},
    {1, "Hexagon border", "Set Border Colour; select colour first"},
    {2, "Given letters", "Set Fixed Letters Colour; select colour first"},
};

int VbButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

QString Latin1(const std::string& s) { return QString::fromLatin1(s.c_str()); }
std::string Latin1(const QString& s) { return s.toLatin1().toStdString(); }

}  // namespace

Form2::Form2(OptionsBinding binding, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      b_(std::move(binding)) {
  setObjectName("Form2");
  setWindowTitle("Quilvane Options");
  setModal(true);
  BuildWindow();
}

void Form2::BuildWindow() {
  auto r = [this](int left, int top, int width, int height) {
    return QRect(TwipsToPixelsX(this, left), TwipsToPixelsY(this, top), TwipsToPixelsX(this, width),
                 TwipsToPixelsY(this, height));
  };
  setFixedSize(r(0, 0, kWindowWidth, kWindowHeight).size());
  auto group = [&](const char* name, const char* caption, QRect where) {
    auto* g = new QGroupBox(caption, this);
    g->setObjectName(name);
    g->setGeometry(where);
    return g;
  };
  auto button = [&](QWidget* parent, const char* name, const char* caption, QRect where) {
    auto* box = new BoxControl(parent);
    box->setObjectName(name);
    box->SetCaption(caption);
    box->setGeometry(where);
    return box;
  };

  Frame4 = group("Frame4", "Select Colour", r(120, kTopRow, 2640, kTopHeight));
  ColPik1 = new ColPik(Frame4);
  ColPik1->setObjectName("ColPik1");
  ColPik1->move(TwipsToPixelsX(this, 135), TwipsToPixelsY(this, 330));
  connect(ColPik1, &ColPik::SelColor, this, [this](Colour c) { selected_ = c; });

  Frame5 = group("Frame5", "Colours", r(2880, kTopRow, 3000, kTopHeight));
  for (int row = 0; row < 5; ++row) {
    const SwatchSpec& spec = kSwatches[row];
    const int top = kSwatchTop + row * kSwatchPitch;
    auto* swatch = new QLabel(Frame5);
    swatch->setObjectName(QString("Label%1").arg(spec.number));
    swatch->setGeometry(r(180, top, kSwatchWidth, kSwatchHeight));
    swatch->setFrameShape(QFrame::Box);
    swatch->setToolTip(spec.tip);
    swatch->setCursor(Qt::PointingHandCursor);
    swatch->installEventFilter(this);
    swatches_[spec.number] = swatch;
    auto* name = new QLabel(spec.name, Frame5);
    name->setObjectName(QString("Name%1").arg(spec.number));
    name->setGeometry(r(900, top, 2000, kSwatchHeight));
    name->setToolTip(spec.tip);
  }

  Frame3 = group("Frame3", "Fonts", r(6000, kTopRow, 3120, kTopHeight));
  List2 = new QListWidget(Frame3);
  List2->setObjectName("List2");
  List2->setGeometry(r(120, 330, 2880, 1350));
  List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(List2, &QListWidget::itemClicked, this, &Form2::FontClicked);
  Label7 = new QLabel("X", Frame3);
  Label7->setObjectName("Label7");
  Label7->setAlignment(Qt::AlignCenter);
  Label7->setFrameShape(QFrame::StyledPanel);
  Label7->setGeometry(r(120, 1770, 2880, 630));
  Label7->setToolTip("Left-Rightclick to set font size");
  Label7->setCursor(Qt::PointingHandCursor);
  Label7->installEventFilter(this);

  frame2 = group("frame2", "Border", r(120, kLowerRow, 2640, kLowerHeight));
  frame2->setToolTip("Click to set hexagon border width");
  frame2->setCursor(Qt::PointingHandCursor);
  frame2->installEventFilter(this);
  Line1 = new ShapeControl(frame2);
  Line1->setObjectName("Line1");
  Line1->setGeometry(r(180, 330, 2280, 660));

  Frame1 = group("Frame1", kSchemeCaption, r(2880, kLowerRow, 6240, kLowerHeight));
  Combo1 = new QComboBox(Frame1);
  Combo1->setObjectName("Combo1");
  Combo1->setEditable(true);
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Combo1->setGeometry(r(180, 450, 3000, 360));
  Combo1->setToolTip("Choose a colour scheme to see it here; Apply changes uses it");
  connect(Combo1, &QComboBox::activated, this, [this](int) { SchemeChosen(); });
  cmdadjust4 = button(Frame1, "cmdadjust4", "+-", r(3360, 450, 600, 360));
  cmdadjust4->SetToolTipText("Button colour: rightclick lighter, leftclick darker");
  auto* adjustHint = new QLabel("Button colour: right-click lighter, left-click darker", Frame1);
  adjustHint->setObjectName("adjustHint");
  adjustHint->setWordWrap(true);
  adjustHint->setGeometry(r(4080, 300, 2100, 720));
  connect(cmdadjust4, &BoxControl::MouseUp, this,
          [this](int button, int, int, int) { ButtonColourStepped(button); });

  Command1 = button(this, "Command1", "Apply changes", r(5700, kButtonRow, 1560, kButtonHeight));
  Command2 = button(this, "Command2", "Close this window", r(7380, kButtonRow, 1740, kButtonHeight));
  for (BoxControl* box : {Command1, Command2, cmdadjust4}) box->SetFontSize(9);
  connect(Command1, &BoxControl::MouseUp, this, [this](int, int, int, int) { Apply(); });
  connect(Command2, &BoxControl::MouseUp, this, [this](int, int, int, int) { hide(); });
}

void Form2::FillFontList(const QStringList& families) {
  List2->clear();
  List2->addItems(families);
}

void Form2::FillSchemeList(const std::vector<std::string>& names) {
  Combo1->clear();
  for (const std::string& name : names) Combo1->addItem(Latin1(name));
  Combo1->setCurrentIndex(-1);
}

void Form2::showEvent(QShowEvent* event) {
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  FillFromSettings();
  QDialog::showEvent(event);
}

void Form2::PaintGroups(const QString& schemeCaption) {
  const Colour window = b_.colours[kWindowEntry];
  const Colour button = b_.colours[kButtonEntry];
  Frame1->setTitle(kSchemeCaption + schemeCaption);
  PaintControl(this, window, b_.textColour);
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, frame2, Frame3, Frame4, Frame5, List2,
                                                     Combo1, Label7})
    PaintControl(w, window, b_.textColour);
  for (BoxControl* box : {Command1, Command2, cmdadjust4}) PaintButton(box, button, b_.textColour);
}

void Form2::FillFromSettings() {
  const Settings& s = b_.settings;
  const QSignalBlocker quiet(ColPik1);  // showing a colour is not picking one
  ColPik1->SetSchemeColor(b_.colours[kWindowEntry]);
  ColPik1->SetBackColor(b_.colours[kWindowEntry]);
  if (auto stem = SchemeShortName(s.SchemeName)) Combo1->setEditText(Latin1(*stem));
  PaintGroups(Latin1(s.SchemeName));
  SetSwatch(1, s.BorderColour);
  SetSwatch(2, s.FixedColour);
  SetSwatch(3, s.GridColour);
  SetSwatch(4, s.UserColour);
  SetSwatch(5, s.FillColour);
  Line1->SetBorderColor(s.BorderColour);
  Line1->SetFillColor(s.BorderColour);
  Line1->SetBorderWidth(s.BorderWidth);
  QFont sample = Label7->font();
  sample.setPointSize(qMax(1, s.FontSize));
  sample.setFamily(Latin1(s.FontName));
  Label7->setFont(sample);
  const QList<QListWidgetItem*> found = List2->findItems(Latin1(s.FontName), Qt::MatchStartsWith);
  if (!found.isEmpty()) {
    List2->scrollToItem(found.first(), QAbstractItemView::PositionAtTop);
    List2->setCurrentItem(found.first());
    FontClicked(found.first());
    List2->setFocus();
  } else {
    // No entry stands for the font: none looks chosen.
    List2->setCurrentRow(-1);
    List2->clearSelection();
    List2->scrollToTop();
    Combo1->setFocus();
  }
}

void Form2::PaintOptions() {
  PaintGroups(Combo1->currentText());
  ColPik1->SetBackColor(b_.colours[kWindowEntry]);
}

void Form2::SetSwatch(int index, Colour colour) {
  swatch_[index] = colour;
  QPalette pal = swatches_[index]->palette();
  pal.setColor(QPalette::Window, ToQColor(colour));
  swatches_[index]->setPalette(pal);
  swatches_[index]->setAutoFillBackground(true);
}

void Form2::FontClicked(QListWidgetItem* item) {
  if (!item) return;
  QFont sample = Label7->font();
  sample.setFamily(item->text());
  sample.setItalic(false);
  Label7->setFont(sample);
}

void Form2::FontSizeStepped(int button) {
  QFont sample = Label7->font();
  sample.setPointSize(FontSizeStep(sample.pointSizeF(), button));
  Label7->setFont(sample);
}

void Form2::BorderStepped(int button) { Line1->SetBorderWidth(BorderWidthStep(Line1->BorderWidth(), button)); }

void Form2::ButtonColourStepped(int button) {
  b_.colours[kButtonEntry] = ButtonColourStep(b_.colours[kButtonEntry], button);
  b_.colours[kSavedButtonEntry] = b_.colours[kButtonEntry];
  PaintOptions();
}

Colour Form2::PreviewScheme(const std::string& name) {
  SchemeTable& t = b_.colours;
  if (IsPlatformScheme(name)) {
    t[kWindowEntry] = t[kButtonEntry] = ScreenRgb(kSysWindow);
    t[kMenuEntry] = 0;
    return t[kWindowEntry];
  }
  if (ReadSchemeSection(b_.schemeListFile, name, t, SectionReading::Preview).found) return t[kWindowEntry];
  QMessageBox box(QMessageBox::NoIcon, Latin1(b_.productName), Latin1(PreviewNotFoundMessage(name)),
                  QMessageBox::Ok, this);
  box.exec();
  b_.settings.SchemeName = kPlatformSchemeName;
  return 0;
}

void Form2::SchemeChosen() {
  const QSignalBlocker quiet(ColPik1);
  const Colour background = PreviewScheme(Latin1(Combo1->currentText()) + kSchemeExtension);
  ColPik1->SetSchemeColor(background);
  ColPik1->Refresh();
  QApplication::processEvents();
  b_.colours[kSavedButtonEntry] = b_.colours[kButtonEntry];
  PaintOptions();
  SetSwatch(2, b_.colours[kWindowEntry]);
  QApplication::processEvents();
  ColPik1->SetSchemeColor(background);
}

void Form2::Apply() {
  Settings& s = b_.settings;
  if (!Combo1->currentText().isEmpty()) s.SchemeName = Latin1(Combo1->currentText()) + kSchemeExtension;
  s.BorderColour = swatch_[1];
  s.FixedColour = swatch_[2];
  s.GridColour = swatch_[3];
  s.UserColour = swatch_[4];
  s.FillColour = swatch_[5];
  s.BorderWidth = Line1->BorderWidth();
  s.FontSize = static_cast<int>(RoundHalfEven(Label7->font().pointSizeF()));
  s.FontName = Latin1(Label7->font().family());
  b_.hexShrink = 0;
  if (b_.reapply) b_.reapply();
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
  const bool clickable = watched == Label7 || watched == frame2 ||
                         std::find(swatches_.begin(), swatches_.end(), watched) != swatches_.end();
  // Taking the press keeps the release on the control that was pressed.
  if (clickable && event->type() == QEvent::MouseButtonPress) return true;
  if (!clickable || event->type() != QEvent::MouseButtonRelease)
    return QDialog::eventFilter(watched, event);
  const int button = VbButton(static_cast<QMouseEvent*>(event)->button());
  if (watched == Label7) {
    FontSizeStepped(button);
    return true;
  }
  if (watched == frame2) {
    BorderStepped(button);
    return true;
  }
  for (int i = 1; i <= 5; ++i) {
    if (watched != swatches_[i]) continue;
    // The border swatch takes any button, the others a click of the left one.
    if (i == 1) {
      SetSwatch(1, selected_);
      Line1->SetBorderColor(selected_);
    } else if (button == 1) {
      SetSwatch(i, selected_);
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qv

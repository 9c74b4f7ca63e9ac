// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/Form2.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "platform/Contrast.h"
#include "platform/DisplayText.h"
#include "platform/Numbers.h"
#include "platform/gui/ControlColour.h"
#include "platform/gui/ControlPaint.h"
#include "platform/gui/ScreenUnits.h"
#include "platform/gui/controls/BoxControl.h"
#include "platform/gui/controls/ButtonPaint.h"
#include "settings/OptionSteps.h"
#include "settings/gui/ColPik.h"
#include "settings/gui/ShapeControl.h"
#include "settings/gui/StepSpinBox.h"
#include "settings/gui/Swatch.h"

namespace qv {

namespace {

// Sizes, in twips, so that they grow with the screen's dots per inch.
constexpr int kSpacing = 90;
// A twip is 1/1440 inch, so at 96 dots per inch a swatch of 600 by 330 twips comes to 40 by 22
// pixels.
constexpr int kSwatchWidth = 600, kSwatchHeight = 330;
constexpr int kFontListWidth = 2880, kFontListHeight = 1500;
constexpr int kSampleWidth = 900, kSampleHeight = 630;
constexpr int kBorderShapeWidth = 2280, kBorderShapeHeight = 480;
constexpr int kComboWidth = 2400;
constexpr int kAdjustWidth = 600;
constexpr int kButtonHeight = 420;
constexpr int kHintWidth = 2700;

// The trailing space matters: PaintGroups appends the scheme's name directly to this text to make
// the group's title.
constexpr const char* kSchemeCaption = "Colour Scheme: ";
// The list shows names without this extension, while the settings and PreviewScheme work with
// names that have it. SchemeChosen and Apply add it to the list's text.
constexpr const char* kSchemeExtension = ".col";
constexpr Colour kFrameInk = Rgb(0, 0, 0);

// The number is the index into swatches_, swatchNames_ and swatch_, so it must stay within 1 to 5.
// It is not the row: the first row is number 5.
struct SwatchSpec {
  int number;            // LabelN
  const char* name;      // shown beside it
  const char* coloured;  // what it colours, for assistive technology
  const char* tip;
};
// In the order they stand in the group.
constexpr SwatchSpec kSwatches[] = {
    {5, "Hexagon fill", "Hexagon fill colour", "Set Hex Fill Colour; select colour first"},
    {4, "Your letters (plain)", "Your letters colour", "Set User Colour; select colour first"},
    {3, "Grid and numbers", "Grid and numbers colour", "Set Grid Colour; select colour first"},
    {1, "Hexagon border", "Hexagon border colour", "Set Border Colour; select colour first"},
    {2, "Given letters (bold)", "Given letters colour", "Set Fixed Letters Colour; select colour first"},
};
// The fill is the ground the other colours are judged against, so SwatchName gives it no note and
// SetSwatch also passes it to the border sample.
constexpr int kFillSwatch = 5;
constexpr int kBorderSwatch = 1;

// The click handlers and step rules take button numbers: 1 left, 2 right, 4 middle, and 0 for any
// other button.
int VbButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

// The settings and scheme names are Latin-1 bytes, the widgets' texts are Unicode. On the way
// back, characters outside Latin-1 do not survive.
QString Latin1(const std::string& s) { return QString::fromLatin1(s.c_str()); }
std::string Latin1(const QString& s) { return s.toLatin1().toStdString(); }

// A value the mouse also steps: its label and spin box, whose single steps
// follow the same rule as the clicks (button 1 up, 2 down).
struct StepBoxSpec {
  const char* name;
  const char* label;       // with its Alt letter
  const char* accessible;  // what it sets
  const char* suffix;
  const char* tip;
  int least, most;
  // Takes the present value and a button number, 1 for up or 2 for down, and returns the new
  // value.
  std::function<int(int value, int button)> clickStep;
};

// Adds the label and then the box to the row and returns the box, so that the caller can connect
// its valueChanged. The parent owns both widgets.
StepSpinBox* StepBox(const StepBoxSpec& spec, QWidget* parent, QHBoxLayout* row) {
  auto* label = new QLabel(spec.label, parent);
  auto* box = new StepSpinBox(parent);
  box->setObjectName(spec.name);
  box->setRange(spec.least, spec.most);
  box->setSuffix(spec.suffix);
  box->setAccessibleName(spec.accessible);
  box->setToolTip(spec.tip);
  // The spin box hands over a signed step, of which only the sign counts: above 0 becomes button
  // 1, otherwise button 2. The rule is copied into the lambda because the spec is a temporary that
  // is gone once the window is built.
  box->SetStepRule([step = spec.clickStep](int value, int s) { return step(value, s > 0 ? 1 : 2); });
  // The buddy is what makes the label's Alt letter move the focus to the box.
  label->setBuddy(box);
  row->addWidget(label);
  row->addWidget(box);
  return box;
}

// Word wrap lets a long hint break into lines instead of widening its group, and with it the
// fixed-size window.
QLabel* Hint(const char* text, QWidget* parent) {
  auto* hint = new QLabel(text, parent);
  hint->setWordWrap(true);
  return hint;
}

}  // namespace

// CustomizeWindowHint turns off the default title bar features, so just the ones listed here are
// present. The binding holds references: writing to its settings or colour table changes the
// caller's own objects, not copies.
Form2::Form2(OptionsBinding binding, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      b_(std::move(binding)) {
  setObjectName("Form2");
  setWindowTitle("Quilvane Options");
  setModal(true);
  BuildWindow();
}

// Lays out three columns: picker, colours and fonts on top, then the border beside the scheme,
// which spans two columns, then the buttons across the full width.
void Form2::BuildWindow() {
  auto* grid = new QGridLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);  // a window of fixed size, fitted to its controls
  const int gap = TwipsToPixelsX(this, kSpacing);
  grid->setSpacing(gap);

  Frame4 = new QGroupBox("Select Colour", this);
  Frame4->setObjectName("Frame4");
  ColPik1 = new ColPik(Frame4);
  ColPik1->setObjectName("ColPik1");
  (new QVBoxLayout(Frame4))->addWidget(ColPik1);
  // A swatch takes its colour from selected_, not from the picker itself. A pick may report
  // several colours in a row; the last one stays. Code that blocks the picker's signals while
  // setting its colour therefore leaves the player's pick unchanged.
  connect(ColPik1, &ColPik::SelColor, this, [this](Colour c) { selected_ = c; });

  grid->addWidget(Frame4, 0, 0);
  grid->addWidget(BuildColours(), 0, 1);
  grid->addWidget(BuildFonts(), 0, 2);
  grid->addWidget(BuildBorder(), 1, 0);
  grid->addWidget(BuildScheme(), 1, 1, 1, 2);

  auto button = [&](const char* name, const char* caption) {
    auto* box = new BoxControl(this);
    box->setObjectName(name);
    box->SetCaption(caption);
    box->SetFontSize(9);
    box->setMinimumHeight(TwipsToPixelsY(this, kButtonHeight));
    // Measured after SetFontSize, so that the width fits the font the caption is drawn in. The
    // four gaps leave room around the text, 24 pixels in all at 96 dots per inch.
    box->setMinimumWidth(QFontMetrics(box->Font()).horizontalAdvance(caption) + 4 * gap);
    return box;
  };
  Command1 = button("Command1", "Apply changes");
  Command2 = button("Command2", "Close this window");
  connect(Command1, &BoxControl::MouseUp, this, [this](int, int, int, int) { Apply(); });
  // Closing only hides the window. The next showing fills it from the settings again, so swatch,
  // font and border changes that were not applied are dropped.
  connect(Command2, &BoxControl::MouseUp, this, [this](int, int, int, int) { hide(); });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  grid->addLayout(buttons, 2, 0, 1, 3);
  // Must come last, as it links controls that the Build methods above have created.
  SetTabOrder();
}

QGroupBox* Form2::BuildColours() {
  Frame5 = new QGroupBox("Colours", this);
  Frame5->setObjectName("Frame5");
  auto* rows = new QGridLayout(Frame5);
  int row = 0;
  for (const SwatchSpec& spec : kSwatches) {
    auto* swatch = new Swatch(spec.coloured, Frame5);
    swatch->setObjectName(QString("Label%1").arg(spec.number));
    swatch->setFixedSize(TwipsToPixelsX(this, kSwatchWidth), TwipsToPixelsY(this, kSwatchHeight));
    swatch->setToolTip(spec.tip);
    // The mouse reaches a swatch through eventFilter; the keyboard comes through the two signals
    // connected below.
    swatch->installEventFilter(this);
    const int number = spec.number;
    // A key press counts as a left click, the one button that every swatch accepts.
    connect(swatch, &Swatch::KeyActivated, this, [this, number] { SwatchClicked(number, 1); });
    // The row is captured by value, before it is incremented below. The step is clamped, so the
    // focus stops at the ends: from row 4, a step of +1 gives 5, held to 4. The target is looked
    // up by its label number: from row 0 (number 5), +1 leads to row 1 (number 4).
    connect(swatch, &Swatch::ArrowStep, this, [this, row](int step) {
      const int next = std::clamp(row + step, 0, static_cast<int>(std::size(kSwatches)) - 1);
      swatches_[kSwatches[next].number]->setFocus(Qt::TabFocusReason);
    });
    swatches_[number] = swatch;
    auto* name = new QLabel(spec.name, Frame5);
    name->setObjectName(QString("Name%1").arg(number));
    name->setToolTip(spec.tip);
    swatchNames_[number] = name;
    rows->addWidget(swatch, row, 0);
    rows->addWidget(name, row, 1);
    ++row;
  }
  auto* hint = Hint("Pick a colour, then click a swatch (or press Space on it).", Frame5);
  hint->setMinimumWidth(TwipsToPixelsX(this, kHintWidth));
  rows->addWidget(hint, row, 0, 1, 2);
  // After the loop the row is 5, which holds the hint. The empty row 6 takes up spare height, so
  // that the swatches stay together at the top.
  rows->setRowStretch(row + 1, 1);
  return Frame5;
}

QGroupBox* Form2::BuildFonts() {
  Frame3 = new QGroupBox("Fonts", this);
  Frame3->setObjectName("Frame3");
  auto* column = new QVBoxLayout(Frame3);
  List2 = new QListWidget(Frame3);
  List2->setObjectName("List2");
  List2->setAccessibleName("Font");
  List2->setFixedSize(TwipsToPixelsX(this, kFontListWidth), TwipsToPixelsY(this, kFontListHeight));
  List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Both signals are needed: clicking the entry that is already current raises just itemClicked,
  // and moving with the arrow keys just currentItemChanged.
  connect(List2, &QListWidget::itemClicked, this, &Form2::FontClicked);
  connect(List2, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) { FontClicked(item); });
  column->addWidget(List2);

  auto* size = new QHBoxLayout;
  spnFontSize = StepBox({"spnFontSize", "Font si&ze:", "Font size", " pt",
                         "The clue list's type, and the board's letters as far as their cells allow",
                         kMinFontSize, kMaxFontSize, &FontSizeStep},
                        Frame3, size);
  // SetSampleSize writes the value back into this box with its signals blocked, so the two do not
  // call each other in a loop.
  connect(spnFontSize, &QSpinBox::valueChanged, this, &Form2::SetSampleSize);
  Label7 = new QLabel("X", Frame3);
  Label7->setObjectName("Label7");
  Label7->setAlignment(Qt::AlignCenter);
  Label7->setFrameShape(QFrame::StyledPanel);
  Label7->setFixedSize(TwipsToPixelsX(this, kSampleWidth), TwipsToPixelsY(this, kSampleHeight));
  Label7->setToolTip("Left-Rightclick to set font size");
  Label7->setAccessibleName("Font sample");
  Label7->setCursor(Qt::PointingHandCursor);
  // A QLabel has no click signal, so eventFilter turns mouse releases on the sample into size
  // steps.
  Label7->installEventFilter(this);
  size->addStretch(1);
  size->addWidget(Label7);
  column->addLayout(size);
  column->addWidget(Hint("Sets the clue list's type, and the board's letters as far as their cells "
                         "allow (zoom in for larger). Click the X: larger; right-click: smaller.",
                         Frame3));
  List2->setMaximumWidth(List2->width());
  return Frame3;
}

QGroupBox* Form2::BuildBorder() {
  frame2 = new QGroupBox("Border", this);
  frame2->setObjectName("frame2");
  frame2->setToolTip("Click to set hexagon border width");
  frame2->setCursor(Qt::PointingHandCursor);
  // Clicks on the group step the width. Those on the hint arrive here too, since a plain label
  // passes mouse events on to its parent.
  frame2->installEventFilter(this);
  auto* column = new QVBoxLayout(frame2);
  Line1 = new ShapeControl(frame2);
  Line1->setObjectName("Line1");
  Line1->setFixedSize(TwipsToPixelsX(this, kBorderShapeWidth), TwipsToPixelsY(this, kBorderShapeHeight));
  column->addWidget(Line1);
  auto* width = new QHBoxLayout;
  spnBorderWidth = StepBox({"spnBorderWidth", "Border &width:", "Border width", " px",
                            "The hexagons' outline, 1 to 20 pixels", kMinBorderWidth, kMaxBorderWidth,
                            [](int value, int button) { return BorderWidthStep(value, button); }},
                           frame2, width);
  // A widget without a cursor of its own shows its parent's, which here would be the group's
  // pointing hand.
  spnBorderWidth->setCursor(Qt::IBeamCursor);
  connect(spnBorderWidth, &QSpinBox::valueChanged, this, &Form2::SetBorderWidth);
  width->addStretch(1);
  column->addLayout(width);
  column->addWidget(Hint("Click here: wider; right-click: thinner (after 20 comes 1).", frame2));
  return frame2;
}

QGroupBox* Form2::BuildScheme() {
  Frame1 = new QGroupBox(kSchemeCaption, this);
  Frame1->setObjectName("Frame1");
  auto* row = new QHBoxLayout(Frame1);
  Combo1 = new QComboBox(Frame1);
  Combo1->setObjectName("Combo1");
  Combo1->setEditable(true);
  // The text can be edited, but typing a name does not add it to the list.
  Combo1->setInsertPolicy(QComboBox::NoInsert);
  Combo1->setMinimumWidth(TwipsToPixelsX(this, kComboWidth));
  Combo1->setAccessibleName("Colour scheme");
  Combo1->setToolTip("Choose a colour scheme to see it here; Apply changes uses it");
  // The activated signal comes from the user's choice only. Setting the index or the text in code,
  // as FillFromSettings does, starts no preview.
  connect(Combo1, &QComboBox::activated, this, [this](int) { SchemeChosen(); });
  cmdadjust4 = new BoxControl(Frame1);
  cmdadjust4->setObjectName("cmdadjust4");
  cmdadjust4->SetCaption("+-");
  cmdadjust4->SetFontSize(9);
  cmdadjust4->setFixedSize(TwipsToPixelsX(this, kAdjustWidth), TwipsToPixelsY(this, kButtonHeight));
  cmdadjust4->SetToolTipText("Button colour: rightclick lighter, leftclick darker");
  cmdadjust4->setAccessibleName("Button colour");
  cmdadjust4->setAccessibleDescription("Click or Space: darker; right-click, Shift+F10 or +: lighter");
  cmdadjust4->SetRightClickAction(true);
  // Needed for the + and - keys, which eventFilter turns into colour steps; clicks arrive through
  // MouseUp.
  cmdadjust4->installEventFilter(this);
  connect(cmdadjust4, &BoxControl::MouseUp, this,
          [this](int button, int, int, int) { ButtonColourStepped(button); });
  auto* adjustHint = Hint("Button colour: right-click lighter, left-click darker", Frame1);
  adjustHint->setObjectName("adjustHint");
  // The label names the list for assistive technology too, which on some
  // desktops takes a combo box's name from its value.
  auto* label = new QLabel("&Scheme:", Frame1);
  label->setObjectName("SchemeLabel");
  label->setBuddy(Combo1);
  row->addWidget(label);
  row->addWidget(Combo1);
  row->addWidget(cmdadjust4);
  row->addWidget(adjustHint, 1);
  return Frame1;
}

// Along the window as it reads: the picker, the swatches, the fonts, the
// border, the scheme, the buttons.
void Form2::SetTabOrder() {
  std::vector<QWidget*> order{ColPik1};
  for (const char* part : {"Red", "Green", "Blue"}) {
    // The picker keeps its sliders and spin boxes private, so they are found by object name. These
    // names must match the ones the picker gives them, as findChild returns null otherwise.
    order.push_back(ColPik1->findChild<QWidget*>(QString("hsr%1").arg(part)));
    order.push_back(ColPik1->findChild<QWidget*>(QString("spn%1").arg(part)));
  }
  for (const SwatchSpec& spec : kSwatches) order.push_back(swatches_[spec.number]);
  for (QWidget* w : std::initializer_list<QWidget*>{List2, spnFontSize, spnBorderWidth, Combo1, cmdadjust4,
                                                     Command1, Command2})
    order.push_back(w);
  // Each call places one widget directly after another, so the pairs must be linked from front to
  // back: first to second, second to third, and so on.
  for (size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void Form2::FillFontList(const QStringList& families) {
  // Refilling the list is not choosing a font: with signals blocked, FontClicked does not run and
  // the sample keeps its font.
  const QSignalBlocker quiet(List2);
  List2->clear();
  List2->addItems(families);
}

void Form2::FillSchemeList(const std::vector<std::string>& names) {
  Combo1->clear();
  for (const std::string& name : names) Combo1->addItem(Latin1(name));
  // A combo box makes the first item added to an empty list current. Resetting the index leaves no
  // scheme chosen until FillFromSettings shows the one in use.
  Combo1->setCurrentIndex(-1);
}

void Form2::showEvent(QShowEvent* event) {
  // Moves the window's middle to the middle of the usable screen area. On an area of 1920 by 1040
  // at the origin, an 800 by 600 window goes to 959 - 399 = 560 and 519 - 299 = 220.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  FillFromSettings();
  QDialog::showEvent(event);
}

// Colours the window, groups and buttons from the scheme table as it now stands; the caption goes
// only into the scheme group's title. The picker is not covered, so both callers also give it the
// window colour through SetBackColor.
void Form2::PaintGroups(const QString& schemeCaption) {
  const Colour window = b_.colours[kWindowEntry];
  const Colour button = b_.colours[kButtonEntry];
  Frame1->setTitle(kSchemeCaption + schemeCaption);
  PaintControl(this, window, b_.textColour);
  for (QWidget* w : std::initializer_list<QWidget*>{Frame1, frame2, Frame3, Frame4, Frame5, List2,
                                                     Combo1, Label7})
    PaintControl(w, window, b_.textColour);
  for (BoxControl* box : {Command1, Command2, cmdadjust4}) PaintButton(box, button, b_.textColour);
  for (Swatch* swatch : swatches_)
    if (swatch) swatch->SetFrameColour(TextColourOn(window, kFrameInk));
}

// Brings the controls in line with the settings and the scheme table. It runs on each showing, so
// it must also replace what an earlier showing left behind.
void Form2::FillFromSettings() {
  const Settings& s = b_.settings;
  const QSignalBlocker quiet(ColPik1);  // showing a colour is not picking one
  ColPik1->SetSchemeColor(b_.colours[kWindowEntry]);
  ColPik1->SetBackColor(b_.colours[kWindowEntry]);
  const std::optional<std::string> stem = SchemeShortName(s.SchemeName);
  if (stem) {
    // The list stands on the scheme's own entry, so that the arrow keys
    // step on from it; a name the list does not hold is shown as text.
    const int entry = Combo1->findText(Latin1(*stem), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0) Combo1->setCurrentIndex(entry);
    // Set after the index, because choosing an entry replaces the edit text with that entry's own.
    Combo1->setEditText(Latin1(*stem));
  }
  // The caption names the scheme as the list does.
  PaintGroups(Latin1(stem ? *stem : s.SchemeName));
  // The numbers pair with the settings as they do in Apply; change both places together.
  SetSwatch(1, s.BorderColour);
  SetSwatch(2, s.FixedColour);
  SetSwatch(3, s.GridColour);
  SetSwatch(4, s.UserColour);
  // SetSwatch rewrites the notes of all five swatches, so those worked out above against the
  // previous fill are put right by this call.
  SetSwatch(5, s.FillColour);
  Line1->SetBorderColor(s.BorderColour);
  Line1->SetFillColor(s.BorderColour);
  SetBorderWidth(s.BorderWidth);
  QFont sample = Label7->font();
  sample.setFamily(Latin1(s.FontName));
  Label7->setFont(sample);
  // QFont accepts only point sizes above 0, so a stored size of 0 or less is shown as 1.
  SetSampleSize(qMax(1, s.FontSize));
  // Matches by the start of the name, ignoring case, and the first hit in list order is taken. The
  // sample then gets that entry's full name, which is also what Apply stores.
  const QList<QListWidgetItem*> found = List2->findItems(Latin1(s.FontName), Qt::MatchStartsWith);
  if (!found.isEmpty()) {
    List2->scrollToItem(found.first(), QAbstractItemView::PositionAtTop);
    List2->setCurrentItem(found.first());
    // Called directly because setCurrentItem raises no signal when the entry is already current,
    // as it can be when the window is shown again.
    FontClicked(found.first());
    List2->setFocus();
  } else {
    // No entry stands for the font: none looks chosen.
    const QSignalBlocker quietList(List2);
    // The sample keeps the family set from the settings above; only the list shows no choice.
    List2->setCurrentRow(-1);
    List2->clearSelection();
    List2->scrollToTop();
    Combo1->setFocus();
  }
}

// Repaints the window after the scheme table has changed, with the list's present text as the
// caption.
void Form2::PaintOptions() {
  PaintGroups(Combo1->currentText());
  ColPik1->SetBackColor(b_.colours[kWindowEntry]);
}

// Stores the colour as given, which is what Apply later writes to the settings. ScreenRgb is
// applied just where the colour is shown on the border sample or compared in SwatchName.
void Form2::SetSwatch(int index, Colour colour) {
  swatch_[index] = colour;
  swatches_[index]->SetColour(colour);
  if (index == kFillSwatch) Line1->SetGroundColor(ScreenRgb(colour));
  // All the notes are renewed, not just this swatch's, since a new fill can change how the other
  // four are drawn.
  ShowSwatchNotes();
}

// The number must be 1 to 5, as it indexes swatch_. The note appears only if ShadeForContrast
// changes the colour against the present fill, and relative luminance decides the wording, for
// example "Grid and numbers, drawn darker".
QString Form2::SwatchName(int number) const {
  QString name;
  for (const SwatchSpec& spec : kSwatches)
    if (spec.number == number) name = spec.name;
  if (number == kFillSwatch) return name;
  // The board keeps what it draws over the fill readable (BoardInk).
  const Colour fill = ScreenRgb(swatch_[kFillSwatch]), colour = ScreenRgb(swatch_[number]);
  const Colour drawn = ShadeForContrast(colour, fill);
  if (drawn == colour) return name;
  return name + (RelativeLuminance(drawn) < RelativeLuminance(colour) ? ", drawn darker" : ", drawn lighter");
}

void Form2::ShowSwatchNotes() {
  for (const SwatchSpec& spec : kSwatches) {
    QLabel* name = swatchNames_[spec.number];
    if (!name) continue;
    name->setText(SwatchName(spec.number));
    // The description gives the colour, followed by the noted name only where there is a note, so
    // that assistive technology also learns of the change.
    swatches_[spec.number]->setAccessibleDescription(Swatch::Describe(swatch_[spec.number]) +
                                                      (name->text() == spec.name ? "" : "; " + name->text()));
  }
}

void Form2::SwatchClicked(int index, int button) {
  // The border swatch takes any button, the others a click of the left one.
  if (index == kBorderSwatch) {
    SetSwatch(kBorderSwatch, selected_);
    // SetSwatch passes only the fill on to the sample shape, so the border colour has to be given
    // to it here.
    Line1->SetBorderColor(selected_);
  } else if (button == 1) {
    SetSwatch(index, selected_);
  }
}

// The sample label is the window's record of the chosen font: Apply reads both family and size
// from it. The item is null when the list loses its current entry, and then the sample is left
// alone.
void Form2::FontClicked(QListWidgetItem* item) {
  if (!item) return;
  QFont sample = Label7->font();
  sample.setFamily(item->text());
  sample.setItalic(false);
  Label7->setFont(sample);
}

// Common end of the spin box, the clicks on the sample and the filling from the settings. Blocking
// the box's signals keeps setValue from calling this method again.
void Form2::SetSampleSize(int points) {
  QFont sample = Label7->font();
  sample.setPointSize(points);
  Label7->setFont(sample);
  const QSignalBlocker quiet(spnFontSize);
  spnFontSize->setValue(points);
}

void Form2::FontSizeStepped(int button) { SetSampleSize(FontSizeStep(Label7->font().pointSizeF(), button)); }

// The sample shape holds the chosen width, which BorderStepped steps from and Apply stores; the
// spin box only mirrors it.
void Form2::SetBorderWidth(int width) {
  Line1->SetBorderWidth(width);
  const QSignalBlocker quiet(spnBorderWidth);
  spnBorderWidth->setValue(width);
}

void Form2::BorderStepped(int button) { SetBorderWidth(BorderWidthStep(Line1->BorderWidth(), button)); }

// Works directly on the caller's scheme table, so the step takes effect there without Apply. The
// saved entry is kept equal to the button entry, as in SchemeChosen.
void Form2::ButtonColourStepped(int button) {
  b_.colours[kButtonEntry] = ButtonColourStep(b_.colours[kButtonEntry], button);
  b_.colours[kSavedButtonEntry] = b_.colours[kButtonEntry];
  PaintOptions();
}

// Loads the scheme's colours into the shared table and returns its window colour. The name
// includes the extension. If the section cannot be read, it shows a message, waits for it to be
// dismissed, puts the platform scheme's name in the settings and returns 0, which is black.
Colour Form2::PreviewScheme(const std::string& name) {
  SchemeTable& t = b_.colours;
  if (IsPlatformScheme(name)) {
    // The platform scheme has no section to read: window and button both take the system's window
    // colour.
    t[kWindowEntry] = t[kButtonEntry] = ScreenRgb(kSysWindow);
    t[kMenuEntry] = 0;
    return t[kWindowEntry];
  }
  const SchemeReadResult read = ReadSchemeSection(b_.schemeListFile, name, t, SectionReading::Preview);
  if (read.found) return t[kWindowEntry];
  const std::string message = PreviewNotFoundMessage(name) + "\r\n" + b_.schemeListFile + ": " + read.problem;
  QMessageBox box(QMessageBox::NoIcon, Latin1(b_.productName), DisplayText(message), QMessageBox::Ok, this);
  box.exec();
  b_.settings.SchemeName = kPlatformSchemeName;
  return 0;
}

void Form2::SchemeChosen() {
  // With the picker's signals blocked, showing the scheme's background does not replace the colour
  // the player picked.
  const QSignalBlocker quiet(ColPik1);
  const Colour background = PreviewScheme(Latin1(Combo1->currentText()) + kSchemeExtension);
  ColPik1->SetSchemeColor(background);
  ColPik1->Refresh();
  QApplication::processEvents();
  // Must follow PreviewScheme, which puts the new scheme's button colour in the table.
  b_.colours[kSavedButtonEntry] = b_.colours[kButtonEntry];
  PaintOptions();
  // The board's own colours stay: a scheme colours the windows, and the
  // given letters keep a colour that reads on the hexagons.
  QApplication::processEvents();
  ColPik1->SetSchemeColor(background);
}

// Collects the values from where the window keeps them: colours from swatch_, width from the
// sample shape, font from the sample label. The window stays open.
void Form2::Apply() {
  Settings& s = b_.settings;
  // With no text in the list, the scheme name in the settings is left as it is.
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
  // Comes last, so that the main window finds the new values in place. Calling an empty
  // std::function would throw, hence the test.
  if (b_.reapply) b_.reapply();
}

// Handles the + and - keys on the button colour control, and mouse clicks on the sample, the
// border group and the swatches. Returning true ends the event here; anything else goes on to the
// base class.
bool Form2::eventFilter(QObject* watched, QEvent* event) {
  // The button colour's + and - keys.
  if (watched == cmdadjust4 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Plus || key == Qt::Key_Minus) {
      // The keys stand for mouse buttons: + is the right one (lighter), - the left one (darker).
      ButtonColourStepped(key == Qt::Key_Plus ? 2 : 1);
      return true;
    }
    // Other keys pass through, so that the control still gets Space and Shift+F10.
    return QDialog::eventFilter(watched, event);
  }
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
  // Starts at 1 because entry 0 is null; the index is also the label number that SwatchClicked
  // expects.
  for (int i = 1; i <= 5; ++i) {
    if (watched != swatches_[i]) continue;
    SwatchClicked(i, button);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qv

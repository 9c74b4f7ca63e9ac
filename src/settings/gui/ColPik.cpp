// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/ColPik.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <cmath>

#include "platform/Numbers.h"
#include "platform/gui/ControlColour.h"
#include "platform/gui/ControlPaint.h"
#include "platform/gui/ScreenUnits.h"
#include "settings/SchemeTexts.h"

namespace qv {

namespace {

// Draws a palette of colour boxes and two shade strips on an off-screen surface, beside sliders
// and number fields for red, green and blue. A click or a key press goes through Pick to
// SetColour, which moves the sliders; a moved slider runs BarChanged, which brings the number
// field, chip and preview into step and emits SelColor. redrawShades_ decides along this path
// whether the strips are drawn anew from the colour, and shadesFor_ remembers the colour they were
// last drawn from. The keyboard's place is held in cursor_ and painted over the surface, not on
// it.
constexpr Colour kDefaultBack = Rgb(255, 192, 192);
constexpr Colour kCaptionText = Rgb(0, 0, 0);
// The values: reds, greens and blues that read on their white fields.
constexpr Colour kField = Rgb(255, 255, 255);
constexpr Colour kValueInk[3] = {Rgb(200, 0, 0), Rgb(0, 128, 0), Rgb(0, 0, 255)};
constexpr const char* kPartNames[3] = {"Red", "Green", "Blue"};
constexpr const char* kBarNames[3] = {"hsrRed", "hsrGreen", "hsrBlue"};
constexpr const char* kValueNames[3] = {"spnRed", "spnGreen", "spnBlue"};
constexpr int kMaxPart = 255;
constexpr int kBarPageStep = 16;
constexpr int kGrooveMix = 35;  // percent of the frame colour in the sliders' grooves

// Twips: the sliders' least length, the component chips and the preview.
constexpr int kBarLength = 1350;
constexpr int kChipSize = 240;
constexpr int kPreviewHeight = 330;
constexpr int kColumnGap = 90;
constexpr int kMargin = 90;

// Keyboard steps along a strip, in shade levels.
constexpr int kLevelStep = 8;
constexpr int kLevelPage = 32;
constexpr int kTopLevel = kShadeLevels - 1;

// A plain one-pixel frame in `frame` around a label showing `ground`.
void SetFramed(QLabel* label, Colour ground, Colour frame) {
  label->setFrameStyle(QFrame::Box | QFrame::Plain);
  label->setLineWidth(1);
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, ToQColor(ground));
  pal.setColor(QPalette::WindowText, ToQColor(frame));
  label->setPalette(pal);
  label->setAutoFillBackground(true);
}

// The value alone in its own part, the others 0, so a chip shows what that slider contributes:
// index 1 with 128 gives Rgb(0, 128, 0).
Colour Component(int index, int value) {
  return index == 0 ? Rgb(value, 0, 0) : index == 1 ? Rgb(0, value, 0) : Rgb(0, 0, value);
}

QRect ToQRect(const PixelBox& b) { return QRect(b.left, b.top, b.Width(), b.bottom - b.top); }

// Boxes count from 0, rows and columns from 1: box 0 is row 1, column 1, and box kPaletteColumns
// is row 2, column 1. MoveCursor holds the reverse formula, so the two must change together.
int BoxRow(int box) { return box / kPaletteColumns + 1; }
int BoxColumn(int box) { return box % kPaletteColumns + 1; }

}  // namespace

// The controls must exist before PaintLabels colours them. Nothing is drawn on the surface here;
// that happens in Repaint when Qt delivers the resize event that comes before the first showing.
ColPik::ColPik(QWidget* parent)
    : QWidget(parent),
      surface_(ScreenTwipsPerPixelX(), ScreenTwipsPerPixelY(), devicePixelRatioF()),
      back_(kDefaultBack) {
  setObjectName("ColPik");
  // Qt then does not clear the widget before painting, so paintEvent has to cover the whole
  // rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
  setFocusPolicy(Qt::StrongFocus);
  setToolTip("Click a colour or a shade, or set red, green and blue");
  setAccessibleName("Colour boxes and shades");
  cursor_.box = 0;
  BuildControls();
  PaintLabels();
  DescribeCursor();
}

PixelBox ColPik::Pixels(const TwipsBox& box) const {
  return ToPixels(box, surface_.TwipsPerPixelX(), surface_.TwipsPerPixelY());
}

void ColPik::BuildControls() {
  auto px = [this](int twips) { return TwipsToPixelsX(this, twips); };
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, px(kMargin), 0);
  row->setSpacing(0);
  // The widget is held to the size its layout asks for, so the spacer and the controls decide its
  // width and height, and with them the size of the surface in Repaint.
  row->setSizeConstraint(QLayout::SetFixedSize);
  // The palette and the strips are drawn on the picker's own surface here.
  row->addSpacerItem(new QSpacerItem(px(kSwatchAreaWidth), TwipsToPixelsY(this, kSwatchAreaHeight),
                                     QSizePolicy::Fixed, QSizePolicy::Fixed));
  auto* grid = new QGridLayout;
  grid->setContentsMargins(0, TwipsToPixelsY(this, kMargin), 0, TwipsToPixelsY(this, kMargin));
  grid->setHorizontalSpacing(px(kColumnGap));
  row->addLayout(grid);

  for (int i = 0; i < 3; ++i) {
    auto* name = new QLabel(QString("&") + kPartNames[i], this);  // Alt and its first letter
    name->setObjectName(QString("lbl%1").arg(kPartNames[i]));
    names_[i] = name;

    auto* component = new QLabel(this);
    component->setObjectName(QString("PicRGB%1").arg(i));
    component->setFixedSize(px(kChipSize), px(kChipSize));
    PicRGB[i] = component;

    auto* bar = new QSlider(Qt::Horizontal, this);
    bar->setObjectName(kBarNames[i]);
    bar->setRange(0, kMaxPart);
    bar->setPageStep(kBarPageStep);
    bar->setMinimumWidth(px(kBarLength));
    bar->setCursor(Qt::ArrowCursor);
    bar->setAccessibleName(kPartNames[i]);
    bar->setToolTip(QString("%1, 0 to 255").arg(kPartNames[i]));
    // Connected after setRange, and nothing moves the slider while the controls are built:
    // BarChanged uses values_[i], which is not set until further down.
    connect(bar, &QSlider::valueChanged, this, [this, i](int) { BarChanged(i); });
    bars_[i] = bar;

    auto* value = new QSpinBox(this);
    value->setObjectName(kValueNames[i]);
    value->setRange(0, kMaxPart);
    value->setAccessibleName(QString("%1 value").arg(kPartNames[i]));
    value->setCursor(Qt::IBeamCursor);
    QPalette pal = value->palette();
    pal.setColor(QPalette::Base, ToQColor(kField));
    pal.setColor(QPalette::Text, ToQColor(kValueInk[i]));
    value->setPalette(pal);
    // A typed number just moves the slider; BarChanged then does the rest, so both ways of entry
    // share one path.
    connect(value, &QSpinBox::valueChanged, this, [this, i](int v) { bars_[i]->setValue(v); });
    values_[i] = value;
    // A label's mnemonic needs a buddy to act on: Alt+R puts the focus in the red number field.
    name->setBuddy(value);

    grid->addWidget(name, i, 0);
    grid->addWidget(component, i, 1);
    grid->addWidget(bar, i, 2);
    grid->addWidget(value, i, 3);
  }

  Label2 = new QLabel("Selected Colour", this);
  Label2->setObjectName("Label2");
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setMinimumHeight(TwipsToPixelsY(this, kPreviewHeight));
  Label1->setAccessibleName("Selected colour");
  grid->addWidget(Label2, 3, 0, 1, 2);
  grid->addWidget(Label1, 3, 2, 1, 2);
  // The empty row below the preview takes up spare height, which keeps the rows above together.
  grid->setRowStretch(4, 1);
}

// Derived from back_ at each call, so whatever was painted with it has to be painted again when
// back_ changes.
Colour ColPik::FrameColour() const { return TextColourOn(back_, kCaptionText); }

void ColPik::PaintLabels() {
  const Colour frame = FrameColour();
  PaintControl(Label2, back_, kCaptionText);
  for (QLabel* name : names_) PaintControl(name, back_, kCaptionText);
  // The sliders' grooves in a tone between the background and the frames,
  // so that they show on a dark background as on a light one.
  for (QSlider* bar : bars_) {
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, ToQColor(MixColours(back_, frame, kGrooveMix)));
    bar->setPalette(pal);
    // The groove tone sits in the Window role, which would fill the slider's whole rectangle if
    // background filling were on.
    bar->setAutoFillBackground(false);
  }
  SetFramed(Label1, preview_, frame);
  for (int i = 0; i < 3; ++i) SetFramed(PicRGB[i], Component(i, bars_[i]->value()), frame);
}

// back_ has to be set first, as both calls read it. The chosen colour stays and no SelColor is
// emitted.
void ColPik::SetBackColor(Colour colour) {
  back_ = colour;
  PaintLabels();
  Repaint();
}

// Emits SelColor by way of BarChanged if a slider moves; setting the colour the sliders already
// show emits nothing.
void ColPik::SetSchemeColor(Colour colour) {
  redrawShades_ = 1;
  SetColour(colour);
}

// More than a getter: it also draws the boxes on the surface again and asks for a repaint.
Colour ColPik::SchemeColor() {
  DrawPalette();
  update();
  return preview_;
}

Colour ColPik::BarColour() const {
  return Rgb(bars_[0]->value(), bars_[1]->value(), bars_[2]->value());
}

// The argument is changed in place to its resolved RGB value, so that Pick and the mouse handler
// emit that value afterwards.
void ColPik::SetColour(Colour& colour) {
  colour = ScreenRgb(colour);  // a system colour as its RGB value, an unknown one black
  preview_ = colour;
  SetFramed(Label1, preview_, FrameColour());
  const int parts[3] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
  // The sliders move one after another, and each one that changes emits SelColor with the mixture
  // so far: from black to (10, 20, 30) come (10, 0, 0), (10, 20, 0) and (10, 20, 30). The parts
  // were taken beforehand, so the nested calls cannot disturb the target.
  for (int i = 0; i < 3; ++i) bars_[i]->setValue(parts[i]);  // a change runs BarChanged
  if (redrawShades_ != 0) {
    DrawShades(colour);
    update();
  }
}

void ColPik::BarChanged(int index) {
  {
    // The slider holds the value and the field follows; blocking its signals keeps the change from
    // being sent back to the slider.
    const QSignalBlocker quiet(values_[index]);
    values_[index]->setValue(bars_[index]->value());
  }
  SetFramed(PicRGB[index], Component(index, bars_[index]->value()), FrameColour());
  Colour colour = BarColour();
  preview_ = colour;
  SetFramed(Label1, preview_, FrameColour());
  // This nested call ends at once, because it finds all three sliders already at the colour's
  // parts. While redrawShades_ is 0 it is skipped and the strips stay.
  if (redrawShades_ == 1) SetColour(colour);
  emit SelColor(colour);
}

void ColPik::DrawPalette() {
  QPainter p(&surface_.Image());
  // A pen of width 0 is one device pixel wide at any scale.
  p.setPen(QPen(ToQColor(FrameColour()), 0));
  for (int box = 0; box < kPaletteRows * kPaletteColumns; ++box) {
    const QRect r = ToQRect(Pixels(PaletteBox(BoxRow(box), BoxColumn(box))));
    p.fillRect(r, ToQColor(ClassicColour(box)));
    // For a box covering columns 10 to 29 the outline runs at 9 and 30, leaving the box's own
    // pixels untouched.
    p.drawRect(r.adjusted(-1, -1, 0, 0));  // just outside the box
  }
}

void ColPik::DrawShades(Colour base) {
  QPainter p(&surface_.Image());
  for (Strip strip : {Strip::Dark, Strip::Light}) {
    const PixelBox b = Pixels(StripBox(strip));
    const int height = b.bottom - b.top;
    // One fill per pixel column, its shade level taken from the column's place in the strip.
    for (int column = 0; column < b.Width(); ++column)
      p.fillRect(b.left + column, b.top, 1, height,
                 ToQColor(StripShade(strip, base, ShadeLevelOfColumn(column, b.Width()))));
    p.setPen(QPen(ToQColor(FrameColour()), 0));
    p.drawRect(ToQRect(b).adjusted(-1, -1, 0, 0));
  }
  // Repaint needs this colour to restore the strips after clearing, and ColourAt to compute a
  // shade without reading pixels.
  shadesFor_ = base;
}

// Brings the surface to the widget's present size and scale, then draws everything again, since
// Clear wipes boxes and strips alike. Until a colour has been set, shadesFor_ is empty and the
// strips are left out.
void ColPik::Repaint() {
  surface_.SetDevicePixelRatio(devicePixelRatioF());
  surface_.Resize(qRound(width() * surface_.TwipsPerPixelX()), qRound(height() * surface_.TwipsPerPixelY()));
  surface_.Clear(back_);
  DrawPalette();
  if (shadesFor_) DrawShades(*shadesFor_);
  update();
}

void ColPik::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  redrawShades_ = 1;
  PaintLabels();
  Repaint();
}

void ColPik::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ToQColor(back_));
  // The focus frame and level marks go on the widget after this image. Kept off the surface, they
  // cannot be picked up when PointColour reads a pixel.
  p.drawImage(QPointF(0, 0), surface_.Image());
  if (!hasFocus()) return;
  // The keyboard's frame: two pixels wide, in the gap around the box or
  // the strip; on a strip a black and a white line mark the level.
  const QColor frame = ToQColor(FrameColour());
  p.setPen(QPen(frame, 2));
  p.setBrush(Qt::NoBrush);
  if (!cursor_.strip) {
    const QRect r = ToQRect(Pixels(PaletteBox(BoxRow(cursor_.box), BoxColumn(cursor_.box))));
    // The two-pixel pen is centred 2.5 pixels outside the box, so its inner edge lies 1.5 pixels
    // out and clears the box's outline.
    p.drawRect(QRectF(r).adjusted(-2.5, -2.5, 2.5, 2.5));
    return;
  }
  const PixelBox b = Pixels(StripBox(cursor_.which));
  p.drawRect(QRectF(ToQRect(b)).adjusted(-2.5, -2.5, 2.5, 2.5));
  // Level 0 falls on the strip's first column and kTopLevel on its last, hence the width less 1.
  const int column = qRound(cursor_.level * (b.Width() - 1) / double(kTopLevel));
  p.fillRect(b.left + column - 1, b.top, 1, b.bottom - b.top, Qt::black);
  p.fillRect(b.left + column, b.top, 1, b.bottom - b.top, Qt::white);
}

Colour ColPik::ColourAt(const PickPlace& place) const {
  if (!place.strip) return ClassicColour(place.box);
  if (shadesFor_) return StripShade(place.which, *shadesFor_, place.level);
  const PixelBox b = Pixels(StripBox(place.which));
  // Adding half a pixel aims at the middle of the strip's first pixel rather than its edge.
  return surface_.PointColour((b.left + 0.5) * surface_.TwipsPerPixelX(),
                              (b.top + 0.5) * surface_.TwipsPerPixelY());
}

void ColPik::Pick(const PickPlace& place, Colour colour) {
  cursor_ = place;
  DescribeCursor();
  // Redrawing from the picked shade would give the strips a new base, and the cursor's level would
  // then stand for another colour.
  if (place.strip) redrawShades_ = 0;  // a shade keeps the strips as they are
  SetColour(colour);
  redrawShades_ = 1;
  update();
  // Sent even when no slider moved, so picking the same colour again is still reported, and after
  // the mixtures from SetColour the last signal carries the full colour.
  emit SelColor(colour);
}

void ColPik::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // Only the picker's own surface picks; its labels and controls are not part of it.
  if (!rect().contains(pos) || childAt(pos) != nullptr) return;
  const std::optional<PickPlace> place =
      PickPlaceAt(pos.x(), pos.y(), surface_.TwipsPerPixelX(), surface_.TwipsPerPixelY());
  if (place) {
    Pick(*place, ColourAt(*place));
    return;
  }
  // The free surface: the colour of the pixel under the pointer.
  const double x = pos.x() * surface_.TwipsPerPixelX();
  const double y = pos.y() * surface_.TwipsPerPixelY();
  Colour colour = surface_.PointColour(x, y);
  // A negative result means there is no colour to pick, and the click ends without a signal.
  if (colour < 0) return;
  // From kShadePickTop downwards the strips are kept; above it they are redrawn from the picked
  // colour. cursor_ does not move for a click on the free surface.
  if (y >= kShadePickTop) redrawShades_ = 0;
  SetColour(colour);
  redrawShades_ = 1;
  emit SelColor(colour);
}

void ColPik::MoveCursor(int key) {
  PickPlace& c = cursor_;
  if (!c.strip) {
    int row = BoxRow(c.box), column = BoxColumn(c.box);
    if (key == Qt::Key_Left && column > 1) --column;
    if (key == Qt::Key_Right && column < kPaletteColumns) ++column;
    if (key == Qt::Key_Up && row > 1) --row;
    if (key == Qt::Key_Down) {
      if (row == kPaletteRows) {
        c.strip = true;
        c.which = Strip::Dark;
        // Spreads the columns over the strip: the first column enters at level 0, the last at
        // kTopLevel.
        c.level = static_cast<int>(RoundHalfEven((column - 1) * kTopLevel / double(kPaletteColumns - 1)));
        return;
      }
      ++row;
    }
    // Home, End and the page keys change neither row nor column here, so they leave the box as it
    // is.
    c.box = kPaletteColumns * (row - 1) + (column - 1);
    return;
  }
  switch (key) {
    // Steps stop at the ends instead of wrapping: from level 5, Left goes to 0.
    case Qt::Key_Left: c.level = std::max(0, c.level - kLevelStep); break;
    case Qt::Key_Right: c.level = std::min(kTopLevel, c.level + kLevelStep); break;
    case Qt::Key_PageDown: c.level = std::max(0, c.level - kLevelPage); break;
    case Qt::Key_PageUp: c.level = std::min(kTopLevel, c.level + kLevelPage); break;
    case Qt::Key_Home: c.level = 0; break;
    case Qt::Key_End: c.level = kTopLevel; break;
    case Qt::Key_Down: c.which = Strip::Light; break;
    case Qt::Key_Up:
      if (c.which == Strip::Light) {
        c.which = Strip::Dark;
      } else {
        // The reverse of the mapping used on the way down. It must come before the reset, which
        // wipes the level it reads.
        const int column = static_cast<int>(RoundHalfEven(c.level * (kPaletteColumns - 1) / double(kTopLevel)));
        c = PickPlace{};
        c.box = kPaletteColumns * (kPaletteRows - 1) + column;
      }
      break;
    default: break;
  }
}

void ColPik::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left: case Qt::Key_Right: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp: case Qt::Key_PageDown:
      // Moving changes the cursor and its description but not the colour; that waits for Space or
      // Enter.
      MoveCursor(event->key());
      DescribeCursor();
      update();
      return;
    case Qt::Key_Space: case Qt::Key_Return: case Qt::Key_Enter:
      // A held key picks once; its repeats are swallowed here rather than passed on.
      if (!event->isAutoRepeat()) Pick(cursor_, ColourAt(cursor_));
      return;
    default: QWidget::keyPressEvent(event);
  }
}

// Has to run after a change of cursor_, as assistive tools read the place from this description.
// Boxes are counted from 1 in it.
void ColPik::DescribeCursor() {
  QString text;
  if (!cursor_.strip) {
    text = QString("%1, box %2 of 16").arg(ClassicColourName(cursor_.box)).arg(cursor_.box + 1);
  } else {
    const Colour c = ColourAt(cursor_);
    text = QString("Shade towards %1, %2 of 256: red %3, green %4, blue %5")
               .arg(cursor_.which == Strip::Dark ? "black" : "white")
               .arg(kTopLevel - cursor_.level)
               .arg(RedOf(c)).arg(GreenOf(c)).arg(BlueOf(c));
  }
  setAccessibleDescription(text);
}

void ColPik::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // paintEvent draws the keyboard's frame while the picker has the focus, so gaining or losing it
  // needs a repaint.
  update();
}

void ColPik::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace qv

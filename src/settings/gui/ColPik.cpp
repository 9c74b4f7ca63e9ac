// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/ColPik.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/gui/ControlColour.h"
#include "platform/gui/ControlPaint.h"
#include "platform/gui/ScreenUnits.h"
#include "settings/ColourShades.h"

namespace qv {

namespace {

constexpr Colour kDefaultBack = Rgb(255, 192, 192);
constexpr Colour kCaptionText = Rgb(0, 0, 0);
// The value labels: dark enough reds, greens and blues to read on white.
constexpr Colour kChip = Rgb(255, 255, 255);
constexpr Colour kDegreeInk[3] = {Rgb(200, 0, 0), Rgb(0, 128, 0), Rgb(0, 0, 255)};
constexpr const char* kBarNames[3] = {"hsrRed", "hsrGreen", "hsrBlue"};
constexpr const char* kDegreeNames[3] = {"lblRedDegree", "lblGreenDegree", "lblBlueDegree"};

// Twips: left of each column of bars, value labels and component labels.
constexpr int kBarLeft[3] = {1320, 1657, 1995};
constexpr int kBarTop = 25, kBarWidth = 250, kBarHeight = 1126;
constexpr int kComponentLeft[3] = {1335, 1657, 1995};
constexpr int kComponentTop = 1170, kComponentWidth = 225, kComponentHeight = 195;
constexpr int kDegreeLeft[3] = {1320, 1650, 1995};
constexpr int kDegreeTop = 1380, kDegreeWidth = 270, kDegreeHeight = 210;
constexpr int kCaptionLeft = 60, kCaptionTop = 1680, kCaptionWidth = 1245, kCaptionHeight = 225;
constexpr int kPreviewLeft = 1335, kPreviewTop = 1680, kPreviewWidth = 915, kPreviewHeight = 195;
constexpr double kSmallFont = 7;

void SetGround(QLabel* label, Colour ground) {
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, ToQColor(ground));
  label->setPalette(pal);
  label->setAutoFillBackground(true);
}

Colour Component(int index, int value) {
  return index == 0 ? Rgb(value, 0, 0) : index == 1 ? Rgb(0, value, 0) : Rgb(0, 0, value);
}

}  // namespace

ColPik::ColPik(QWidget* parent)
    : QWidget(parent),
      surface_(ScreenTwipsPerPixelX(), ScreenTwipsPerPixelY(), devicePixelRatioF()),
      back_(kDefaultBack) {
  setObjectName("ColPik");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::CrossCursor);
  setToolTip("Click a colour, or set red, green and blue with the bars");
  auto rect = [this](int left, int top, int width, int height) {
    return QRect(TwipsToPixelsX(this, left), TwipsToPixelsY(this, top), TwipsToPixelsX(this, width),
                 TwipsToPixelsY(this, height));
  };
  QFont small = font();
  small.setPointSizeF(kSmallFont);

  for (int i = 0; i < 3; ++i) {
    auto* bar = new QScrollBar(Qt::Vertical, this);
    bar->setObjectName(kBarNames[i]);
    bar->setRange(0, 255);
    bar->setPageStep(16);
    bar->setCursor(Qt::ArrowCursor);
    bar->setGeometry(rect(kBarLeft[i], kBarTop, kBarWidth, kBarHeight));
    connect(bar, &QScrollBar::valueChanged, this, [this, i](int) { BarChanged(i); });
    bars_[i] = bar;

    auto* component = new QLabel(this);
    component->setObjectName(QString("PicRGB%1").arg(i));
    component->setFrameShape(QFrame::Box);
    component->setGeometry(rect(kComponentLeft[i], kComponentTop, kComponentWidth, kComponentHeight));
    SetGround(component, Component(i, 0));
    PicRGB[i] = component;

    auto* degree = new QLabel("0", this);
    degree->setObjectName(kDegreeNames[i]);
    degree->setAlignment(Qt::AlignCenter);
    degree->setFont(small);
    degree->setGeometry(rect(kDegreeLeft[i], kDegreeTop, kDegreeWidth, kDegreeHeight));
    QPalette pal = degree->palette();
    pal.setColor(QPalette::WindowText, ToQColor(kDegreeInk[i]));
    degree->setPalette(pal);
    SetGround(degree, kChip);
    degrees_[i] = degree;
  }

  Label2 = new QLabel("Selected Colour", this);
  Label2->setObjectName("Label2");
  Label2->setFont(small);
  Label2->setGeometry(rect(kCaptionLeft, kCaptionTop, kCaptionWidth, kCaptionHeight));
  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setFrameShape(QFrame::Box);
  Label1->setGeometry(rect(kPreviewLeft, kPreviewTop, kPreviewWidth, kPreviewHeight));
  SetGround(Label1, preview_);

  setFixedSize(TwipsToPixelsX(this, kPickerWidth), TwipsToPixelsY(this, kPickerHeight));
  PaintControl(Label2, back_, kCaptionText);
  Repaint();
}

QSize ColPik::sizeHint() const {
  return QSize(TwipsToPixelsX(this, kPickerWidth), TwipsToPixelsY(this, kPickerHeight));
}

void ColPik::SetBackColor(Colour colour) {
  back_ = colour;
  PaintControl(Label2, back_, kCaptionText);
  Repaint();
}

void ColPik::SetSchemeColor(Colour colour) {
  redrawShades_ = 1;
  SetColour(colour);
}

Colour ColPik::SchemeColor() {
  DrawPalette();
  update();
  return preview_;
}

Colour ColPik::BarColour() const {
  return Rgb(bars_[0]->value(), bars_[1]->value(), bars_[2]->value());
}

void ColPik::SetColour(Colour& colour) {
  colour = ScreenRgb(colour);  // a system colour as its RGB value, an unknown one black
  preview_ = colour;
  SetGround(Label1, preview_);
  const int parts[3] = {RedOf(colour), GreenOf(colour), BlueOf(colour)};
  for (int i = 0; i < 3; ++i) bars_[i]->setValue(parts[i]);  // a change runs BarChanged
  if (redrawShades_ != 0) {
    DrawShades(colour);
    update();
  }
}

void ColPik::BarChanged(int index) {
  for (int i = 0; i < 3; ++i) degrees_[i]->setText(QString::number(bars_[i]->value()));
  SetGround(PicRGB[index], Component(index, bars_[index]->value()));
  Colour colour = BarColour();
  preview_ = colour;
  SetGround(Label1, preview_);
  if (redrawShades_ == 1) SetColour(colour);
  emit SelColor(colour);
}

void ColPik::DrawPalette() {
  surface_.SetPenWidth(1);
  const double tx = surface_.TwipsPerPixelX(), ty = surface_.TwipsPerPixelY();
  for (int row = 1; row <= kPaletteRows; ++row) {
    for (int column = 1; column <= kPaletteColumns; ++column) {
      const TwipsBox box = PaletteBox(row, column);
      const Colour colour = ClassicColour(kPaletteColumns * (row - 1) + (column - 1));
      const int l = qRound(box.left / tx), t = qRound(box.top / ty);
      const int r = qRound(box.right / tx), b = qRound(box.bottom / ty);
      surface_.SetPenColour(colour);
      surface_.SetFillColour(colour);
      surface_.Polygon({{l, t}, {r, t}, {r, b}, {l, b}});
    }
  }
}

void ColPik::DrawShades(Colour base) {
  surface_.SetPenWidth(1);
  for (int level = 0; level < kShadeLevels; ++level) {
    const double x = kStripLeft + level;
    surface_.Line(x, kDarkStripTop, x, kDarkStripBottom, clrBlackness(base, level));
  }
  for (int level = 0; level < kShadeLevels; ++level) {
    const double x = kStripLeft + level;
    surface_.Line(x, kLightStripTop, x, kLightStripBottom, clrWhiteness(base, level));
  }
  shadesFor_ = base;
}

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
  PaintControl(Label2, back_, kCaptionText);
  Repaint();
}

void ColPik::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), ToQColor(back_));
  p.drawImage(QPointF(0, 0), surface_.Image());
}

void ColPik::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // Only the picker's own surface picks; its labels and bars are not part of it.
  if (!rect().contains(pos) || childAt(pos) != nullptr) return;
  const double x = pos.x() * surface_.TwipsPerPixelX();
  const double y = pos.y() * surface_.TwipsPerPixelY();
  Colour colour = surface_.PointColour(x, y);
  if (colour < 0) return;
  if (y >= kShadePickTop) redrawShades_ = 0;  // a shade keeps the strips as they are
  SetColour(colour);
  redrawShades_ = 1;
  emit SelColor(colour);
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shape that shows the hexagon border: a bar as thick as the border width
// (pixels) in the border colour, with the width written beside it, on a
// framed panel of the ground colour (the hexagons' fill, which the border
// stands against). Its fill colour is kept with it. It takes no mouse
// input, so clicks reach the group it stands in.

#include <QWidget>

#include "platform/Colour.h"

namespace qv {

class ShapeControl : public QWidget {
  Q_OBJECT

 public:
  explicit ShapeControl(QWidget* parent = nullptr);

  Colour BorderColor() const { return border_; }
  void SetBorderColor(Colour c);
  Colour FillColor() const { return fill_; }
  void SetFillColor(Colour c);
  int BorderWidth() const { return width_; }
  void SetBorderWidth(int pixels);
  // The panel behind the bar; none until set.
  void SetGroundColor(Colour c);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Colour border_ = 0;
  Colour fill_ = 0;
  int width_ = 1;
  Colour ground_ = -1;
};

}  // namespace qv

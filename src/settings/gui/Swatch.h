// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour swatch of the options window: a box filled with a colour, which
// the window gives the colour last picked when it is clicked, or, with the
// keyboard focus, when Space or Enter is pressed on it. The arrow keys ask
// the window to move the focus to the swatch before (up, left) or after
// (down, right) it. Its frame is in a colour that reads on the window, the
// keyboard's frame inside it in one that reads on its own colour.
//
// To assistive technology it is a button named by what it colours, whose
// press action does what Space does; its description tells the colour.

#include <QLabel>

#include "platform/Colour.h"

namespace qv {

class Swatch : public QLabel {
  Q_OBJECT

 public:
  Swatch(const QString& accessibleName, QWidget* parent = nullptr);

  Colour ColourShown() const { return colour_; }
  void SetColour(Colour colour);
  void SetFrameColour(Colour colour);

  // "navy: red 0, green 0, blue 128", or the three values alone.
  static QString Describe(Colour colour);

 signals:
  // Space or Enter with the keyboard focus: a left click.
  void KeyActivated();
  // An arrow key: -1 to the swatch before, +1 to the one after.
  void ArrowStep(int step);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  Colour colour_ = 0;
  Colour frame_ = 0;
};

}  // namespace qv

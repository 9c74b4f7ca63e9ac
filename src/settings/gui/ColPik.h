// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour picker: the 16 classic colours in a palette of boxes, two
// strips of shades of the selected colour (towards black and towards
// white), and red, green and blue, each as a slider and a spin box beside
// a chip of the pure component, above a preview of the selection.
//
// Every change of the selection is reported through SelColor. A pick with
// the mouse (releasing any button over a palette box or its half of the gap
// around it, a strip, or the free surface) takes the box's colour, the
// strip's shade under the pointer, or the colour of the surface pixel under
// the pointer; a pick from the palette redraws the strips for the picked
// colour, a pick from the strips keeps them. As the sliders follow a pick
// one by one, SelColor is raised for each that changes and once more at the
// end, always ending with the picked colour. Moving one slider, or changing
// one spin box, raises it once.
//
// From the keyboard the palette and the strips are one stop in the Tab
// order: the arrow keys move among the boxes and down onto the strips, and
// along a strip (Home and End to its ends, Page Up and Page Down in larger
// steps); Space or Enter picks what the frame is on, as a click there does.
// Its accessible description names what the frame is on. The spin boxes
// and sliders take the usual keys (the arrows, Page Up and Page Down).
//
// Every part shows on any background: the boxes, the strips, the
// components and the preview have a frame in the colour that reads on the
// picker's background, and the caption and labels are painted in it.
//
// Positions of the palette and the strips are in settings/ColourShades.h.

#include <QWidget>
#include <array>
#include <optional>

#include "platform/Colour.h"
#include "platform/gui/PainterSurface.h"
#include "settings/ColourShades.h"

class QLabel;
class QSlider;
class QSpinBox;

namespace qv {

class ColPik : public QWidget {
  Q_OBJECT

 public:
  explicit ColPik(QWidget* parent = nullptr);

  Colour BackColor() const { return back_; }
  // The background of the picker and of its caption and labels; the
  // palette and the strips are drawn anew on it.
  void SetBackColor(Colour colour);

  // Makes the colour the selected one: sliders, spin boxes, preview and
  // both strips follow.
  void SetSchemeColor(Colour colour);
  // The selected colour (the preview's); repaints the palette.
  Colour SchemeColor();

  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled) { setEnabled(enabled); }
  void Refresh() { update(); }

  const PainterSurface& Surface() const { return surface_; }
  // 1 while making a colour the selected one also redraws the strips.
  int RedrawShades() const { return redrawShades_; }
  // The colour the strips were last drawn for, if any.
  std::optional<Colour> ShadesShown() const { return shadesFor_; }
  // Where the keyboard's frame stands on the palette or the strips.
  PickPlace Cursor() const { return cursor_; }
  // The colour of the frames around the boxes, strips and preview: one
  // that reads on the background.
  Colour FrameColour() const;

 signals:
  void SelColor(qv::Colour colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void BuildControls();
  void SetColour(Colour& colour);
  void BarChanged(int index);
  void Pick(const PickPlace& place, Colour colour);
  void MoveCursor(int key);
  void DescribeCursor();
  void DrawPalette();
  void DrawShades(Colour base);
  void Repaint();
  void PaintLabels();
  Colour BarColour() const;
  Colour ColourAt(const PickPlace& place) const;
  PixelBox Pixels(const TwipsBox& box) const;

  PainterSurface surface_;
  Colour back_;
  Colour preview_ = 0;
  int redrawShades_ = 1;
  std::optional<Colour> shadesFor_;
  PickPlace cursor_;

  std::array<QSlider*, 3> bars_{};     // hsrRed, hsrGreen, hsrBlue
  std::array<QSpinBox*, 3> values_{};  // spnRed, spnGreen, spnBlue
  std::array<QLabel*, 3> PicRGB{};
  std::array<QLabel*, 3> names_{};     // "Red", "Green", "Blue"
  QLabel* Label1 = nullptr;            // preview
  QLabel* Label2 = nullptr;            // "Selected Colour"
};

}  // namespace qv

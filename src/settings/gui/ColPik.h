// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour picker: the 16 classic colours in a small palette, two strips
// of shades of the selected colour (towards black and towards white), and
// three scroll bars for red, green and blue with their values, the pure
// components and a preview of the selection.
//
// Every change of the selection is reported through SelColor. A pick with
// the mouse (releasing any button over the palette, the strips or the free
// surface) reads the colour of the pixel under the pointer; a pick from the
// palette redraws the strips for the picked colour, a pick from the strips
// keeps them. As the bars follow a pick one by one, SelColor is raised for
// each bar that changes and once more at the end, always ending with the
// picked colour. Moving one bar raises it once.
//
// Positions in the picker are twips (see settings/ColourShades.h).

#include <QWidget>
#include <array>
#include <optional>

#include "platform/Colour.h"
#include "platform/gui/PainterSurface.h"

class QLabel;
class QScrollBar;

namespace qv {

class ColPik : public QWidget {
  Q_OBJECT

 public:
  explicit ColPik(QWidget* parent = nullptr);

  Colour BackColor() const { return back_; }
  // The background of the picker and of its caption; the palette and the
  // strips are drawn anew on it.
  void SetBackColor(Colour colour);

  // Makes the colour the selected one: bars, preview and both strips follow.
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

  QSize sizeHint() const override;

 signals:
  void SelColor(qv::Colour colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SetColour(Colour& colour);
  void BarChanged(int index);
  void DrawPalette();
  void DrawShades(Colour base);
  void Repaint();
  Colour BarColour() const;

  PainterSurface surface_;
  Colour back_;
  Colour preview_ = 0;
  int redrawShades_ = 1;
  std::optional<Colour> shadesFor_;

  std::array<QScrollBar*, 3> bars_{};  // hsrRed, hsrGreen, hsrBlue
  std::array<QLabel*, 3> PicRGB{};
  std::array<QLabel*, 3> degrees_{};   // lblRedDegree, lblGreenDegree, lblBlueDegree
  QLabel* Label1 = nullptr;            // preview
  QLabel* Label2 = nullptr;            // "Selected Colour"
};

}  // namespace qv

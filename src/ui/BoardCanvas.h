#pragma once
// A picture area: shows the retained image of its drawing surface, carries
// the cell marker, and reports mouse and keyboard input as signals in the
// game's own codes (buttons 1 left, 2 right, 4 middle; shift 1, ctrl 2,
// alt 4; key codes 37 left, 38 up, 39 right, 40 down, 36 home, 35 end).

#include <QRect>
#include <QWidget>

#include "platform/Colour.h"
#include "platform/gui/PainterSurface.h"

namespace qv {

class BoardCanvas : public QWidget {
  Q_OBJECT

 public:
  explicit BoardCanvas(QWidget* parent = nullptr);

  PainterSurface& Surface() { return surface_; }
  const PainterSurface& Surface() const { return surface_; }

  // The cell marker Shape1: a solid square at px (widget pixels).
  void SetMarker(QRect px, bool visible);
  void SetMarkerColour(Colour colour);
  bool MarkerVisible() const { return markerVisible_; }
  QRect MarkerRect() const { return marker_; }

 signals:
  void mousePressed(int button, int shift, QPoint posPx);
  void mouseMoved(int buttons, int shift, QPoint posPx);
  void mouseReleased(int button, int shift, QPoint posPx);
  // A typed character in Latin-1, including 27 for Escape.
  void characterTyped(char ch);
  void keyReleased(int vbKeyCode);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  PainterSurface surface_;
  QRect marker_;
  bool markerVisible_ = false;
  Colour markerColour_ = 0;
};

// The game's key code for a Qt key, 0 for keys the board does not use.
int VbKeyCode(int qtKey);

}  // namespace qv

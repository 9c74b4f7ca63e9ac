// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture area: shows the retained image of its drawing surface, carries
// the cell marker, and reports mouse and keyboard input as signals in the
// game's own codes (buttons 1 left, 2 right, 4 middle; shift 1, ctrl 2,
// alt 4; key codes 37 left, 38 up, 39 right, 40 down, 36 home, 35 end).
//
// While it has the keyboard focus it shows a frame round the part of it
// that is in view. Tab and Shift+Tab move the focus on as anywhere else.
//
// What assistive technology is told (see CanvasAccessible.h): a canvas of
// items, the board's letter cells, one of which is the current item (the
// selected cell) that has the focus while the canvas has it; or, for a
// page of text (the clue page), that text. The owner hands the items and
// the text over whenever they change; the canvas tells assistive
// technology what changed.

#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

#include "platform/Colour.h"
#include "platform/gui/PainterSurface.h"

namespace qv {

// One item of the canvas as assistive technology reads it.
struct CanvasItem {
  QString name;         // what it is and holds: "Hexagon 5, inside word, ..."
  QString description;  // more about it: the clues of its hexagon
  QString value;        // its letter, "" for none
  QRect rect;           // where it is, in canvas pixels
  bool operator==(const CanvasItem&) const = default;
};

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

  // The focus frame's colour; the window text colour until set.
  void SetFocusFrameColour(Colour colour);
  // Where the focus frame is drawn, in canvas pixels: the part of the
  // canvas inside its parent.
  QRect FocusFrameRect() const;

  // The items and the current one (-1 for none), told together.
  //
  // An item whose name, description or value changed becomes a new object
  // to assistive technology: the old one is gone, so a screen reader that
  // kept it finds it gone instead of reading what it said before, and no
  // event goes out per item (a new puzzle changes every cell, and a screen
  // reader drowned in events drops the ones that matter). Only where an
  // item is is told in place.
  //
  // A new current item is selected and, while the canvas has the focus,
  // focused; the current item changed in place is focused once more, as the
  // new object it is, so that a screen reader speaks it again (a letter
  // typed into the cell). No current item while the canvas has the focus:
  // the canvas itself is focused.
  void SetItems(std::vector<CanvasItem> items, int current);
  void SetItems(std::vector<CanvasItem> items) { SetItems(std::move(items), current_); }
  const std::vector<CanvasItem>& Items() const { return items_; }
  void SetCurrentItem(int index);
  int CurrentItem() const { return current_; }

  // A page of text: its plain text. A canvas given a text is a text page.
  void SetPageText(const QString& text);
  const QString& PageText() const { return pageText_; }
  bool IsTextPage() const { return textPage_; }

 signals:
  void mousePressed(int button, int shift, QPoint posPx);
  void mouseMoved(int buttons, int shift, QPoint posPx);
  void mouseReleased(int button, int shift, QPoint posPx);
  // A typed character in Latin-1, including 27 for Escape.
  void characterTyped(char ch);
  void keyReleased(int vbKeyCode);
  // The canvas has taken the keyboard focus, for that reason.
  void focusEntered(Qt::FocusReason reason);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  // Tells assistive technology that the current item has the focus (the
  // canvas itself without one).
  void AnnounceCurrent();
  // Tells the current item selected and, with the focus, focused.
  void TellCurrent();

  PainterSurface surface_;
  QRect marker_;
  bool markerVisible_ = false;
  Colour markerColour_ = 0;
  bool focusColourSet_ = false;
  Colour focusColour_ = 0;
  std::vector<CanvasItem> items_;
  int current_ = -1;
  bool focusArriving_ = false;  // inside focusInEvent
  QString pageText_;
  bool textPage_ = false;
};

// The game's key code for a Qt key, 0 for keys the board does not use.
int VbKeyCode(int qtKey);

}  // namespace qv

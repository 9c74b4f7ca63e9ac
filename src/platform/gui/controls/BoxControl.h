// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own push button.
//
// A flat face with a white line along the top and left edges and black lines
// along the right and bottom edges, the caption centred on it and an optional
// picture centred over that. While a mouse button is held on it the button
// shows a single outline (BorderStyle 1), the pressed look.
//
// It raises the raw mouse events rather than a click, so that a container
// can tell the left from the right button and act while a button is held:
//   Button  1 left, 2 right, 4 middle (MouseMove: the buttons held, or-ed)
//   Shift   1 Shift, 2 Ctrl, 4 Alt, or-ed
//   X, Y    the pointer position inside the button, in twips from its
//           top-left corner
// A disabled button takes no input and raises nothing. With the keyboard
// focus, Enter raises MouseDown and MouseUp at once and Space raises them
// on key press and release, both with Button 1 and the button's centre as
// position. Space held down repeats: the window system sends a release
// and a press at once for each repeat, which Qt does not always tell from
// a real release; so the release of Space counts only once no press has
// followed within a moment (kSpaceRepeatGapMs), and a press that soon after
// the last release of Space on any box button (a repeat reaching the
// button of a box that opened meanwhile) is no press; Shift+F10 and the context-menu key raise both at once with
// Button 2, as a right click. The focus policy is Qt::TabFocus, so a click
// does not take the keyboard away from the window's other controls; the
// button with the focus shows a frame in its caption colour.
//
// To assistive technology the button is a push button named by its caption,
// or by its tool tip when it has none, whose press action is a left click
// (and, where SetRightClickAction says the right button means something of
// its own, whose show-menu action is a right click).
//
// A handler of MouseDown that opens a modal window (a message box) takes
// the release away from the button; the button then ends the press itself
// once that window has closed: it looks released and raises MouseUp.

#include <QPixmap>
#include <QTimer>
#include <QString>
#include <QWidget>

#include "platform/Colour.h"

namespace qv {

class BoxControl : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

 public:
  // How long a release of Space waits for the press of a repeat, in ms.
  static constexpr int kSpaceRepeatGapMs = 60;

  explicit BoxControl(QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled);

  // The caption font: the family and style of Font, with FontSize,
  // FontBold and FontItalic applied. Setting Font takes its size, boldness
  // and italic as well.
  QFont Font() const;
  void SetFont(const QFont& font);
  int FontSize() const { return fontSize_; }  // points
  void SetFontSize(int points);
  bool FontBold() const { return fontBold_; }
  void SetFontBold(bool bold);
  bool FontItalic() const { return fontItalic_; }
  void SetFontItalic(bool italic);

  Colour ForeColor() const { return foreColor_; }
  void SetForeColor(Colour c);
  Colour BackColor() const { return backColor_; }
  void SetBackColor(Colour c);

  // 0 raised look, 1 single outline (pressed look).
  int BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(int style);

  // Drawn centred at its own size (device independent); a null pixmap for
  // none. A disabled button shows it greyed.
  QPixmap Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);

  QString ToolTipText() const { return toolTip(); }
  void SetToolTipText(const QString& text) { setToolTip(text); }

  // Redraws the button now.
  void Refresh();

  // A click from the keyboard or assistive technology: MouseDown and then
  // MouseUp with that button (1 left, 2 right) at the button's centre, the
  // pressed look in between. Nothing when disabled.
  void Click(int button);

  // Whether a right click does something other than a left click, which
  // assistive technology is then offered as an action of its own.
  void SetRightClickAction(bool has) { rightClickAction_ = has; }
  bool RightClickAction() const { return rightClickAction_; }

  // Where the caption was last drawn, in pixels of the button (its left
  // edge may be negative when the caption is wider than the button).
  QRect CaptionRect() const { return captionRect_; }

  QSize sizeHint() const override;

 signals:
  void MouseUp(int Button, int Shift, int X, int Y);
  void MouseMove(int Button, int Shift, int X, int Y);
  void MouseDown(int Button, int Shift, int X, int Y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void Redraw();
  int TwipsX(double px) const;
  int TwipsY(double py) const;
  // Shows the pressed look and raises MouseDown. When the handler opened a
  // modal window, which takes the release, the press ends at once (released
  // look, MouseUp) and the result is false; false also when the handler
  // deleted the button. True while the press goes on.
  bool RaiseDown(int button, int shift, int x, int y);
  bool RaiseKeyDown(int button, Qt::KeyboardModifiers mods);
  void RaiseKeyUp(int button, Qt::KeyboardModifiers mods);
  void KeyClick(int button, Qt::KeyboardModifiers mods);

  // The release of Space, waiting for the press of a repeat.
  void EndSpaceRelease();

  QString caption_;
  int fontSize_ = 8;
  bool fontBold_ = false;
  bool fontItalic_ = false;
  Colour foreColor_;
  Colour backColor_;
  int borderStyle_ = 0;
  QPixmap picture_;
  QRect captionRect_;
  bool spaceHeld_ = false;
  bool spaceReleasePending_ = false;
  Qt::KeyboardModifiers spaceReleaseMods_;
  QTimer* spaceRepeatGap_ = nullptr;
  bool endedByModal_ = false;  // the last press was ended by a modal window
  bool rightClickAction_ = false;
  // The context-menu key already clicked through its context-menu event,
  // which some window systems send ahead of the key itself.
  bool menuKeyClicked_ = false;
};

}  // namespace qv

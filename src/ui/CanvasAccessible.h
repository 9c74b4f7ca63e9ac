// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board canvas as assistive technology sees it.
//
// A board: a canvas whose children are its items (the letter cells), each
// a cell named by what it is and holds ("Hexagon 5, inside word, letter 3
// of 6: empty; ..."), with its letter as value and its clues as
// description. The current item (the selected cell) is the selected child,
// and the focused one while the canvas has the focus. Where the canvas and
// its cells are is the part of them in view: a board larger than its
// viewport does not reach beyond it, and a cell out of view is invisible.
//
// A text page (the clue page): static text whose value is the page's plain
// text, also readable through the text interface.

#include <QAccessibleWidget>
#include <QHash>

namespace qv {

class BoardCanvas;

class CanvasAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit CanvasAccessible(BoardCanvas* canvas);
  ~CanvasAccessible() override;

  QAccessible::Role role() const override;
  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  QRect rect() const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  // The text interface, read-only, of a text page.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  BoardCanvas* Canvas() const;

  // Drops the object of item `index` (or of every item): the next one
  // asked for is a new object, under a new identity; a client still holding
  // the old one finds it gone.
  void ForgetItem(int index);
  void ForgetItems();

 private:
  mutable QHash<int, QAccessible::Id> children_;
};

// Makes QAccessible use CanvasAccessible for every board canvas (once).
void InstallCanvasAccessibility();

}  // namespace qv

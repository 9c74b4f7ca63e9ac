// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the main window's controls stand in a client area of any size.
//
// At the design size every control has its design place. A larger client
// area goes to the board viewport and the clue panel: the viewport takes
// the extra height and as much of the extra width as keeps it about square,
// the clue panel the rest of the width and the extra height. The buttons
// keep their places along the edges: the top row's left group (open, file
// name, position) stays at the left, its right group (previous, random,
// next, size, create) moves with the viewport's right edge, and the bottom
// row moves with the bottom edge, its right group (verify, zoom, undo) with
// the viewport's right edge. The file name and the status line take up the
// room between. A client area smaller than the design (a small screen)
// shrinks the same places, down to MinimumClient.

#include <QRect>
#include <QSize>
#include <array>

namespace qv {

struct MainLayout {
  QRect cmdload, Label4, Label1, Label3, cmdcreate;
  std::array<QRect, 3> cmdarrow{};
  QRect Picture5;  // the board viewport
  QRect LabelGrade;  // the puzzle's grade, in the viewport's top right corner
  QRect Frame1;    // the clue panel
  QRect picouter;  // the clue viewport, inside Frame1
  QRect cmdshowsol, cmdloaddict, Label2, Statx, cmdverify, cmdundo;
  std::array<QRect, 3> cmdzoom{};
};

class MainDesign {
 public:
  // Twips per pixel of the screen the window is on.
  MainDesign(double twipsPerPixelX, double twipsPerPixelY);

  QSize DesignClient() const { return design_; }
  QSize MinimumClient() const { return minimum_; }
  // The design place of a rectangle given in twips, in pixels.
  QRect Pixels(int left, int top, int width, int height) const;
  MainLayout At(QSize client) const;
  // The clue page's place before the first layout of its clues, in a clue
  // viewport of that size: a margin all round, the width it is laid out for.
  QRect CluePage(QSize viewport) const;

  // The board viewport's design size: the board's cells are chosen for it.
  QSize DesignViewport() const { return At(design_).Picture5.size(); }

 private:
  double tx_, ty_;
  QSize design_;
  QSize minimum_;
};

// The client size a window starts with: the design size, or, on a screen
// whose available area (less the window's frame and menu bar, `room`) is
// smaller, as much as fits, but no less than the minimum.
QSize StartClientSize(QSize design, QSize minimum, QSize room);

}  // namespace qv

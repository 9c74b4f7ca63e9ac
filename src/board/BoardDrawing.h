// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing the board: hexagon outlines, cell dividers, letters and numbers,
// and the verification crosses. The same routines draw on any surface.

#include <array>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "board/CellLayout.h"
#include "board/Geometry.h"
#include "platform/Colour.h"
#include "platform/DrawSurface.h"

namespace qv {

// The font sizes DrawBoard uses on a surface whose current font is the
// canvas font, in points.
struct BoardFontSizes {
  double letters = 0;
  double numbers = 0;
};
BoardFontSizes FitBoardFonts(DrawSurface& surface, const BoardModel& board);
// The largest sizes of the surface's current font face, up to the sizes
// asked for, at which every letter fits its slot and every number its disc.
// The surface's font is as before afterwards.
BoardFontSizes FitBoardFonts(DrawSurface& surface, const BoardModel& board, double letterPoints,
                             double numberPoints);

struct BoardColours {
  Colour Border = Rgb(0, 0, 0);      // hexagon outline
  Colour Fixed = Rgb(255, 0, 0);     // given letters, and the solution
  Colour Grid = Rgb(255, 255, 255);  // cell dividers, number discs, numbers
  Colour User = Rgb(0, 0, 255);      // the player's letters, verification crosses
  Colour Fill = Rgb(192, 192, 192);  // hexagon interior
  int BorderWidth = 2;               // outline pen, pixels
  int HexShrink = 0;                 // percent, 0..10
  Colour Background = Rgb(255, 255, 255);  // the canvas behind the hexagons
};

// A colour for anything drawn over the hexagon fill (letters, numbers,
// lines, marks): `wanted` itself where it has at least 4.5:1 against
// colours.Fill, else the same colour made darker (or, on a dark fill,
// lighter) by as little as reaches that. New kinds of marks on the board
// take their colour through this, so that they read on any fill.
Colour BoardInk(Colour wanted, const BoardColours& colours);

// The colours as the screen draws them: the given letters, the player's
// letters, the grid and numbers and the hexagon border each through
// BoardInk. The settings keep the colours the player chose.
BoardColours ReadableOnFill(BoardColours colours);

// Clears the surface and draws every hexagon outline.
void DrawHexagons(DrawSurface& surface, const BoardModel& board, const BoardGeometry& g,
                  const BoardColours& colours);

// One hexagon h whose top-left cell is (row, col), outlined in colour:
// filled outline and the three lines dividing its six cells.
void DrawHexagon(DrawSurface& surface, const BoardModel& board, const BoardGeometry& g,
                 const BoardColours& colours, int row, int col, int h, Colour colour);

// The corners of the outline of the hexagon whose top-left cell is
// (row, col), in pixels, as DrawHexagon draws it.
std::vector<PixelPoint> HexagonCorners(const DrawSurface& surface, const BoardModel& board,
                                       const BoardGeometry& g, const BoardColours& colours, int row,
                                       int col);

// The outline of hexagon h once more, over what is drawn, in `colour` and
// `penWidth` pixels wide: six lines, nothing filled. Nothing for a hexagon
// the board does not have.
void DrawHexagonHighlight(DrawSurface& surface, const BoardModel& board, const BoardGeometry& g,
                          const BoardColours& colours, int h, Colour colour, int penWidth);

// The band every letter's ink lies in, in the surface's current font: the
// letters of a board share it, so they stand on one line.
InkBox LetterBand(const DrawSurface& surface);

// A letter in the slot of inside position k (1..6) of hexagon h, in the
// current font and pen colour: its ink centred across the cell's column,
// the band centred down the slot.
void DrawLetterInSlot(DrawSurface& surface, const BoardModel& board, int h, int k,
                      const std::string& letter, const InkBox& band);

// The number of hexagon h on its disc (the disc filled with `fill` and
// outlined in `outline`), the number's ink centred on it in the current
// font, in `ink`. The disc keeps the lines beneath it off the number.
void DrawNumberOnDisc(DrawSurface& surface, const BoardModel& board, int h, Colour fill,
                      Colour outline, Colour ink);

// The whole board. showAll = 1 shows every solution letter; any other value
// shows the given letters and the player's letters. Given letters (and the
// solution's) are bold, the player's regular, so that the two differ in
// weight as well as in colour. Letters and numbers
// stand where CellLayout places them, in the surface's current font when
// they fit there, else in the largest size of that font that does: every
// letter's ink within its slot, every number's ink within its disc. The
// numbers are smaller than the letters. The surface's font is as before
// afterwards.
void DrawBoard(DrawSurface& surface, const BoardModel& board, const BoardGeometry& g,
               const BoardColours& colours, int showAll);

// Per hexagon 1..BoardSize: true when each of its cells that is not a given
// cell holds the solution letter. Entries 0 and beyond BoardSize are false.
std::array<bool, kMaxHex + 1> HexagonsRight(const BoardModel& board);

// Crosses out every hexagon that is not yet right and returns how many.
int DrawVerificationCrosses(DrawSurface& surface, const BoardModel& board,
                            const BoardColours& colours);

}  // namespace qv

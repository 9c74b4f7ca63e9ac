#pragma once
// Drawing the board: hexagon outlines, cell dividers, letters and numbers,
// and the verification crosses. The same routines draw on any surface.

#include <array>

#include "board/BoardModel.h"
#include "board/Geometry.h"
#include "platform/Colour.h"
#include "platform/DrawSurface.h"

namespace qv {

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

// Clears the surface and draws every hexagon outline.
void DrawHexagons(DrawSurface& surface, const BoardModel& board, const BoardGeometry& g,
                  const BoardColours& colours);

// One hexagon h whose top-left cell is (row, col), outlined in colour:
// filled outline and the three lines dividing its six cells.
void DrawHexagon(DrawSurface& surface, const BoardModel& board, const BoardGeometry& g,
                 const BoardColours& colours, int row, int col, int h, Colour colour);

// The whole board in the surface's current font. showAll = 1 shows every
// solution letter; any other value shows the given letters and the
// player's letters.
// Where the letter of inside position k of hexagon h is centred, in twips:
// across, the middle of its column between the dividing lines; down, the
// middle of its cell, the corner cells a little towards the hexagon's
// middle line and the middle cells clear of the number disc (radius
// discRadius). The letters stay centred whatever the cell size and font.
void LetterCentre(const BoardModel& board, int h, int k, double discRadius, double& cx, double& cy);

void DrawBoard(DrawSurface& surface, const BoardModel& board, const BoardGeometry& g,
               const BoardColours& colours, int showAll);

// Per hexagon 1..BoardSize: true when each of its cells that is not a given
// cell holds the solution letter. Entries 0 and beyond BoardSize are false.
std::array<bool, kMaxHex + 1> HexagonsRight(const BoardModel& board);

// Crosses out every hexagon that is not yet right and returns how many.
int DrawVerificationCrosses(DrawSurface& surface, const BoardModel& board,
                            const BoardColours& colours);

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing geometry of the board: where every grid position, hexagon outline
// and letter lies on the canvas for the current cell size.

#include <array>

#include "board/BoardModel.h"
#include "platform/DrawSurface.h"

namespace qv {

// How far the cell marker keeps from the lines drawn round and across its
// cell, in twips: from a hexagon's outline (its pen is wider) and from the
// lines that divide the hexagon's columns.
struct MarkerClearance {
  double outline = 0;
  double divider = 0;
};

struct BoardGeometry {
  // Set by the caller, kept by ComputeGeometry: room left of and above the
  // board's usual place on the canvas, in twips (0 or more); the whole
  // drawing stands that much further right and down.
  int ShiftX = 0;
  int ShiftY = 0;
  // Position of grid column 1 and row 1 on the canvas, in twips.
  int OriginX = 100;
  int OriginY = 200;
  // Outline of the hexagon whose top-left cell is grid (1, 1), in pixels;
  // points 0..5 are used, point 6 repeats point 0.
  std::array<PixelPoint, 7> HexTemplate{};
  // Where inside letter k (1..6) is printed, relative to the top-left corner
  // of the hexagon's top-left cell, in twips. Index 0 is unused.
  std::array<int, 7> LetterDX{};
  std::array<int, 7> LetterDY{};
  // Canvas size in twips.
  int CanvasW = 0;
  int CanvasH = 0;
  // The box around every hexagon outline on the canvas, in twips (all 0
  // without hexagons).
  int BoardLeft = 0;
  int BoardTop = 0;
  int BoardRight = 0;
  int BoardBottom = 0;
  // Side of the square cell marker, in twips, and how far it keeps from
  // the lines of its cell.
  int MarkerSize = 0;
  MarkerClearance MarkerClear;
};

// The hexagon outline's pen when no other is given, in pixels.
constexpr int kDefaultOutlinePen = 2;

// Origin of the grid on the canvas for a board size.
void BoardOrigin(int boardSize, int& originX, int& originY);

// From the board size, grid size and cell size: sets CellX and CellY of the
// model for rows 1..GridRows + 1 and columns 1..GridCols + 1, and the origin,
// hexagon template, letter offsets, board box, canvas size and marker size
// (which keeps clear of an outline drawn `outlinePen` pixels wide).
// The canvas is (GridCols + 2) x (GridRows + 2) cells, and larger where the
// board would reach beyond that (the 10-board starts far right of the
// canvas's edge, which small cells do not make up for).
void ComputeGeometry(BoardModel& board, BoardGeometry& g, double twipsPerPixelX,
                     double twipsPerPixelY, int outlinePen = kDefaultOutlinePen);

// Whether the whole board lies inside a viewport viewportW x viewportH when
// the canvas's top-left corner stands at (canvasLeft, canvasTop) in it; the
// outline's pen reaches `pen` beyond the board box. All in twips.
bool BoardInViewport(const BoardGeometry& g, double canvasLeft, double canvasTop, double viewportW,
                     double viewportH, double pen);

// Moves the canvas's top-left corner (canvasLeft, canvasTop) as little as
// needs be for the board to show as much as it can in the viewport: along
// each direction where the board fits, wholly inside; where it is larger,
// covering the viewport, with no empty room on one side while the other
// side is cut off. All in twips, `pen` as for BoardInViewport.
void KeepBoardInView(const BoardGeometry& g, double& canvasLeft, double& canvasTop, double viewportW,
                     double viewportH, double pen);

// Where the canvas's top-left corner goes for the board to stand in the
// middle of the viewport, in twips.
void CentreBoard(const BoardGeometry& g, double& canvasLeft, double& canvasTop, double viewportW,
                 double viewportH);

}  // namespace qv

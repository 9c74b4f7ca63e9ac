// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A laid-out board with the game's start-up cell size and its drawing
// geometry at 15 twips per pixel, shared by the drawing and play tests.

#include "board/BoardModel.h"
#include "board/Geometry.h"

namespace qvtest {

constexpr double kTwipsPerPixel = 15;

struct LaidOutBoard {
  qv::BoardModel board;
  qv::BoardGeometry geometry;

  explicit LaidOutBoard(int size, int cellW = 225, int cellH = 375) {
    board.BoardSize = size;
    qv::LayoutBoard(board);
    board.CellW = board.BaseCellW = cellW;
    board.CellH = board.BaseCellH = cellH;
    qv::ComputeGeometry(board, geometry, kTwipsPerPixel, kTwipsPerPixel);
  }

  // Fills every letter cell's solution with a letter derived from its cell
  // number, so neighbouring cells differ.
  void FillSolution() {
    for (int r = 1; r <= board.GridRows; ++r)
      for (int c = 1; c <= board.GridCols; ++c)
        if (board.HexAt[r][c] > 0) board.SolLetter[r][c] = static_cast<char>('A' + board.CellNo[r][c] % 26);
  }

  // Enters the solution into every cell that is not given.
  void SolveAll() {
    for (int r = 1; r <= board.GridRows; ++r)
      for (int c = 1; c <= board.GridCols; ++c)
        if (board.HexAt[r][c] > 0 && board.GivenCell[r][c] == 0) board.UserLetter[r][c] = board.SolLetter[r][c];
  }
};

}  // namespace qvtest

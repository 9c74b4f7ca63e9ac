// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The board model: the grid of positions, the numbered hexagons laid on it,
// their letter cells and words, and the solution and player letters.
//
// A plain value object. The names follow the game's own vocabulary; arrays
// are indexed exactly as the game numbers things (rows 0..12, columns 0..18,
// cells 0..216, hexagons 1..25, words 1..50), index 0 and everything beyond
// the used range staying empty so a look-up one step outside a hexagon
// always lands inside the arrays.

#include <array>
#include <string>

namespace qv {

constexpr int kGridRowLimit = 12;   // rows 0..12
constexpr int kGridColLimit = 18;   // columns 0..18
constexpr int kMaxCellNo = 216;
constexpr int kMaxHex = 25;
constexpr int kMaxWord = 50;

template <typename T>
using Grid = std::array<std::array<T, kGridColLimit + 1>, kGridRowLimit + 1>;

struct BoardModel {
  // Per grid position (row, col).
  Grid<int> CellNo{};
  Grid<int> HexAt{};
  Grid<int> GivenCell{};
  Grid<char> SolLetter{};   // one character, 0 = "" (no letter)
  Grid<char> UserLetter{};  // the player's letter, 0 = ""
  Grid<int> CellX{};        // drawing position in twips
  Grid<int> CellY{};

  // Per cell number 0..216.
  std::array<int, kMaxCellNo + 1> CellRow{};
  std::array<int, kMaxCellNo + 1> CellCol{};

  // Per hexagon 1..25; k = 1..6.
  std::array<int, kMaxHex + 1> HexRow{};
  std::array<int, kMaxHex + 1> HexCol{};
  std::array<std::array<int, 7>, kMaxHex + 1> InsideCell{};
  std::array<std::array<int, 7>, kMaxHex + 1> OutsideCell{};

  // Per word 1..50: 2h - 1 is the outside word of hexagon h, 2h its inside word.
  std::array<std::string, kMaxWord + 1> Word{};
  std::array<int, kMaxWord + 1> MeaningNo{};
  std::array<std::string, kMaxWord + 1> ClueText{};

  int BoardSize = -1;  // 22, 17, 10 or 7; -1 before the first layout
  int WordCount = 0;
  int HexCount = 0;
  int GridRows = 0;
  int GridCols = 0;
  int CellW = 225;  // twips
  int CellH = 375;
  int BaseCellW = 225;
  int BaseCellH = 375;
  int CurRow = 0;  // selection; 0 = none
  int CurCol = 0;

  // Letters of a grid position as texts ("" for none).
  std::string Sol(int row, int col) const;
  std::string User(int row, int col) const;
  // Grid position of a cell number.
  char SolOfCell(int cell) const { return SolLetter[CellRow[cell]][CellCol[cell]]; }
  bool InGrid(int row, int col) const {
    return row >= 1 && row <= GridRows && col >= 1 && col <= GridCols;
  }
};

// The board sizes the game knows.
bool IsBoardSize(int size);

// Grid rows and columns of a size's layout; false for a size the game does
// not know (rows and cols then stay as they were).
bool GridShape(int size, int& rows, int& cols);

// Grid position of inside letter k (1..6) of the hexagon whose top-left cell
// is (row, col). For k outside 1..6 the outputs are left unchanged.
void InsidePosition(int k, int row, int col, int& outRow, int& outCol);

// Position facing inside position k (1..6) of the hexagon at (row, col).
void FacingPosition(int k, int row, int col, int& outRow, int& outCol);

// The structural steps of a layout for board.BoardSize: word count, grid
// size, cell numbers, given cells, hexagon places, inside and outside cells.
// A size that is not 22, 17, 10 or 7 keeps the previous grid size and places
// no hexagons.
void LayoutBoard(BoardModel& board);

// The layout's cell-size step for a board canvas whose viewport is
// viewportW x viewportH twips: the canvas is 32 twips smaller each way, and
// the cell size is chosen so the grid fits. Sets CellW, CellH, BaseCellW,
// BaseCellH and returns the canvas size.
struct CanvasSize {
  int width = 0;
  int height = 0;
};
CanvasSize ChooseCellSize(BoardModel& board, int viewportW, int viewportH);

// Outside word lengths, hexagon by hexagon (number of present OutsideCell).
int OutsideCount(const BoardModel& board, int h);

}  // namespace qv

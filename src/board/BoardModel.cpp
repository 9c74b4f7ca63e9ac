// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardModel.h"

#include "platform/Numbers.h"

namespace qv {

namespace {

// One known board size: its hexagon count, its grid and its given cells. Cells are numbered row by
// row, so in a grid 17 columns wide cell 19 is row 2, column 2.
struct LayoutRow {
  int size;
  int rows;
  int cols;
  const char* given;
};

// Every number in a given list needs its comma, the last one included, because LayoutBoard stores
// a cell only on reaching the comma.
constexpr LayoutRow kLayouts[] = {
    {22, 11, 17,
     "5,6,7,11,12,13,19,20,36,26,32,33,50,53,70,67,84,87,104,101,118,121,139,138,145,135,152,151,"
     "160,159,158,166,165,164,"},
    {17, 10, 17,
     "5,6,7,11,12,13,19,20,26,32,33,36,50,53,67,70,84,87,101,104,105,111,117,118,124,125,126,130,"
     "131,132,"},
    {10, 9, 11, "5,6,7,13,14,20,21,24,32,35,43,46,54,57,65,68,69,75,76,82,83,84,"},
    {7, 7, 11, "5,6,7,13,14,20,21,24,32,35,43,46,47,53,54,60,61,62,"},
};

const LayoutRow* FindLayout(int size) {
  for (const auto& row : kLayouts)
    if (row.size == size) return &row;
  return nullptr;
}

// Marks the block of two rows by three columns as belonging to h. The caller must pick r and c so
// that the whole block lies inside the grid.
void PlaceHexagon(BoardModel& b, int h, int r, int c) {
  b.HexRow[h] = r;
  b.HexCol[h] = c;
  for (int dr = 0; dr <= 1; ++dr)
    for (int dc = 0; dc <= 2; ++dc) b.HexAt[r + dr][c + dc] = h;
}

}  // namespace

std::string BoardModel::Sol(int row, int col) const {
  char c = SolLetter[row][col];
  // Zero has to become an empty text, as a string built from it would hold one character and not
  // compare equal to "".
  return c ? std::string(1, c) : std::string();
}

std::string BoardModel::User(int row, int col) const {
  char c = UserLetter[row][col];
  return c ? std::string(1, c) : std::string();
}

bool IsBoardSize(int size) { return FindLayout(size) != nullptr; }

bool GridShape(int size, int& rows, int& cols) {
  const LayoutRow* layout = FindLayout(size);
  if (!layout) return false;
  rows = layout->rows;
  cols = layout->cols;
  return true;
}

// Positions run clockwise from the top left: 1 to 3 along the upper row, then 4 to 6 back along
// the lower one.
void InsidePosition(int k, int row, int col, int& outRow, int& outCol) {
  switch (k) {
    case 1: outRow = row; outCol = col; break;
    case 2: outRow = row; outCol = col + 1; break;
    case 3: outRow = row; outCol = col + 2; break;
    case 4: outRow = row + 1; outCol = col + 2; break;
    case 5: outRow = row + 1; outCol = col + 1; break;
    case 6: outRow = row + 1; outCol = col; break;
    default: break;
  }
}

// For a hexagon at (3, 5), position 2 faces (2, 6) above it and position 5 faces (5, 6) below it.
void FacingPosition(int k, int row, int col, int& outRow, int& outCol) {
  switch (k) {
    case 1: outRow = row; outCol = col - 1; break;
    case 2: outRow = row - 1; outCol = col + 1; break;
    case 3: outRow = row; outCol = col + 3; break;
    case 4: outRow = row + 1; outCol = col + 3; break;
    case 5: outRow = row + 2; outCol = col + 1; break;
    case 6: outRow = row + 1; outCol = col - 1; break;
    default: break;
  }
}

// The steps build on each other: given cells need the cell numbers, and outside cells need every
// hexagon placed. Player letters, word texts and drawing positions are not touched.
void LayoutBoard(BoardModel& b) {
  b.WordCount = 2 * b.BoardSize;
  const LayoutRow* layout = FindLayout(b.BoardSize);
  if (layout) {
    b.GridRows = layout->rows;
    b.GridCols = layout->cols;
  }
  for (int r = 0; r <= 11; ++r)
    for (int c = 0; c <= 17; ++c) {
      b.HexAt[r][c] = 0;
      b.SolLetter[r][c] = 0;
    }
  for (int h = 1; h <= kMaxHex; ++h) {
    b.HexRow[h] = 0;
    b.HexCol[h] = 0;
    for (int k = 1; k <= 6; ++k) {
      b.InsideCell[h][k] = 0;
      b.OutsideCell[h][k] = 0;
    }
  }
  int n = 0;
  for (int row = 1; row <= b.GridRows; ++row)
    for (int col = 1; col <= b.GridCols; ++col) {
      ++n;
      b.CellNo[row][col] = n;
      b.CellRow[n] = row;
      b.CellCol[n] = col;
      b.GivenCell[row][col] = 0;
    }
  if (!layout) {
    b.HexCount = 0;
    return;
  }
  // The given cells: a list of cell numbers, each followed by ",".
  int cell = 0;
  // Digits build up the number until a comma ends it: "36," goes through 3 to 36, marks cell 36
  // and starts again from 0.
  for (const char* p = layout->given; *p; ++p) {
    if (*p == ',') {
      b.GivenCell[b.CellRow[cell]][b.CellCol[cell]] = 1;
      cell = 0;
    } else {
      cell = cell * 10 + (*p - '0');
    }
  }
  int h = 0;
  // Hexagons are numbered in staggered bands, first from column 5 and then one row lower from
  // column 2. Size 7 gets (1,5), (2,2), (2,8), (3,5), (4,2), (4,8) and (5,5). Places beyond
  // BoardSize are counted but not filled.
  for (int r = 1; r <= b.GridRows - 1; r += 2) {
    for (int c = 5; c <= b.GridCols - 3; c += 6)
      if (++h <= b.BoardSize) PlaceHexagon(b, h, r, c);
    for (int c = 2; c <= b.GridCols - 3; c += 6)
      if (++h <= b.BoardSize) PlaceHexagon(b, h, r + 1, c);
  }
  b.HexCount = b.BoardSize;
  for (h = 1; h <= b.HexCount; ++h)
    for (int k = 1; k <= 6; ++k) {
      int r = 0, c = 0;
      InsidePosition(k, b.HexRow[h], b.HexCol[h], r, c);
      b.InsideCell[h][k] = b.CellNo[r][c];
      FacingPosition(k, b.HexRow[h], b.HexCol[h], r, c);
      // A facing position counts only where a hexagon lies. Elsewhere the entry keeps the 0 set
      // above, which means no outside letter.
      if (r >= 0 && c >= 0 && b.HexAt[r][c] != 0) b.OutsideCell[h][k] = b.CellNo[r][c];
    }
}

CanvasSize ChooseCellSize(BoardModel& b, int viewportW, int viewportH) {
  CanvasSize canvas{viewportW - 32, viewportH - 32};
  // The grid's width plus one spare column, measured in cell heights: 17 columns give 10.8,
  // rounded to 11.
  long A = RoundHalfEven((b.GridCols + 1) * 225.0 / 375.0);
  long a = A > 0 ? RoundHalfEven(static_cast<double>(canvas.width) / A) : 0;
  long bb = b.GridRows > 0 ? RoundHalfEven(static_cast<double>(canvas.height) / b.GridRows) : 0;
  // The smaller height fits both ways. A canvas of 6600 x 4400 with 17 columns and 11 rows allows
  // 600 by width and 400 by height, so CellH is 400 and CellW 240.
  b.CellH = static_cast<int>(bb <= a ? bb : a);
  b.CellW = static_cast<int>(static_cast<long long>(b.CellH) * 225 / 375);
  b.BaseCellW = b.CellW;
  b.BaseCellH = b.CellH;
  return canvas;
}

int OutsideCount(const BoardModel& b, int h) {
  int n = 0;
  for (int k = 1; k <= 6; ++k)
    if (b.OutsideCell[h][k] > 0) ++n;
  return n;
}

}  // namespace qv

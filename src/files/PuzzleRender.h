// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed puzzle: the banner line, the hexagon outlines, the cell
// dividers, the hexagon numbers and the letters, drawn at a fixed cell size
// so that a puzzle always comes out the same size, whatever the zoom on
// screen. The same drawing serves the printed page, the clipboard picture
// and the command-line exports.

#include <string>

#include "board/BoardModel.h"
#include "platform/Colour.h"
#include "platform/DrawSurface.h"

namespace qv {

// The maker's web address, named in every banner and in the clue text file.
inline constexpr const char* WebAddress = "quilvane.example.org";

// Render modes: the puzzle (given letters only) at full size, and the
// solution (every letter) at a reduced size.
constexpr int kRenderPuzzle = 0;
constexpr int kRenderSolution = 1;

// Full-size printed cell, in twips: a width of 500 in the screen's 225 : 375
// cell proportions (187500 / 225, rounded).
constexpr int kPrintCellW = 500;
constexpr int kPrintCellH = 833;
// The solution is drawn at this scale.
constexpr float kSolutionScale = 1.0f / 3.25f;
// The cell dividers: dark grey, the 16-colour palette's colour 8.
constexpr Colour kPrintDividerColour = Rgb(128, 128, 128);
constexpr Colour kPrintInk = Rgb(0, 0, 0);
constexpr double kBannerPoints = 7;

// Where a page puts the puzzle and its solution, in twips.
constexpr int kPageX0 = 1600;
constexpr int kPagePuzzleY0 = 1200;
constexpr int kPageSolutionY0 = 12500;       // the current puzzle and its solution
constexpr int kRangePageSolutionY0 = 12000;  // each page of a printed range

// What the printout shows besides the board: the appearance settings and
// the puzzle's place in its file.
struct PrintContext {
  std::string FontName = "Arial";
  double FontSize = 10;
  int BorderWidth = 2;
  std::string ProductName = "Quilvane";
  std::string PuzFile;
  int PuzNo = 0;
};

// The printed cell size of a render mode.
struct PrintCell {
  int W = 0;
  int H = 0;
};
PrintCell PrintCellSize(int mode);

// "Quilvane Puzzle ...<web address> - Puz# 7:<file>".
std::string PuzzleBanner(const PrintContext& context);

// Draws the board's puzzle with its top-left origin at (x0, y0): black ink,
// the face FontName, the banner (mode 0 only) in 7-point type at (x0 +
// CellW, y0 - 400), where CellW is the board's on-screen cell width, then
// the board by DrawPrintBoard. The board itself is not changed.
void RenderPuzzle(DrawSurface& surface, const BoardModel& board, const PrintContext& context,
                  int x0, int y0, int mode);

// The hexagons, numbers and letters at the printed cell size of the mode:
// per hexagon three dark grey dividers (pen 1), the black outline as one
// path of six lines (pen 2 x BorderWidth for the puzzle, 1 for the
// solution), its number, and the letters of its cells (all of them for the
// solution, the given ones for the puzzle).
void DrawPrintBoard(DrawSurface& surface, const BoardModel& board, const PrintContext& context,
                    int x0, int y0, int mode);

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printed puzzle: the banner line, the hexagon outlines, the cell
// dividers, the hexagon numbers on their discs and the letters, drawn at a
// cell size of its own, so that a puzzle comes out the same size whatever
// the zoom on screen. The same drawing serves the printed page, the
// clipboard picture and the command-line exports; the numbers and letters
// stand where the board on screen puts them, through the same routines.

#include <string>

#include "board/BoardModel.h"
#include "platform/Colour.h"
#include "platform/DrawSurface.h"

namespace qv {

// The maker's web address, for the banners and the clue text file. Empty
// while the product has no home page, and then left out of them.
inline constexpr const char* WebAddress = "";

// Render modes: the puzzle (given letters only) at full size, and the
// solution (every letter) at a reduced size.
constexpr int kRenderPuzzle = 0;
constexpr int kRenderSolution = 1;

// Full-size printed cell, in twips: a width of 500 in the screen's 225 : 375
// cell proportions (187500 / 225, rounded).
constexpr int kPrintCellW = 500;
constexpr int kPrintCellH = 833;
// The solution is drawn at this scale unless a page asks for another.
constexpr float kSolutionScale = 1.0f / 3.25f;
// The cell dividers and the outlines of the number discs: dark grey, the
// 16-colour palette's colour 8. The discs are paper white.
constexpr Colour kPrintDividerColour = Rgb(128, 128, 128);
constexpr Colour kPrintInk = Rgb(0, 0, 0);
constexpr Colour kPrintPaper = Rgb(255, 255, 255);
constexpr double kBannerPoints = 7;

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

// The printed cell size of a render mode at its own scale, and at a scale
// given (1 being full size), each rounded to whole twips.
struct PrintCell {
  int W = 0;
  int H = 0;
};
PrintCell PrintCellSize(int mode);
PrintCell ScaledPrintCell(double scale);
// 1 for the puzzle, kSolutionScale for the solution.
double ModeScale(int mode);

// The last part of a path: the file's name without its folder.
std::string FileNameOf(const std::string& path);

// "Quilvane Puzzle - Puz# 7: puzzles.txt": the product (and its web
// address, once it has one), the puzzle's number and its file's name. The
// number and the file are left out when there are none.
std::string PuzzleBanner(const PrintContext& context);

// Where DrawPrintBoard's drawing lies, relative to its origin, in twips.
struct DrawnBox {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};
DrawnBox PrintBoardBox(const BoardModel& board, double scale);

// Draws the board's puzzle at its mode's own scale with its top-left
// origin at (x0, y0): black ink, the face FontName, the banner (mode 0
// only) in 7-point type at (x0 + CellW, y0 - 400), where CellW is the
// board's on-screen cell width, then the board by DrawPrintBoard. The board
// itself is not changed.
void RenderPuzzle(DrawSurface& surface, const BoardModel& board, const PrintContext& context,
                  int x0, int y0, int mode);

// The hexagons, numbers and letters at the printed cell size of `scale`
// (0: the mode's own): per hexagon three dark grey dividers (pen 1), the
// black outline as one path of six lines (pen 2 x BorderWidth for the
// puzzle, 1 for the solution), its number on a white disc outlined in dark
// grey, and the letters of its cells (all of them for the solution, the
// given ones for the puzzle) in their slots. Type sizes grow with the
// scale: at the mode's own scale, the numbers are FontSize points (half of
// it for the solution) and the letters FontSize (FontSize / 2.5), each the
// largest size up to that which fits its disc or slot; a solution at
// another scale has its numbers at 0.8 of its letters' size.
void DrawPrintBoard(DrawSurface& surface, const BoardModel& board, const PrintContext& context,
                    int x0, int y0, int mode, double scale = 0);

}  // namespace qv

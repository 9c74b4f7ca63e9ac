// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/PuzzleRender.h"

#include <algorithm>

#include "board/BoardDrawing.h"
#include "board/CellLayout.h"
#include "platform/Numbers.h"

namespace qv {

namespace {

constexpr int kRenderPenWidth = 3;
constexpr int kBannerRise = 400;  // the banner stands this far above the origin
// Dividers stop this far short of the hexagon's top and bottom.
constexpr int kDividerInset = 50;
// Type sizes of the solution, as divisors of FontSize.
constexpr double kSolutionNumberDivisor = 2;
constexpr double kSolutionLetterDivisor = 2.5;
// A solution drawn at a page's scale keeps its numbers smaller than its
// letters, as the board on screen does, so the letters read first.
constexpr double kPageSolutionNumberShare = 0.8;

// Hexagons are numbered from 1, and the loops run up to this value; the clamp keeps a negative or
// oversized HexCount from taking them outside 1 to kMaxHex.
int HexCountOf(const BoardModel& board) { return std::clamp(board.HexCount, 0, kMaxHex); }

// The board laid on the page: its cells W x H twips from (x0, y0), so the
// board's own routines place the numbers and letters there.
BoardModel OnPage(const BoardModel& board, int x0, int y0, const PrintCell& cell) {
  // The copy also takes the caller's on-screen cell positions out of play, since all of them are
  // replaced below.
  BoardModel page = board;
  page.CellW = cell.W;
  page.CellH = cell.H;
  for (int row = 0; row <= kGridRowLimit; ++row)
    for (int col = 0; col <= kGridColLimit; ++col) {
      // Rows and columns count from 1, so cell (1, 1) lies exactly at (x0, y0) and column 3 of a
      // 500-wide cell at x0 + 1000. Row and column 0 fall one cell outside the origin.
      page.CellX[row][col] = x0 + (col - 1) * cell.W;
      page.CellY[row][col] = y0 + (row - 1) * cell.H;
    }
  return page;
}

}  // namespace

double ModeScale(int mode) { return mode == kRenderSolution ? kSolutionScale : 1.0; }

// Width and height are rounded separately, so the proportions shift slightly at small scales: the
// solution's own scale gives 500 / 3.25 = 153.8, so 154, by 833 / 3.25 = 256.3, so 256.
PrintCell ScaledPrintCell(double scale) {
  return {static_cast<int>(RoundHalfEven(kPrintCellW * scale)),
          static_cast<int>(RoundHalfEven(kPrintCellH * scale))};
}

PrintCell PrintCellSize(int mode) { return ScaledPrintCell(ModeScale(mode)); }

std::string FileNameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string PuzzleBanner(const PrintContext& context) {
  std::string banner = context.ProductName + " Puzzle";
  if (*WebAddress) banner += std::string(" ...") + WebAddress;
  if (context.PuzNo > 0) banner += " - Puz#" + BlankLed(context.PuzNo);
  const std::string file = FileNameOf(context.PuzFile);
  // The file follows the number after a colon, or the product after a dash when there is no
  // number: "Quilvane Puzzle - puzzles.txt".
  if (!file.empty()) banner += (context.PuzNo > 0 ? ": " : " - ") + file;
  return banner;
}

// Takes the extremes of the outline corners, without the thickness of the pen. One hexagon at row
// 1, column 1 and scale 1 has m = 250 and so runs from -250 to 1750, a box 2000 wide and 1666
// high. A board without hexagons gives a box of zeros, which LayOutPuzzlePage raises to 1 before
// dividing by it.
DrawnBox PrintBoardBox(const BoardModel& board, double scale) {
  const PrintCell cell = ScaledPrintCell(scale);
  const int W = cell.W, H = cell.H;
  double left = 0, top = 0, right = 0, bottom = 0;
  for (int h = 1; h <= HexCountOf(board); ++h) {
    const int x = (board.HexCol[h] - 1) * W;
    const int y = (board.HexRow[h] - 1) * H;
    // This must stay the same sum as in DrawPrintBoard, or page layouts would centre a box that
    // differs from the drawing.
    const int m = x + static_cast<int>(RoundHalfEven(W / 2.0));
    const double l = m - W, r = m + 3 * W, t = y, b = y + 2 * H;
    // The first hexagon sets all four edges; starting from the zeros instead would stretch the box
    // to the origin on a board that lies away from it.
    if (h == 1 || l < left) left = l;
    if (h == 1 || r > right) right = r;
    if (h == 1 || t < top) top = t;
    if (h == 1 || b > bottom) bottom = b;
  }
  return {left, top, right - left, bottom - top};
}

void RenderPuzzle(DrawSurface& surface, const BoardModel& board, const PrintContext& context,
                  int x0, int y0, int mode) {
  surface.SetPenWidth(kRenderPenWidth);
  surface.SetPenColour(kPrintInk);
  surface.SetFontBold(false);
  surface.SetFont(context.FontName, kBannerPoints);
  surface.MoveTo(x0 + board.CellW, y0 - kBannerRise);
  if (mode == kRenderPuzzle) surface.Print(PuzzleBanner(context));
  DrawPrintBoard(surface, board, context, x0, y0, mode);
}

void DrawPrintBoard(DrawSurface& surface, const BoardModel& board, const PrintContext& context,
                    int x0, int y0, int mode, double scale) {
  const bool solution = mode == kRenderSolution;
  if (scale <= 0) scale = ModeScale(mode);
  const PrintCell cell = ScaledPrintCell(scale);
  const int W = cell.W;
  const int H = cell.H;
  // Type grows relative to the mode's own scale, not to full size. With FontSize 10, a puzzle at
  // 1.6 gets 16-point letters; a solution at 0.5 has grow 0.5 x 3.25 = 1.625, so its letters are 4
  // x 1.625 = 6.5 points and its numbers 0.8 x 6.5 = 5.2.
  const double grow = scale / ModeScale(mode);
  const double letterPoints = grow * (solution ? context.FontSize / kSolutionLetterDivisor : context.FontSize);
  double numberPoints = grow * (solution ? context.FontSize / kSolutionNumberDivisor : context.FontSize);
  if (solution && scale != ModeScale(mode)) numberPoints = kPageSolutionNumberShare * letterPoints;
  const int outlinePen = solution ? 1 : 2 * context.BorderWidth;
  // From here on, page supplies positions to the shared routines, while board still supplies the
  // hexagons, cells and letters.
  const BoardModel page = OnPage(board, x0, y0, cell);

  surface.SetFont(context.FontName, letterPoints);
  const BoardFontSizes sizes = FitBoardFonts(surface, page, letterPoints, numberPoints);
  surface.SetFont(context.FontName, sizes.letters);
  // LetterBand is given nothing but the surface, so the fitted letter font has to be current
  // before this call. The one band then serves every letter of the board.
  const InkBox band = LetterBand(surface);

  for (int h = 1; h <= HexCountOf(board); ++h) {
    const int x = x0 + (board.HexCol[h] - 1) * W;
    const int y = y0 + (board.HexRow[h] - 1) * H;

    surface.SetPenWidth(1);
    // A hexagon covers a block of three columns by two rows, divided by two upright lines and one
    // level line at half height. The inset is in fixed twips and does not shrink with the scale.
    surface.Line(x + W - kDividerOverhang, y + kDividerInset, x + W - kDividerOverhang,
                 y + 2 * H - kDividerInset, kPrintDividerColour);
    surface.Line(x + 2 * W + kDividerOverhang, y + kDividerInset, x + 2 * W + kDividerOverhang,
                 y + 2 * H - kDividerInset, kPrintDividerColour);
    surface.Line(x, y + H, x + 3 * W, y + H, kPrintDividerColour);

    // The outline reaches half a cell beyond the block at the left and right.
    surface.SetPenWidth(outlinePen);
    const int m = x + static_cast<int>(RoundHalfEven(W / 2.0));
    // The path goes down the left side, along the bottom, up the right side and back along the
    // top, closing where it began.
    surface.MoveTo(m, y);
    surface.LineTo(m - W, y + H, kPrintInk);
    surface.LineTo(m, y + 2 * H, kPrintInk);
    surface.LineTo(m + 2 * W, y + 2 * H, kPrintInk);
    surface.LineTo(m + 3 * W, y + H, kPrintInk);
    surface.LineTo(m + 2 * W, y, kPrintInk);
    surface.LineTo(m, y, kPrintInk);

    // The number on its disc, which keeps the middle divider off it.
    surface.SetPenWidth(1);
    // The previous hexagon left the letter font selected, so the number font is set again each
    // time round.
    surface.SetFont(context.FontName, sizes.numbers);
    DrawNumberOnDisc(surface, page, h, kPrintPaper, kPrintDividerColour, kPrintInk);

    surface.SetFont(context.FontName, sizes.letters);
    surface.SetPenColour(kPrintInk);
    for (int k = 1; k <= 6; ++k) {
      // InsideCell gives the number of the cell in slot k, and that number leads to the row and
      // column under which letters are stored. A letter of 0 marks a cell with nothing to draw,
      // even in the solution.
      const int n = board.InsideCell[h][k];
      const int row = board.CellRow[n];
      const int col = board.CellCol[n];
      const char letter = board.SolLetter[row][col];
      if ((solution || board.GivenCell[row][col] == 1) && letter != 0)
        DrawLetterInSlot(surface, page, h, k, std::string(1, letter), band);
    }
  }
}

}  // namespace qv

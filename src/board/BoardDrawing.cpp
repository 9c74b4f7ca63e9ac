#include "board/BoardDrawing.h"

#include <string>
#include <vector>

#include "platform/Numbers.h"

namespace qv {

namespace {

// Pen width set before the outlines; each hexagon then uses BorderWidth.
constexpr int kOutlinePenWidth = 2;
// The dividing lines stop this far short of the hexagon's top and bottom
// edges and reach this far beyond its block at the sides, in twips.
constexpr int kDividerInset = 50;
constexpr int kDividerOverhang = 40;
// Radius of the number disc relative to the number's text height.
constexpr double kDiscRadiusDivisor = 1.75;
constexpr int kShowAll = 1;
// Letters of the corner cells are centred this far down their cell (as a
// fraction of the cell height), nearer the hexagon's middle line.
constexpr double kCornerRowCentre = 0.58;

double Nearest(double x) { return static_cast<double>(RoundHalfEven(x)); }

void PrintAt(DrawSurface& surface, double x, double y, const std::string& text) {
  surface.MoveTo(x, y);
  surface.Print(text);
}

// The six letters of hexagon h, each centred in its cell.
void DrawLetters(DrawSurface& surface, const BoardModel& board, const BoardColours& colours,
                 int h, int showAll) {
  const double discRadius = surface.TextHeight(NumText(h)) / kDiscRadiusDivisor;
  for (int k = 1; k <= 6; ++k) {
    const int cell = board.InsideCell[h][k];
    const int r = board.CellRow[cell];
    const int c = board.CellCol[cell];
    char letter = 0;
    if (showAll == kShowAll || board.GivenCell[r][c] == 1) {
      letter = board.SolLetter[r][c];
      surface.SetPenColour(colours.Fixed);
    } else if (board.UserLetter[r][c] != 0) {
      letter = board.UserLetter[r][c];
      surface.SetPenColour(colours.User);
    }
    if (letter == 0) continue;
    const std::string text(1, letter);
    double cx = 0, cy = 0;
    LetterCentre(board, h, k, discRadius, cx, cy);
    PrintAt(surface, Nearest(cx - surface.TextWidth(text) / 2), Nearest(cy - surface.TextHeight(text) / 2),
            text);
  }
}

// The number of hexagon h on a small disc in its middle.
void DrawNumber(DrawSurface& surface, const BoardModel& board, const BoardColours& colours, int h) {
  const int midRow = board.HexRow[h] + 1;
  const int midCol = board.HexCol[h] + 1;
  const double y = board.CellY[board.HexRow[h]][board.HexCol[h]];
  surface.SetPenColour(colours.Grid);
  const std::string t = NumText(h);
  const double cx = board.CellX[midRow][midCol] + board.CellW / 2.0;
  const double cy = board.CellY[midRow][midCol];
  surface.SetFillColour(colours.Fill);
  surface.Circle(cx, cy, surface.TextHeight(t) / kDiscRadiusDivisor, colours.Grid);
  const double tx = Nearest(board.CellX[midRow][midCol] + (board.CellW - surface.TextWidth(t)) / 2.0);
  const double ty = Nearest(y + (2.0 * board.CellH - surface.TextHeight(t)) / 2.0);
  PrintAt(surface, tx, ty, t);
}

}  // namespace

void LetterCentre(const BoardModel& board, int h, int k, double discRadius, double& cx,
                  double& cy) {
  const double x = board.CellX[board.HexRow[h]][board.HexCol[h]];
  const double y = board.CellY[board.HexRow[h]][board.HexCol[h]];
  const double w = board.CellW;
  const double ht = board.CellH;
  // Columns: the middle one lies between the dividing lines, which stand
  // kDividerOverhang outside the block's inner cell edges.
  switch (k) {
    case 1: case 6: cx = x + w / 2 - kDividerOverhang / 2.0; break;
    case 2: case 5: cx = x + 1.5 * w; break;
    default: cx = x + 2.5 * w + kDividerOverhang / 2.0; break;
  }
  // Rows: the corner cells lose their outer corners to the slanted edges, so
  // their letters sit a little towards the hexagon's middle line; the middle
  // cells share their inner edge with the number disc.
  switch (k) {
    case 1: case 3: cy = y + ht * kCornerRowCentre; break;
    case 4: case 6: cy = y + ht * (2 - kCornerRowCentre); break;
    case 2: cy = y + (ht - discRadius) / 2; break;
    default: cy = y + ht + discRadius + (ht - discRadius) / 2; break;
  }
}

void DrawHexagons(DrawSurface& surface, const BoardModel& board, const BoardGeometry& g,
                  const BoardColours& colours) {
  surface.Clear(colours.Background);
  surface.SetPenWidth(kOutlinePenWidth);
  for (int h = 1; h <= board.HexCount && h <= kMaxHex; ++h)
    DrawHexagon(surface, board, g, colours, board.HexRow[h], board.HexCol[h], h, colours.Border);
}

void DrawHexagon(DrawSurface& surface, const BoardModel& board, const BoardGeometry& g,
                 const BoardColours& colours, int row, int col, int /*h*/, Colour colour) {
  const float f = static_cast<float>(1.0 - colours.HexShrink * 0.01);
  surface.SetPenWidth(colours.BorderWidth);
  surface.SetFillColour(colours.Fill);
  surface.SetPenColour(colour);

  const double dx = board.CellX[row][col] - board.CellX[1][1];
  const double dy = board.CellY[row][col] - board.CellY[1][1];
  std::vector<PixelPoint> poly(6);
  for (int k = 0; k < 6; ++k) {
    const double px = static_cast<float>(g.HexTemplate[k].x * f);
    const double py = static_cast<float>(g.HexTemplate[k].y * f);
    poly[k] = {static_cast<int>(RoundHalfEven(px + dx / surface.TwipsPerPixelX())),
               static_cast<int>(RoundHalfEven(py + dy / surface.TwipsPerPixelY()))};
  }
  surface.Polygon(poly);

  surface.SetPenWidth(1);
  const double a = Nearest(static_cast<float>(board.CellW * f));
  const double b = Nearest(static_cast<float>(board.CellH * f));
  const double x = board.CellX[row][col];
  const double y = board.CellY[row][col];
  const double top = y + kDividerInset;
  const double bottom = y + 2 * b - kDividerInset;
  surface.Line(x + a - kDividerOverhang, top, x + a - kDividerOverhang, bottom, colours.Grid);
  surface.Line(x + 2.0 * board.CellW + kDividerOverhang, top, x + 2.0 * board.CellW + kDividerOverhang,
               bottom, colours.Grid);
  surface.Line(x - kDividerOverhang, y + b, x + 3.0 * board.CellW + kDividerOverhang, y + b,
               colours.Grid);
}

void DrawBoard(DrawSurface& surface, const BoardModel& board, const BoardGeometry& g,
               const BoardColours& colours, int showAll) {
  DrawHexagons(surface, board, g, colours);
  for (int h = 1; h <= board.HexCount && h <= kMaxHex; ++h) {
    DrawLetters(surface, board, colours, h, showAll);
    DrawNumber(surface, board, colours, h);
  }
}

}  // namespace qv

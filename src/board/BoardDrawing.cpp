// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/BoardDrawing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/Contrast.h"
#include "platform/Numbers.h"

namespace qv {

namespace {

// Pen width set before the outlines; each hexagon then uses BorderWidth.
constexpr int kOutlinePenWidth = 2;
// The dividing lines stop this far short of the hexagon's top and bottom
// edges, in twips.
constexpr int kDividerInset = 50;
constexpr int kShowAll = 1;
// The numbers at most this size of the canvas font.
constexpr double kNumberFontFactor = 0.8;
// Fitting a font steps down by this factor, at most this often, and not
// below this size (points).
constexpr double kFitStep = 0.95;
// Forty steps of 0.95 bring the size down to about 13 percent of the first estimate, which bounds
// the number of times the texts are measured.
constexpr int kFitSteps = 40;
constexpr double kSmallestFont = 1;

// Print positions are brought to whole units here, after all the centring sums are done, so only
// one rounding enters a position.
double Nearest(double x) { return static_cast<double>(RoundHalfEven(x)); }

void PrintAt(DrawSurface& surface, double x, double y, const std::string& text) {
  surface.MoveTo(x, y);
  surface.Print(text);
}

// The box around the ink of every text printed at the same point.
InkBox InkUnion(const DrawSurface& surface, const std::vector<std::string>& texts) {
  bool first = true;
  double left = 0, top = 0, right = 0, bottom = 0;
  for (const auto& t : texts) {
    const InkBox ink = surface.TextInk(t);
    if (ink.width <= 0 || ink.height <= 0) continue;
    if (first) {
      left = ink.left, top = ink.top, right = ink.left + ink.width, bottom = ink.top + ink.height;
      first = false;
    }
    left = std::min(left, ink.left);
    top = std::min(top, ink.top);
    right = std::max(right, ink.left + ink.width);
    bottom = std::max(bottom, ink.top + ink.height);
  }
  return {left, top, right - left, bottom - top};
}

// How much the texts must shrink to fit: 1 or more when they fit. Letters
// share one band from the highest to the lowest ink, as wide as the widest
// letter, within width x height; each number's ink, centred, has its
// corners within a circle of diameter `height`.
double FitRatio(const DrawSurface& surface, const std::vector<std::string>& texts, double width,
                double height, bool round) {
  // A box centred in a circle touches it with its corners, so its diagonal is what must fit and
  // `width` plays no part. Ink of 30 x 40 has a diagonal of 50, and in a circle of diameter 40
  // that gives a ratio of 0.8.
  if (round) {
    double ratio = 1e9;
    for (const auto& t : texts) {
      const InkBox ink = surface.TextInk(t);
      const double diagonal = std::hypot(ink.width, ink.height);
      if (diagonal > 0) ratio = std::min(ratio, height / diagonal);
    }
    return ratio;
  }
  // Width is judged letter by letter because each letter is centred by its own ink. Height is
  // judged by the shared band because the letters keep one line. A band 12 high in a height of 9
  // gives at most 0.75.
  double widest = 0;
  for (const auto& t : texts) widest = std::max(widest, surface.TextInk(t).width);
  const double tallest = InkUnion(surface, texts).height;
  // With no ink there is nothing to shrink, and the huge ratio counts as fitting. It also keeps
  // the divisions below from dividing by zero.
  if (widest <= 0 || tallest <= 0) return 1e9;
  return std::min(width / widest, height / tallest);
}

// The largest size, up to `points`, of the surface's current font face at
// which the texts fit (FitRatio). Leaves the surface's font at that size.
double FitFont(DrawSurface& surface, const std::vector<std::string>& texts, double points,
               double width, double height, bool round) {
  const std::string face = surface.FontName();
  // A request below the smallest size is raised to it, so the result can be larger than `points`
  // in that one case.
  double size = std::max(points, kSmallestFont);
  surface.SetFont(face, size);
  const double ratio = FitRatio(surface, texts, width, height, round);
  if (ratio >= 1) return size;
  // Ink grows only roughly in step with the font size, so the ratio gives an estimate and the loop
  // measures again. At 12 points a ratio of 0.5 tries 6 points, then 5.7 if the texts are still
  // too large.
  size = std::max(size * ratio, kSmallestFont);
  for (int i = 0; i < kFitSteps; ++i) {
    surface.SetFont(face, size);
    // At the smallest size the search ends even if the texts do not fit.
    if (FitRatio(surface, texts, width, height, round) >= 1 || size <= kSmallestFont) break;
    size = std::max(size * kFitStep, kSmallestFont);
  }
  return size;
}

const std::vector<std::string>& Alphabet() {
  // The list is built on the first call and kept, so the returned reference stays valid for later
  // calls.
  static const std::vector<std::string> letters = [] {
    std::vector<std::string> out;
    for (char c = 'A'; c <= 'Z'; ++c) out.emplace_back(1, c);
    return out;
  }();
  return letters;
}

// The six letters of hexagon h in the current font, each in its slot.
void DrawLetters(DrawSurface& surface, const BoardModel& board, const BoardColours& colours,
                 int h, int showAll, const InkBox& band) {
  for (int k = 1; k <= 6; ++k) {
    const int cell = board.InsideCell[h][k];
    const int r = board.CellRow[cell];
    const int c = board.CellCol[cell];
    char letter = 0;
    // The two cases set colour and weight along with the letter, since neighbouring cells can
    // differ in both. The weight of the last letter drawn stays on the surface, so the caller must
    // set it again.
    if (showAll == kShowAll || board.GivenCell[r][c] == 1) {
      letter = board.SolLetter[r][c];
      surface.SetPenColour(colours.Fixed);
      surface.SetFontBold(true);
    } else if (board.UserLetter[r][c] != 0) {
      letter = board.UserLetter[r][c];
      surface.SetPenColour(colours.User);
      surface.SetFontBold(false);
    }
    // Zero means there is no letter, which also happens when the solution has none at this cell,
    // and the slot then stays empty.
    if (letter != 0) DrawLetterInSlot(surface, board, h, k, std::string(1, letter), band);
  }
}

}  // namespace

// The result holds for the font and weight set at the time of the call and must be measured again
// after either changes.
InkBox LetterBand(const DrawSurface& surface) { return InkUnion(surface, Alphabet()); }

void DrawLetterInSlot(DrawSurface& surface, const BoardModel& board, int h, int k,
                      const std::string& letter, const InkBox& band) {
  const InkBox ink = surface.TextInk(letter);
  const CellPlaces places = PlacesOfLetter(board, h, k);
  const TwipsBox& slot = places.letterSlot;
  // Ink begins at an offset from the print point, so that offset is taken off. With the column
  // centre at 300, ink.left 10 and ink.width 80, printing at 250 puts the ink from 260 to 340.
  // Down the slot the band replaces the letter's own ink, otherwise letters of different heights
  // would stand on different lines.
  PrintAt(surface, Nearest(places.columnCentre - ink.left - ink.width / 2),
          Nearest(slot.top + (slot.height - band.height) / 2 - band.top), letter);
}

void DrawNumberOnDisc(DrawSurface& surface, const BoardModel& board, int h, Colour fill,
                      Colour outline, Colour ink) {
  const std::string t = NumText(h);
  double cx = 0, cy = 0, radius = 0;
  NumberDisc(board, h, cx, cy, radius);
  surface.SetPenColour(outline);
  surface.SetFillColour(fill);
  surface.Circle(cx, cy, radius, outline);
  // The pen colour changes between disc and number because the text is printed in the pen colour.
  // The disc has to come first, as its fill would cover the number.
  surface.SetPenColour(ink);
  const InkBox box = surface.TextInk(t);
  PrintAt(surface, Nearest(cx - box.left - box.width / 2), Nearest(cy - box.top - box.height / 2), t);
}

BoardFontSizes FitBoardFonts(DrawSurface& surface, const BoardModel& board) {
  // The current font size is the upper limit for both: a canvas font of 10 points lets letters
  // reach 10 and numbers 8.
  const double canvas = surface.FontSize();
  return FitBoardFonts(surface, board, canvas, canvas * kNumberFontFactor);
}

BoardFontSizes FitBoardFonts(DrawSurface& surface, const BoardModel& board, double letterPoints,
                             double numberPoints) {
  // Fitting changes the surface's font, so face and size are kept here and put back before
  // returning.
  const std::string face = surface.FontName();
  const double canvas = surface.FontSize();
  BoardFontSizes sizes;
  // Every slot has the same size; the narrow corner columns decide.
  const TwipsBox slot = PlacesInCell(board, board.HexRow[1], board.HexCol[1], 0, 0).letterSlot;
  // Bold letters are the wider: they decide the size of both weights.
  surface.SetFontBold(true);
  sizes.letters = FitFont(surface, Alphabet(), letterPoints, slot.width, slot.height, false);
  // Numbers are drawn in the regular weight, so they must be measured in it too. FitFont sets its
  // own starting size, so the letters' result does not affect this fit.
  surface.SetFontBold(false);
  std::vector<std::string> numbers;
  // Only numbers that occur on this board are measured, so a board of 7 hexagons is fitted to
  // single digits. The second limit keeps h within the arrays.
  for (int h = 1; h <= board.HexCount && h <= kMaxHex; ++h) numbers.push_back(NumText(h));
  double cx = 0, cy = 0, radius = 0;
  NumberDisc(board, 1, cx, cy, radius);
  // Padding is taken off the radius, so it counts on both sides: radius 100 with padding 10 leaves
  // a diameter of 180.
  const double diameter = 2 * (radius - DiscPadding(board));
  sizes.numbers = numbers.empty() ? numberPoints
                                  : FitFont(surface, numbers, numberPoints, diameter, diameter, true);
  surface.SetFont(face, canvas);
  return sizes;
}

Colour BoardInk(Colour wanted, const BoardColours& colours) {
  return ShadeForContrast(wanted, colours.Fill, kReadableContrast);
}

BoardColours ReadableOnFill(BoardColours colours) {
  // Fill is not in the list, so each colour is compared with the same unchanged fill. The
  // parameter is a copy, and the caller's colours stay as they were.
  for (Colour* c : {&colours.Fixed, &colours.User, &colours.Grid, &colours.Border})
    *c = BoardInk(*c, colours);
  return colours;
}

void DrawHexagons(DrawSurface& surface, const BoardModel& board, const BoardGeometry& g,
                  const BoardColours& colours) {
  // Clearing wipes the whole surface, so letters, numbers and highlights must be drawn after this
  // call.
  surface.Clear(colours.Background);
  surface.SetPenWidth(kOutlinePenWidth);
  for (int h = 1; h <= board.HexCount && h <= kMaxHex; ++h)
    DrawHexagon(surface, board, g, colours, board.HexRow[h], board.HexCol[h], h, colours.Border);
}

std::vector<PixelPoint> HexagonCorners(const DrawSurface& surface, const BoardModel& board,
                                       const BoardGeometry& g, const BoardColours& colours, int row,
                                       int col) {
  // A HexShrink of 5 gives 0.95. The factor scales the template about its own origin, not about
  // the hexagon's centre.
  const float f = static_cast<float>(1.0 - colours.HexShrink * 0.01);
  // The template is in pixels and belongs to cell (1, 1), while cell positions are in twips. The
  // distance from that cell is therefore converted below: 675 twips at 15 twips per pixel move the
  // corners by 45 pixels.
  const double dx = board.CellX[row][col] - board.CellX[1][1];
  const double dy = board.CellY[row][col] - board.CellY[1][1];
  std::vector<PixelPoint> poly(6);
  for (int k = 0; k < 6; ++k) {
    const double px = static_cast<float>(g.HexTemplate[k].x * f);
    const double py = static_cast<float>(g.HexTemplate[k].y * f);
    // Corner and offset are added before rounding, so each coordinate is rounded once.
    poly[k] = {static_cast<int>(RoundHalfEven(px + dx / surface.TwipsPerPixelX())),
               static_cast<int>(RoundHalfEven(py + dy / surface.TwipsPerPixelY()))};
  }
  return poly;
}

void DrawHexagonHighlight(DrawSurface& surface, const BoardModel& board, const BoardGeometry& g,
                          const BoardColours& colours, int h, Colour colour, int penWidth) {
  if (h < 1 || h > board.HexCount || h > kMaxHex) return;
  const std::vector<PixelPoint> corners =
      HexagonCorners(surface, board, g, colours, board.HexRow[h], board.HexCol[h]);
  // The corners come in pixels but Line takes twips, hence the conversion back.
  const double tx = surface.TwipsPerPixelX(), ty = surface.TwipsPerPixelY();
  surface.SetPenWidth(penWidth);
  for (size_t k = 0; k < corners.size(); ++k) {
    const PixelPoint& a = corners[k];
    // The remainder joins the last corner to the first and closes the outline.
    const PixelPoint& b = corners[(k + 1) % corners.size()];
    surface.Line(a.x * tx, a.y * ty, b.x * tx, b.y * ty, colour);
  }
  surface.SetPenWidth(1);
}

void DrawHexagon(DrawSurface& surface, const BoardModel& board, const BoardGeometry& g,
                 const BoardColours& colours, int row, int col, int /*h*/, Colour colour) {
  const float f = static_cast<float>(1.0 - colours.HexShrink * 0.01);
  surface.SetPenWidth(colours.BorderWidth);
  surface.SetFillColour(colours.Fill);
  surface.SetPenColour(colour);
  surface.Polygon(HexagonCorners(surface, board, g, colours, row, col));

  // The dividers come after the polygon, whose fill would otherwise cover them, and use a thin pen
  // whatever the border width.
  surface.SetPenWidth(1);
  const double a = Nearest(static_cast<float>(board.CellW * f));
  const double b = Nearest(static_cast<float>(board.CellH * f));
  const double x = board.CellX[row][col];
  const double y = board.CellY[row][col];
  // With CellH 375 and no shrink, the upright lines run from y + 50 to y + 700 of a hexagon 750
  // high.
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
  // Fitting the fonts reads the place of hexagon 1, so a board without hexagons stops here with
  // just the cleared surface.
  if (board.HexCount < 1) return;
  const std::string face = surface.FontName();
  const double canvas = surface.FontSize();
  const BoardFontSizes sizes = FitBoardFonts(surface, board);
  surface.SetFont(face, sizes.letters);
  surface.SetFontBold(true);
  // The band is measured in bold at the fitted size, as FitBoardFonts measured it. One band serves
  // both weights, so given letters and the player's stand on the same line.
  const InkBox band = InkUnion(surface, Alphabet());
  for (int h = 1; h <= board.HexCount && h <= kMaxHex; ++h)
    DrawLetters(surface, board, colours, h, showAll, band);
  // The last letter may have left the font bold, and the numbers were fitted in regular.
  surface.SetFontBold(false);
  surface.SetFont(face, sizes.numbers);
  for (int h = 1; h <= board.HexCount && h <= kMaxHex; ++h)
    DrawNumberOnDisc(surface, board, h, colours.Fill, colours.Grid, colours.Grid);
  surface.SetFont(face, canvas);
}

}  // namespace qv

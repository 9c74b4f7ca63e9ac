// SPDX-License-Identifier: GPL-3.0-or-later
// Board drawing: which letters show in which colour and where, the
// outlines, the dividing lines and the hexagon numbers on their discs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/BoardDrawing.h"
#include "board/Play.h"
#include "BoardFixture.h"
#include "platform/Contrast.h"
#include "platform/RecordingSurface.h"

namespace {

using qv::DrawOp;
using qv::Rgb;

// Six different values, so the colour recorded with a drawing operation tells which BoardColours
// field it was drawn from.
constexpr qv::Colour kBorder = Rgb(1, 2, 3);
constexpr qv::Colour kFixed = Rgb(200, 0, 0);
constexpr qv::Colour kGrid = Rgb(250, 250, 250);
constexpr qv::Colour kUser = Rgb(0, 0, 200);
constexpr qv::Colour kFill = Rgb(180, 180, 180);
constexpr qv::Colour kBackground = Rgb(10, 20, 30);

// The border width of 3 differs from the dividers' 1 and the highlight's 5, so a mix-up of pens
// shows in the recorded width.
qv::BoardColours Colours() {
  qv::BoardColours c;
  c.Border = kBorder;
  c.Fixed = kFixed;
  c.Grid = kGrid;
  c.User = kUser;
  c.Fill = kFill;
  c.BorderWidth = 3;
  c.Background = kBackground;
  return c;
}

class BoardDrawingTest : public ::testing::Test {
 protected:
  // 22 hexagons of six letters make the 132 cells the tests count on. Only solution letters are
  // filled in; a test that needs an entry writes UserLetter itself before it draws.
  BoardDrawingTest() : t(22) { t.FillSolution(); }

  // The letter drawn in a letter cell, or nullptr: a one-character text
  // centred across the cell's column and inside its slot.
  const DrawOp* TextAtCell(int row, int col) const {
    // A position that PlacesAt turns down gives nullptr as well, the same answer as a cell with no
    // letter drawn in it.
    qv::CellPlaces places;
    if (!qv::PlacesAt(t.board, row, col, places)) return nullptr;
    // The number of a hexagon below 10 is one character too, so only its position keeps it from
    // being taken for a letter. The pointer returned leads into the surface's own recording: use
    // it before the next Reset or Draw.
    for (const auto& op : surface.Ops()) {
      if (op.kind != DrawOp::Kind::Text || op.text.size() != 1) continue;
      // Ten twips wide and 24 high for each unit of font size: a letter at size 10 measures 100 by
      // 240. The half-twip tolerances below leave room for positions rounded to whole twips.
      const double w = op.text.size() * op.fontSize * 10, h = op.fontSize * 24;  // its metrics
      if (std::abs(op.x1 + w / 2 - places.columnCentre) <= 0.5 && op.y1 >= places.letterSlot.top - 0.5 &&
          op.y1 + h <= places.letterSlot.Bottom() + 0.5)
        return &op;
    }
    return nullptr;
  }

  // The A to Z range keeps one-digit hexagon numbers out. The operations are copied, so the result
  // outlives a later Reset.
  std::vector<DrawOp> Letters() const {
    std::vector<DrawOp> out;
    for (const auto& op : surface.OpsOf(DrawOp::Kind::Text))
      if (op.text.size() == 1 && op.text[0] >= 'A' && op.text[0] <= 'Z') out.push_back(op);
    return out;
  }

  // Uses t.geometry as it stands, so a test that changes CellW or CellH must call ComputeGeometry
  // before it draws.
  void Draw(int showAll) { qv::DrawBoard(surface, t.board, t.geometry, Colours(), showAll); }

  qvtest::LaidOutBoard t;
  // The same scale as the fixture's geometry; outline corners in pixels times kTwipsPerPixel can
  // then be compared with line ends in twips.
  qv::RecordingSurface surface{qvtest::kTwipsPerPixel, qvtest::kTwipsPerPixel};
};

// Ranges that only touch do not overlap: 0 to 10 and 10 to 20 give false, since 10 < 10 fails.
bool Overlap(double a0, double a1, double b0, double b1) { return a0 < b1 && b0 < a1; }

// Draws the full solution at each size, then works out every cell's column and row afresh from the
// hexagon's top left corner and checks letter, marker, disc and edges against them.
TEST_F(BoardDrawingTest, LettersStayWholeBesideTheMarkerAtThreeCellSizes) {
  // Zoomed out to the smallest font, the window's usual size, zoomed in.
  const struct {
    int w, h;
    double font;
  } sizes[] = {{228, 380, 5}, {347, 579, 10}, {559, 933, 17.5}};
  for (const auto& size : sizes) {
    SCOPED_TRACE("cell " + std::to_string(size.w) + " x " + std::to_string(size.h));
    t.board.CellW = size.w;
    t.board.CellH = size.h;
    qv::ComputeGeometry(t.board, t.geometry, qvtest::kTwipsPerPixel, qvtest::kTwipsPerPixel);
    surface.Reset();
    surface.SetFont("Arial", size.font);
    // With showAll set each cell holds a letter, so the lookup below may insist on finding one for
    // every hexagon and k.
    Draw(1);
    EXPECT_EQ(surface.FontSize(), size.font) << "the surface's font is kept";
    const auto& b = t.board;
    for (int h = 1; h <= b.HexCount; ++h) {
      // Top left corner of the hexagon's block, which is three columns wide and two rows high.
      const double x = b.CellX[b.HexRow[h]][b.HexCol[h]];
      const double y = b.CellY[b.HexRow[h]][b.HexCol[h]];
      double discX = 0, discY = 0, radius = 0;
      qv::NumberDisc(b, h, discX, discY, radius);
      // Inside letters run clockwise from the top left: 1 to 3 along the top, 4 to 6 back along
      // the bottom. Letter 5 is therefore in the middle column of the lower row.
      for (int k = 1; k <= 6; ++k) {
        const int cell = b.InsideCell[h][k];
        const int row = b.CellRow[cell], col = b.CellCol[cell];
        const DrawOp* letter = TextAtCell(row, col);
        ASSERT_NE(letter, nullptr) << h << " " << k;
        // TextWidth measures in the surface's font, while the letter may have been drawn smaller.
        // A letter drawn at 8 on a surface set to 10 takes 8/10 of the measured width.
        const double w = surface.TextWidth(letter->text) * letter->fontSize / surface.FontSize();
        const double ht = 24 * letter->fontSize;
        const double left = letter->x1, top = letter->y1, right = left + w, bottom = top + ht;
        // Beside the marker of its cell, never under it.
        double mx = 0, my = 0;
        qv::MarkerPosition(b, t.geometry, row, col, mx, my);
        const double side = t.geometry.MarkerSize;
        // Two rectangles meet only when both their ranges overlap; sharing just a height or just a
        // width means standing side by side.
        EXPECT_FALSE(Overlap(left, right, mx, mx + side) && Overlap(top, bottom, my, my + side))
            << "hexagon " << h << " letter " << k << " under the marker";
        // The marker inside its cell's column and row.
        const int column = k == 1 || k == 6 ? 0 : (k == 2 || k == 5 ? 1 : 2);
        const bool upper = k <= 3;
        // The dividers stand 40 twips outside the middle column's cell edges, so the columns are
        // unequal: at a cell width of 347 they are 307, 427 and 307 wide.
        const double colLeft = column == 0 ? x : (column == 1 ? x + b.CellW - 40 : x + 2 * b.CellW + 40);
        const double colRight = column == 0 ? x + b.CellW - 40 : (column == 1 ? x + 2 * b.CellW + 40 : x + 3 * b.CellW);
        const double rowTop = upper ? y : y + b.CellH, rowBottom = rowTop + b.CellH;
        EXPECT_GE(mx, colLeft);
        EXPECT_LE(mx + side, colRight);
        EXPECT_GE(my, rowTop);
        EXPECT_LE(my + side, rowBottom);
        // Centred across its column, inside its row, clear of the middle
        // line and of the number disc.
        EXPECT_NEAR((left + right) / 2, (colLeft + colRight) / 2, 0.5) << h << " " << k;
        EXPECT_GE(left, colLeft) << h << " " << k;
        EXPECT_LE(right, colRight) << h << " " << k;
        EXPECT_GE(top, rowTop) << h << " " << k;
        EXPECT_LE(bottom, rowBottom) << h << " " << k;
        EXPECT_FALSE(Overlap(top, bottom, y + b.CellH - 1, y + b.CellH + 1)) << h << " " << k;
        if (column == 1) {
          // Only the middle column shares its width with the disc. Its letter must end above the
          // disc or begin below it; touching is allowed.
          EXPECT_TRUE(bottom <= discY - radius || top >= discY + radius) << h << " " << k << " on the disc";
        }
        // The corner letters inside the slanted edges, which run half a
        // cell outside the block at the middle line to half a cell inside
        // it at the top and bottom.
        const double slope = b.CellW / static_cast<double>(b.CellH);
        // Measured to the letter's outer side, its top in the upper row and its bottom in the
        // lower, where the hexagon is narrowest; if that corner clears the edge, the rest does. At
        // 347 by 579, a top 400 above the middle line puts the left limit at about x - 173.5 +
        // 239.7, or x + 66.2.
        const double fromMiddle = upper ? y + b.CellH - top : bottom - y - b.CellH;
        if (column == 0) {
          EXPECT_GE(left, x - b.CellW / 2.0 + slope * fromMiddle) << h << " " << k << " crosses the edge";
        }
        if (column == 2) {
          EXPECT_LE(right, x + 3.5 * b.CellW - slope * fromMiddle) << h << " " << k << " crosses the edge";
        }
      }
    }
  }
}

// Clearing has to come first, as it would wipe out anything drawn before it.
TEST_F(BoardDrawingTest, StartsByClearingToTheBackground) {
  Draw(0);
  ASSERT_FALSE(surface.Ops().empty());
  EXPECT_EQ(surface.Ops()[0].kind, DrawOp::Kind::Clear);
  EXPECT_EQ(surface.Ops()[0].colour, kBackground);
}

TEST_F(BoardDrawingTest, OutlinesInBorderColourAndWidthFilled) {
  Draw(0);
  const auto polygons = surface.OpsOf(DrawOp::Kind::Polygon);
  // One closed outline for each hexagon.
  ASSERT_EQ(polygons.size(), 22u);
  for (const auto& p : polygons) {
    EXPECT_EQ(p.colour, kBorder);
    EXPECT_EQ(p.fill, kFill);
    EXPECT_EQ(p.penWidth, 3);
  }
}

TEST_F(BoardDrawingTest, HighlightRetracesOneOutlineWiderAndFillsNothing) {
  Draw(0);
  // Kept as a copy, because the loop resets the surface before each highlight.
  const auto outlines = surface.OpsOf(DrawOp::Kind::Polygon);
  for (int h : {1, 7, 22}) {
    surface.Reset();
    qv::DrawHexagonHighlight(surface, t.board, t.geometry, Colours(), h, kUser, 5);
    ASSERT_EQ(surface.Ops().size(), 6u) << h;
    // Relies on DrawBoard drawing the outlines in hexagon order, so hexagon 1 is at index 0.
    const std::vector<qv::PixelPoint>& corners = outlines[static_cast<size_t>(h - 1)].points;
    ASSERT_EQ(corners.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
      const DrawOp& line = surface.Ops()[k];
      EXPECT_EQ(line.kind, DrawOp::Kind::Line);
      EXPECT_EQ(line.colour, kUser);
      EXPECT_EQ(line.penWidth, 5);
      // From each corner of the hexagon's outline to the next, round.
      EXPECT_EQ(line.x1, corners[k].x * qvtest::kTwipsPerPixel) << h << " corner " << k;
      EXPECT_EQ(line.y1, corners[k].y * qvtest::kTwipsPerPixel) << h << " corner " << k;
      // The remainder closes the ring: after corner 5 comes corner 0.
      EXPECT_EQ(line.x2, corners[(k + 1) % 6].x * qvtest::kTwipsPerPixel);
      EXPECT_EQ(line.y2, corners[(k + 1) % 6].y * qvtest::kTwipsPerPixel);
    }
  }
  surface.Reset();
  // Numbers just outside 1 to 22, and a negative one, must draw nothing.
  for (int h : {0, 23, -1}) qv::DrawHexagonHighlight(surface, t.board, t.geometry, Colours(), h, kUser, 5);
  EXPECT_TRUE(surface.Ops().empty());
}

TEST_F(BoardDrawingTest, ThreeThinDividersPerHexagonInGridColour) {
  Draw(0);
  const auto lines = surface.OpsOf(DrawOp::Kind::Line);
  // In each hexagon the left upright comes first, then the right one, then the middle line; the
  // indexes below depend on that order.
  ASSERT_EQ(lines.size(), 3u * 22u);
  for (const auto& l : lines) {
    EXPECT_EQ(l.colour, kGrid);
    EXPECT_EQ(l.penWidth, 1);
  }
  // Hexagon 1 at (1, 5): X = 1000, Y = 200.
  EXPECT_EQ(lines[0].x1, 1000 + 225 - 40);
  // The uprights stop 50 twips short of the block at both ends: 250 to 900 in a block from 200 to
  // 950.
  EXPECT_EQ(lines[0].y1, 250);
  EXPECT_EQ(lines[0].y2, 200 + 750 - 50);
  EXPECT_EQ(lines[1].x1, 1000 + 450 + 40);
  // The middle line runs 40 twips past the block on either side, from 960 to 1715, at height 575.
  EXPECT_EQ(lines[2].x1, 1000 - 40);
  EXPECT_EQ(lines[2].x2, 1000 + 675 + 40);
  EXPECT_EQ(lines[2].y1, 200 + 375);
}

TEST_F(BoardDrawingTest, ShowAllShowsEverySolutionLetterInFixedColour) {
  t.board.UserLetter[1][6] = 'Z';  // an entry on top of a given cell
  t.board.UserLetter[2][8] = 'Z';  // a wrong entry in an open cell
  Draw(1);
  const auto letters = Letters();
  // One letter for each cell, 22 times 6; the two entries neither add a letter nor replace one.
  EXPECT_EQ(letters.size(), 132u);
  for (const auto& op : letters) EXPECT_EQ(op.colour, kFixed) << op.text;
  const DrawOp* open = TextAtCell(2, 8);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text, t.board.Sol(2, 8));
}

TEST_F(BoardDrawingTest, PlayShowsGivenLettersFixedAndEntriesInUserColour) {
  // Guards the premise: these positions are fixed numbers, and a change of layout could turn the
  // open cell into a given one.
  ASSERT_EQ(t.board.GivenCell[2][8], 0);
  t.board.UserLetter[2][8] = 'Z';
  Draw(0);
  // 34 given letters plus the one entry; open cells without an entry add nothing.
  EXPECT_EQ(Letters().size(), 34u + 1u);
  const DrawOp* entry = TextAtCell(2, 8);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text, "Z");
  EXPECT_EQ(entry->colour, kUser);
  ASSERT_EQ(t.board.GivenCell[1][5], 1);
  const DrawOp* given = TextAtCell(1, 5);
  ASSERT_NE(given, nullptr);
  EXPECT_EQ(given->text, t.board.Sol(1, 5));
  EXPECT_EQ(given->colour, kFixed);
  // They differ in weight as well: given letters bold, entries regular,
  // and the surface is left regular.
  EXPECT_TRUE(given->bold);
  EXPECT_FALSE(entry->bold);
  EXPECT_FALSE(surface.Bold());
  for (const auto& op : surface.OpsOf(DrawOp::Kind::Text))
    if (op.text[0] >= '0' && op.text[0] <= '9') {
      EXPECT_FALSE(op.bold) << "number " << op.text;
    }
}

// The screen's colours: whatever the fill, letters, numbers and lines keep
// 4.5:1 on it; colours that read already stay as they are.
TEST(BoardInk, ReadableOnAnyFill) {
  struct Case {
    const char* what;
    qv::Colour fill;
  };
  const Case cases[] = {{"white", Rgb(255, 255, 255)}, {"black", Rgb(0, 0, 0)},
                        {"mid grey", Rgb(128, 128, 128)}, {"yellow", Rgb(255, 255, 0)},
                        {"dark blue", Rgb(20, 30, 90)}};
  qv::BoardColours wanted;
  wanted.Fixed = Rgb(255, 0, 0);
  wanted.User = Rgb(0, 0, 128);
  wanted.Grid = Rgb(0, 0, 0);
  wanted.Border = Rgb(200, 200, 200);
  // Only the fill changes from turn to turn, so every case starts from the same four wanted
  // colours.
  for (const Case& c : cases) {
    wanted.Fill = c.fill;
    const qv::BoardColours got = qv::ReadableOnFill(wanted);
    EXPECT_EQ(got.Fill, c.fill) << c.what;
    EXPECT_EQ(got.Background, wanted.Background) << c.what;
    const std::pair<qv::Colour, qv::Colour> pairs[] = {
        {wanted.Fixed, got.Fixed}, {wanted.User, got.User}, {wanted.Grid, got.Grid}, {wanted.Border, got.Border}};
    for (const auto& [before, after] : pairs) {
      EXPECT_GE(qv::ContrastRatio(after, c.fill), qv::kReadableContrast) << c.what << " " << before;
      // A colour that falls short may become anything readable; one that passes must come back
      // unchanged. The black grid has 21:1 on white and must stay, but 1:1 on black and must
      // change.
      if (qv::ContrastRatio(before, c.fill) >= qv::kReadableContrast) {
        EXPECT_EQ(after, before) << c.what;
      }
      // Converting a single colour against the adjusted set must agree with converting the whole
      // set at once.
      EXPECT_EQ(qv::BoardInk(before, got), after) << c.what;
    }
  }
}

TEST_F(BoardDrawingTest, EntryInGivenCellIsNeverShown) {
  ASSERT_EQ(t.board.GivenCell[1][6], 1);
  // If the solution were Q as well, the test could not tell the entry from the given letter.
  ASSERT_NE(t.board.SolLetter[1][6], 'Q');
  t.board.UserLetter[1][6] = 'Q';
  for (int showAll : {0, 1}) {
    surface.Reset();
    Draw(showAll);
    const DrawOp* given = TextAtCell(1, 6);
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->text, t.board.Sol(1, 6)) << "showAll " << showAll;
    EXPECT_EQ(given->colour, kFixed);
  }
}

// The fixture gave this open cell a solution but no entry, so a letter here would give the answer
// away during play.
TEST_F(BoardDrawingTest, CellWithoutLetterStaysBlank) {
  ASSERT_EQ(t.board.GivenCell[2][8], 0);
  Draw(0);
  EXPECT_EQ(TextAtCell(2, 8), nullptr);
}

struct NumberCase {
  int h;
  std::string text;
};

TEST_F(BoardDrawingTest, NumbersCentredOnTheirDiscsAndInsideThemAtEveryCellSize) {
  // The cells keep their 3 to 5 proportions, from 225 by 375 up to 900 by 1500.
  for (int scale : {1, 2, 4}) {
    t.board.CellW = 225 * scale;
    t.board.CellH = 375 * scale;
    qv::ComputeGeometry(t.board, t.geometry, qvtest::kTwipsPerPixel, qvtest::kTwipsPerPixel);
    surface.Reset();
    Draw(0);
    const auto& b = t.board;
    // One digit and two digits, since the wider text is the harder one to fit.
    for (const NumberCase& c : {NumberCase{5, "5"}, NumberCase{12, "12"}, NumberCase{22, "22"}}) {
      SCOPED_TRACE(c.text + " at scale " + std::to_string(scale));
      // One row down and one column right is the lower middle cell: its top is the middle line and
      // half its width further is the hexagon's centre. At scale 1 that half is 112.5, so a number
      // placed on whole twips may be half a twip off.
      const double midX = b.CellX[b.HexRow[c.h] + 1][b.HexCol[c.h] + 1] + b.CellW / 2.0;
      const double midY = b.CellY[b.HexRow[c.h] + 1][b.HexCol[c.h] + 1];
      const DrawOp* number = nullptr;
      // Held in a local because number points into it; a list made in the loop header would be
      // gone after the loop.
      const std::vector<DrawOp> texts = surface.OpsOf(DrawOp::Kind::Text);
      for (const auto& op : texts)
        if (op.text == c.text) number = &op;
      ASSERT_NE(number, nullptr);
      EXPECT_EQ(number->colour, kGrid);
      EXPECT_LT(number->fontSize, surface.FontSize()) << "numbers are smaller than the letters' font";
      const double width = c.text.size() * number->fontSize * 10;
      // By these metrics "22" at size 5 is 100 by 120, so the disc needs a radius of at least
      // 78.1, half the diagonal.
      const double height = number->fontSize * 24;
      // Whole twips, within half a twip of the centre.
      EXPECT_EQ(number->x1, std::round(number->x1));
      EXPECT_LE(std::abs(number->x1 + width / 2 - midX), 0.5);
      EXPECT_LE(std::abs(number->y1 + height / 2 - midY), 0.5);

      const DrawOp* disc = nullptr;
      const std::vector<DrawOp> circles = surface.OpsOf(DrawOp::Kind::Circle);
      // A recorded circle has its centre in x1 and y1 and its radius in x2. The centre is compared
      // exactly, with no allowance for rounding.
      for (const auto& op : circles)
        if (op.x1 == midX && op.y1 == midY) disc = &op;
      ASSERT_NE(disc, nullptr);
      EXPECT_EQ(disc->colour, kGrid);
      EXPECT_EQ(disc->fill, kFill);
      // The whole of the number inside the disc, the same size in every
      // hexagon.
      EXPECT_LE(std::hypot(width, height) / 2, disc->x2);
      EXPECT_DOUBLE_EQ(disc->x2, surface.OpsOf(DrawOp::Kind::Circle)[0].x2);
    }
  }
}

TEST_F(BoardDrawingTest, DrawsInTheSurfacesFontWhereItFitsAndSmallerWhereNot) {
  t.board.CellW = 600;
  t.board.CellH = 1000;
  qv::ComputeGeometry(t.board, t.geometry, qvtest::kTwipsPerPixel, qvtest::kTwipsPerPixel);
  surface.SetFont("Courier", 14);
  Draw(0);
  for (const auto& op : Letters()) EXPECT_EQ(op.fontSize, 14);
  // Too large a font for these cells: the letters come out smaller.
  surface.Reset();
  // At size 40 a letter would be 400 wide and 960 high, in a row of 1000 whose middle column also
  // gives up room to half the disc.
  surface.SetFont("Courier", 40);
  Draw(0);
  const auto letters = Letters();
  ASSERT_FALSE(letters.empty());
  for (const auto& op : letters) EXPECT_LT(op.fontSize, 40);
  // Shrinking the letters must not leak out: the caller's size and font name are still set after
  // drawing.
  EXPECT_EQ(surface.FontSize(), 40);
  EXPECT_EQ(surface.FontName(), "Courier");
}

}  // namespace

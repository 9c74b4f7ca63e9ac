// Board drawing: which letters show in which colour, the outlines, the
// dividing lines and the centred hexagon numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/BoardDrawing.h"
#include "BoardFixture.h"
#include "platform/RecordingSurface.h"

namespace {

using qv::DrawOp;
using qv::Rgb;

constexpr qv::Colour kBorder = Rgb(1, 2, 3);
constexpr qv::Colour kFixed = Rgb(200, 0, 0);
constexpr qv::Colour kGrid = Rgb(250, 250, 250);
constexpr qv::Colour kUser = Rgb(0, 0, 200);
constexpr qv::Colour kFill = Rgb(180, 180, 180);
constexpr qv::Colour kBackground = Rgb(10, 20, 30);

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
  BoardDrawingTest() : t(22) { t.FillSolution(); }

  // The text drawn at a letter cell's print position, or nullptr.
  const DrawOp* TextAtCell(int row, int col) const {
    const auto& b = t.board;
    const int h = b.HexAt[row][col];
    for (int k = 1; k <= 6; ++k) {
      const int cell = b.InsideCell[h][k];
      if (b.CellRow[cell] != row || b.CellCol[cell] != col) continue;
      double cx = 0, cy = 0;
      qv::LetterCentre(b, h, k, surface.TextHeight("1") / 1.75, cx, cy);
      for (const auto& op : surface.Ops())
        if (op.kind == DrawOp::Kind::Text && op.text.size() == 1 &&
            std::abs(op.x1 + surface.TextWidth(op.text) / 2 - cx) <= 0.5 &&
            std::abs(op.y1 + surface.TextHeight(op.text) / 2 - cy) <= 0.5)
          return &op;
    }
    return nullptr;
  }

  std::vector<DrawOp> Letters() const {
    std::vector<DrawOp> out;
    for (const auto& op : surface.OpsOf(DrawOp::Kind::Text))
      if (op.text.size() == 1 && op.text[0] >= 'A' && op.text[0] <= 'Z') out.push_back(op);
    return out;
  }

  void Draw(int showAll) { qv::DrawBoard(surface, t.board, t.geometry, Colours(), showAll); }

  qvtest::LaidOutBoard t;
  qv::RecordingSurface surface{qvtest::kTwipsPerPixel, qvtest::kTwipsPerPixel};
};

TEST_F(BoardDrawingTest, LettersStayCentredInTheirCellsAtEveryCellSize) {
  for (int scale : {1, 2, 4}) {
    t.board.CellW = 225 * scale;
    t.board.CellH = 375 * scale;
    qv::ComputeGeometry(t.board, t.geometry, qvtest::kTwipsPerPixel, qvtest::kTwipsPerPixel);
    Draw(1);
    const auto& b = t.board;
    const double radius = surface.TextHeight("1") / 1.75;
    for (int h = 1; h <= b.HexCount; ++h) {
      const double x = b.CellX[b.HexRow[h]][b.HexCol[h]];
      const double y = b.CellY[b.HexRow[h]][b.HexCol[h]];
      for (int k = 1; k <= 6; ++k) {
        double cx = 0, cy = 0;
        qv::LetterCentre(b, h, k, radius, cx, cy);
        // Inside its column (between the dividing lines) and its row.
        const int column = k == 1 || k == 6 ? 0 : (k == 2 || k == 5 ? 1 : 2);
        const bool top = k <= 3;
        EXPECT_GT(cx, x + (column - 0.5) * b.CellW) << h << " " << k;
        EXPECT_LT(cx, x + (column + 1) * b.CellW + 40) << h << " " << k;
        EXPECT_GT(cy, top ? y : y + b.CellH) << h << " " << k;
        EXPECT_LT(cy, top ? y + b.CellH : y + 2 * b.CellH) << h << " " << k;
        // The middle letters keep clear of the number disc.
        if (column == 1) {
          EXPECT_GT(std::abs(cy - (y + b.CellH)), radius) << h << " " << k;
        }
      }
    }
    // Every letter is drawn about its centre.
    for (int h = 1; h <= b.HexCount; ++h)
      for (int k = 1; k <= 6; ++k) {
        const int cell = b.InsideCell[h][k];
        EXPECT_NE(TextAtCell(b.CellRow[cell], b.CellCol[cell]), nullptr) << h << " " << k;
      }
  }
}

TEST_F(BoardDrawingTest, StartsByClearingToTheBackground) {
  Draw(0);
  ASSERT_FALSE(surface.Ops().empty());
  EXPECT_EQ(surface.Ops()[0].kind, DrawOp::Kind::Clear);
  EXPECT_EQ(surface.Ops()[0].colour, kBackground);
}

TEST_F(BoardDrawingTest, OutlinesInBorderColourAndWidthFilled) {
  Draw(0);
  const auto polygons = surface.OpsOf(DrawOp::Kind::Polygon);
  ASSERT_EQ(polygons.size(), 22u);
  for (const auto& p : polygons) {
    EXPECT_EQ(p.colour, kBorder);
    EXPECT_EQ(p.fill, kFill);
    EXPECT_EQ(p.penWidth, 3);
  }
}

TEST_F(BoardDrawingTest, ThreeThinDividersPerHexagonInGridColour) {
  Draw(0);
  const auto lines = surface.OpsOf(DrawOp::Kind::Line);
  ASSERT_EQ(lines.size(), 3u * 22u);
  for (const auto& l : lines) {
    EXPECT_EQ(l.colour, kGrid);
    EXPECT_EQ(l.penWidth, 1);
  }
  // Hexagon 1 at (1, 5): X = 1000, Y = 200.
  EXPECT_EQ(lines[0].x1, 1000 + 225 - 40);
  EXPECT_EQ(lines[0].y1, 250);
  EXPECT_EQ(lines[0].y2, 200 + 750 - 50);
  EXPECT_EQ(lines[1].x1, 1000 + 450 + 40);
  EXPECT_EQ(lines[2].x1, 1000 - 40);
  EXPECT_EQ(lines[2].x2, 1000 + 675 + 40);
  EXPECT_EQ(lines[2].y1, 200 + 375);
}

TEST_F(BoardDrawingTest, ShowAllShowsEverySolutionLetterInFixedColour) {
  t.board.UserLetter[1][6] = 'Z';  // an entry on top of a given cell
  t.board.UserLetter[2][8] = 'Z';  // a wrong entry in an open cell
  Draw(1);
  const auto letters = Letters();
  EXPECT_EQ(letters.size(), 132u);
  for (const auto& op : letters) EXPECT_EQ(op.colour, kFixed) << op.text;
  const DrawOp* open = TextAtCell(2, 8);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text, t.board.Sol(2, 8));
}

TEST_F(BoardDrawingTest, PlayShowsGivenLettersFixedAndEntriesInUserColour) {
  ASSERT_EQ(t.board.GivenCell[2][8], 0);
  t.board.UserLetter[2][8] = 'Z';
  Draw(0);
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
}

TEST_F(BoardDrawingTest, EntryInGivenCellIsNeverShown) {
  ASSERT_EQ(t.board.GivenCell[1][6], 1);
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

TEST_F(BoardDrawingTest, CellWithoutLetterStaysBlank) {
  ASSERT_EQ(t.board.GivenCell[2][8], 0);
  Draw(0);
  EXPECT_EQ(TextAtCell(2, 8), nullptr);
}

struct NumberCase {
  int h;
  std::string text;
};

TEST_F(BoardDrawingTest, NumbersCentredInTheMiddleColumnOnADisc) {
  Draw(0);
  const auto& b = t.board;
  for (const NumberCase& c : {NumberCase{5, "5"}, NumberCase{12, "12"}, NumberCase{22, "22"}}) {
    const double midX = b.CellX[b.HexRow[c.h] + 1][b.HexCol[c.h] + 1] + b.CellW / 2.0;
    const double midY = b.CellY[b.HexRow[c.h] + 1][b.HexCol[c.h] + 1];
    const auto texts = surface.OpsOf(DrawOp::Kind::Text);
    const DrawOp* number = nullptr;
    for (const auto& op : texts)
      if (op.text == c.text) number = &op;
    ASSERT_NE(number, nullptr) << c.text;
    EXPECT_EQ(number->colour, kGrid);
    const double width = surface.TextWidth(c.text);
    const double height = surface.TextHeight(c.text);
    // Whole twips, within half a twip of the centre.
    EXPECT_EQ(number->x1, std::round(number->x1));
    EXPECT_LE(std::abs(number->x1 + width / 2 - midX), 0.5) << c.text;
    EXPECT_LE(std::abs(number->y1 + height / 2 - midY), 0.5) << c.text;

    bool disc = false;
    for (const auto& op : surface.OpsOf(DrawOp::Kind::Circle))
      if (op.x1 == midX && op.y1 == midY) {
        disc = true;
        EXPECT_DOUBLE_EQ(op.x2, height / 1.75);
        EXPECT_EQ(op.colour, kGrid);
        EXPECT_EQ(op.fill, kFill);
      }
    EXPECT_TRUE(disc) << c.text;
  }
}

TEST_F(BoardDrawingTest, DrawsInTheSurfacesCurrentFont) {
  surface.SetFont("Courier", 14);
  Draw(0);
  for (const auto& op : surface.OpsOf(DrawOp::Kind::Text)) EXPECT_EQ(op.fontSize, 14);
}

}  // namespace

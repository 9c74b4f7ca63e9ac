// How the board shows in the main window at every zoom step: the cell
// marker, the board inside its viewport, the letters beside the marker and
// the hexagon numbers inside their discs. Zoom, pointing and typing go
// through real events; the geometry is read from the model and the canvas.
#include <QLabel>

#include "app/Form1Fixture.h"
#include "board/Play.h"

namespace {

using namespace qvtest;
using Form1BoardViewTest = Form1Fixture;

// Pixels per twip of the canvas, as the fixture's CellPoint uses them.
double TwipsPerPixel(const QWidget* canvas) {
  return canvas->logicalDpiX() > 0 ? 1440.0 / canvas->logicalDpiX() : 15;
}

TEST_F(Form1BoardViewTest, MarkerFollowsTheSelectedCellThroughEveryZoomStep) {
  WritePuzzles(1);
  Start();
  auto* canvas = Child<qv::BoardCanvas>("Picture1");
  const BoardModel& b = State().board;
  // A cell far from the grid's origin, so that every zoom step moves it.
  auto [row, col] = OpenCell(b.HexCount);
  ASSERT_GT(row, 0);
  qvtest::MouseMove(canvas, CellPoint(row, col));
  ASSERT_EQ(b.CurRow, row);
  ASSERT_TRUE(canvas->MarkerVisible());

  const double tpp = TwipsPerPixel(canvas);
  for (const char* button : {"cmdzoom1", "cmdzoom1", "cmdzoom0", "cmdzoom2", "cmdzoom0", "cmdzoom0",
                             "cmdzoom2"}) {
    Click(button);
    SCOPED_TRACE(std::string(button) + " to cell width " + std::to_string(b.CellW));
    EXPECT_EQ(b.CurRow, row);
    EXPECT_EQ(b.CurCol, col);
    EXPECT_TRUE(canvas->MarkerVisible());
    double x = 0, y = 0;
    qv::MarkerPosition(b, row, col, x, y);
    const int side = State().geometry.MarkerSize;
    const QRect expected(qRound(x / tpp), qRound(y / tpp), qRound(side / tpp), qRound(side / tpp));
    const QRect marker = canvas->MarkerRect();
    EXPECT_LE((marker.topLeft() - expected.topLeft()).manhattanLength(), 1)
        << "marker at " << marker.x() << "," << marker.y() << " expected " << expected.x() << ","
        << expected.y();
    EXPECT_LE(std::abs(marker.width() - expected.width()), 1);
    // Whatever the rounding, the marker lies inside the selected cell.
    const QRect cell(qRound(b.CellX[row][col] / tpp), qRound(b.CellY[row][col] / tpp),
                     qRound(b.CellW / tpp), qRound(b.CellH / tpp));
    EXPECT_TRUE(cell.adjusted(-1, -1, 1, 1).contains(marker)) << "cell " << cell.x() << "," << cell.y();
  }
}

}  // namespace

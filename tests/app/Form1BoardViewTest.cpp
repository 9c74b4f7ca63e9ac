// How the board shows in the main window at every zoom step: the cell
// marker, the board inside its viewport, the letters beside the marker and
// the hexagon numbers inside their discs. Zoom, pointing and typing go
// through real events; the geometry is read from the model and the canvas.
#include <QLabel>

#include "app/Form1Fixture.h"
#include "board/Play.h"
#include "common/MenuEvents.h"

namespace {

using namespace qvtest;

class Form1BoardViewTest : public Form1Fixture {
 protected:
  // The outline of every hexagon, from the model, lies inside the canvas
  // and inside the visible part of the viewport.
  void ExpectWholeBoardShown(const std::string& what);
};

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

void Form1BoardViewTest::ExpectWholeBoardShown(const std::string& what) {
  SCOPED_TRACE(what);
  const BoardModel& b = State().board;
  auto* canvas = Child<qv::BoardCanvas>("Picture1");
  QWidget* viewport = Child<QWidget>("Picture5");
  const double tpp = TwipsPerPixel(canvas);
  const QRect canvasRect(0, 0, canvas->Surface().WidthPx(), canvas->Surface().HeightPx());
  ASSERT_GT(b.HexCount, 0);
  std::string cut, outside;
  for (int h = 1; h <= b.HexCount; ++h) {
    const int x = b.CellX[b.HexRow[h]][b.HexCol[h]];
    const int y = b.CellY[b.HexRow[h]][b.HexCol[h]];
    // Four cells wide around its block of 3 x 2, two cells high, plus the
    // outline's pen.
    const QRect outline(QPoint(qFloor((x - b.CellW / 2.0) / tpp) - 1, qFloor(y / tpp) - 1),
                        QPoint(qCeil((x + 3.5 * b.CellW) / tpp) + 1, qCeil((y + 2.0 * b.CellH) / tpp) + 1));
    if (!canvasRect.contains(outline)) cut += " " + std::to_string(h);
    if (!viewport->rect().contains(outline.translated(canvas->pos()))) outside += " " + std::to_string(h);
  }
  EXPECT_EQ(cut, "") << "hexagons cut off by the canvas";
  EXPECT_EQ(outside, "") << "hexagons outside the viewport";
}

TEST_F(Form1BoardViewTest, EveryLoadAndCreationShowsTheWholeBoard) {
  // Two puzzles of the same size.
  WritePuzzles(1);
  std::vector<std::string> lines;
  qv::ReadAllLines(dir.File("puzzles.txt"), lines);
  WriteLines(dir.File("puzzles.txt"), {lines.at(0), lines.at(0)});
  Start();
  ASSERT_EQ(State().board.BoardSize, 22);
  auto* sizeLabel = Child<QLabel>("Label3");
  auto chooseSize = [&](const char* size) {
    while (sizeLabel->text() != size) MouseClick(sizeLabel);
  };
  QWidget* canvas = Child<QWidget>("Picture1");

  Click("cmdzoom1");
  Click("cmdzoom2");
  chooseSize("10");
  Click("cmdcreate");
  ASSERT_EQ(State().board.BoardSize, 10);
  ExpectWholeBoardShown("zoom, reset, create a 10-board");

  Click("cmdzoom1");
  Click("cmdzoom1");
  Click("cmdcreate");
  ExpectWholeBoardShown("zoom in twice, create a 10-board");

  for (int i = 0; i < 6; ++i) Click("cmdzoom0");
  const int zoomedOut = State().board.CellW;
  Click("cmdcreate");
  ExpectWholeBoardShown("zoom out six times, create a 10-board");
  EXPECT_EQ(State().board.CellW, zoomedOut) << "a board that fits keeps the zoom";

  // The board dragged half out of the viewport, then the next puzzle.
  {
    ModalAnswer answer({TypeFileName(dir.File("puzzles.txt"))});
    ChooseMenuEntry(window.get(), "mnumain", "mnuloadpuzfile");
    ASSERT_TRUE(answer.Done());
  }
  ASSERT_EQ(State().board.BoardSize, 22);
  ExpectWholeBoardShown("a 22-board after a zoomed out 10-board");
  MousePress(canvas, Qt::LeftButton, {}, QPoint(200, 200));
  SendMouse(canvas, QEvent::MouseMove, Qt::NoButton, {}, QPoint(20, 60));
  MouseRelease(canvas, Qt::LeftButton, {}, QPoint(20, 60));
  ASSERT_LT(canvas->x(), -100);
  Click("cmdarrow2");
  ExpectWholeBoardShown("drag, then the next puzzle");
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// How the board shows in the main window at every zoom step: the cell
// marker, the board inside its viewport, the letters beside the marker and
// the hexagon numbers inside their discs. Zoom, pointing and typing go
// through real events; the geometry is read from the model and the canvas.
#include <QLabel>
#include <cmath>

#include "app/Form1Fixture.h"
#include "board/Play.h"
#include "common/MenuEvents.h"
#include "board/BoardDrawing.h"
#include "platform/RecordingSurface.h"
#include "platform/gui/PainterSurface.h"
#include "platform/gui/ScreenUnits.h"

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
    qv::MarkerPosition(b, State().geometry, row, col, x, y);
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

TEST_F(Form1BoardViewTest, ZoomingOutAfterADragBringsTheBoardBackIntoView) {
  WritePuzzles(1);
  Start();
  const BoardModel& b = State().board;
  QWidget* canvas = Child<QWidget>("Picture1");
  Click("cmdzoom1");
  Click("cmdzoom1");
  // The board dragged up, hexagon 1 above the viewport's top edge.
  MousePress(canvas, Qt::LeftButton, {}, QPoint(200, 300));
  SendMouse(canvas, QEvent::MouseMove, Qt::NoButton, {}, QPoint(200, 120));
  MouseRelease(canvas, Qt::LeftButton, {}, QPoint(200, 120));
  ASSERT_LT(canvas->y(), -150);
  for (int i = 0; i < 4; ++i) Click("cmdzoom0");
  ExpectWholeBoardShown("zoom in twice, drag up, zoom out four times");

  // Zooming out stops at half the layout's cell size, the board in view.
  for (int i = 0; i < 12; ++i) Click("cmdzoom0");
  const int smallest = b.CellW;
  const double font = State().canvasFontSize;
  EXPECT_GE(2 * smallest, b.BaseCellW);
  EXPECT_LT(2 * qv::RoundHalfEven(smallest * 0.9), b.BaseCellW);
  Click("cmdzoom0");
  EXPECT_EQ(b.CellW, smallest);
  EXPECT_EQ(State().canvasFontSize, font);
  ExpectWholeBoardShown("zoomed out as far as it goes");
  Click("cmdzoom2");
  EXPECT_EQ(b.CellW, b.BaseCellW);
}

// Ink of a letter on the canvas image: the red of given letters and the
// navy of entered ones, not the black and white of lines, fill and numbers.
bool LetterInk(QRgb p) {
  const bool red = qRed(p) - qGreen(p) > 40 && qRed(p) - qBlue(p) > 40;
  const bool blue = qBlue(p) - qRed(p) > 40 && qBlue(p) - qGreen(p) > 40;
  return red || blue;
}

// The zoom states looked at: zoomed out to the smallest font, the layout's
// size, and zoomed in five steps.
const std::vector<std::vector<const char*>> kZoomSteps = {
    {"cmdzoom0", "cmdzoom0", "cmdzoom0", "cmdzoom0"},
    {"cmdzoom2"},
    {"cmdzoom1", "cmdzoom1", "cmdzoom1", "cmdzoom1", "cmdzoom1"},
};

TEST_F(Form1BoardViewTest, LettersStayWholeBesideTheMarkerAndCentredAtEveryZoomStep) {
  WritePuzzles(1);
  Start();
  auto* canvas = Child<qv::BoardCanvas>("Picture1");
  const BoardModel& b = State().board;
  // Every open cell of two hexagons gets an "H" (its ink is symmetric).
  for (int h : {1, 9}) {
    for (int k = 1; k <= 6; ++k) {
      const int cell = b.InsideCell[h][k];
      const int r = b.CellRow[cell], c = b.CellCol[cell];
      if (b.GivenCell[r][c]) continue;
      MouseMove(canvas, CellPoint(r, c));
      KeyClicks(canvas, "h");
    }
  }
  const double tpp = TwipsPerPixel(canvas);
  for (const auto& steps : kZoomSteps) {
    for (const char* button : steps) Click(button);
    SCOPED_TRACE("cell " + std::to_string(b.CellW) + " x " + std::to_string(b.CellH));
    for (int h : {1, 9}) {
      const int x = b.CellX[b.HexRow[h]][b.HexCol[h]];
      // The centres of the three columns between the dividing lines, which
      // stand 40 twips inside the block's inner cell edges.
      const double centres[] = {(x + x + b.CellW - 40) / 2.0, x + 1.5 * b.CellW,
                                (x + 2 * b.CellW + 40 + x + 3 * b.CellW) / 2.0};
      for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE("hexagon " + std::to_string(h) + " letter " + std::to_string(k));
        const int cell = b.InsideCell[h][k];
        const int r = b.CellRow[cell], c = b.CellCol[cell];
        MouseMove(canvas, CellPoint(r, c));
        ASSERT_EQ(b.CurRow, r);
        ASSERT_TRUE(canvas->MarkerVisible());
        const QRect marker = canvas->MarkerRect();
        const QImage& image = canvas->Surface().Image();
        const QRect cellPx(qFloor(b.CellX[r][c] / tpp) - 3, qFloor(b.CellY[r][c] / tpp),
                           qCeil(b.CellW / tpp) + 6, qCeil(b.CellH / tpp));
        QRect ink;
        int covered = 0;
        for (int py = cellPx.top(); py <= cellPx.bottom(); ++py)
          for (int px = cellPx.left(); px <= cellPx.right(); ++px) {
            if (!LetterInk(image.pixel(px, py))) continue;
            ink |= QRect(px, py, 1, 1);
            if (marker.contains(px, py)) ++covered;
          }
        if (ink.isEmpty()) {
          ADD_FAILURE() << "no letter drawn";
          continue;
        }
        EXPECT_EQ(covered, 0) << "the marker hides " << covered << " pixels of the letter";
        const double inkCentre = (ink.left() + ink.right() + 1) / 2.0;
        const bool typed = !b.GivenCell[r][c];
        if (typed) {
          EXPECT_NEAR(inkCentre, centres[k == 1 || k == 6 ? 0 : (k == 2 || k == 5 ? 1 : 2)] / tpp, 1.5)
              << "not centred across its column";
        }
      }
    }
  }
}

// A drawing surface that records what is drawn but measures texts as the
// board canvas does, with the same font and the glyphs' own ink.
class MeasuredRecording : public qv::RecordingSurface {
 public:
  MeasuredRecording()
      : RecordingSurface(qv::ScreenTwipsPerPixelX(), qv::ScreenTwipsPerPixelY()),
        real_(qv::ScreenTwipsPerPixelX(), qv::ScreenTwipsPerPixelY()) {}
  void SetFont(const std::string& name, double points) override {
    RecordingSurface::SetFont(name, points);
    real_.SetFont(name, points);
  }
  double TextWidth(const std::string& text) const override { return real_.TextWidth(text); }
  double TextHeight(const std::string& text) const override { return real_.TextHeight(text); }
  qv::InkBox TextInk(const std::string& text) const override { return real_.TextInk(text); }
  // The ink of a recorded text, in its font, where it was printed.
  qv::InkBox InkOf(const qv::DrawOp& op) {
    real_.SetFont(FontName(), op.fontSize);
    qv::InkBox ink = real_.TextInk(op.text);
    real_.SetFont(FontName(), FontSize());
    ink.left += op.x1;
    ink.top += op.y1;
    return ink;
  }

 private:
  qv::PainterSurface real_;
};

TEST_F(Form1BoardViewTest, HexagonNumbersFitInsideTheirDiscsAtEveryZoomStep) {
  WritePuzzles(1);
  Start();
  ASSERT_EQ(State().board.BoardSize, 22);
  auto* canvas = Child<qv::BoardCanvas>("Picture1");
  std::vector<std::vector<const char*>> steps = kZoomSteps;
  steps.push_back(std::vector<const char*>(12, "cmdzoom1"));  // on to the largest font
  for (const auto& zoom : steps) {
    for (const char* button : zoom) Click(button);
    const BoardModel& b = State().board;
    SCOPED_TRACE("font " + std::to_string(State().canvasFontSize));
    // The window's board drawn again with its canvas font, recorded.
    MeasuredRecording surface;
    surface.SetFont(canvas->Surface().FontName(), canvas->Surface().FontSize());
    qv::DrawBoard(surface, b, State().geometry, qv::BoardColours{}, 0);
    const auto circles = surface.OpsOf(qv::DrawOp::Kind::Circle);
    int checked = 0;
    for (const auto& op : surface.OpsOf(qv::DrawOp::Kind::Text)) {
      const int n = std::atoi(op.text.c_str());
      if (n < 1 || op.text != std::to_string(n)) continue;  // a letter
      const double cx = b.CellX[b.HexRow[n] + 1][b.HexCol[n] + 1] + b.CellW / 2.0;
      const double cy = b.CellY[b.HexRow[n] + 1][b.HexCol[n] + 1];
      const qv::DrawOp* disc = nullptr;
      for (const auto& c : circles)
        if (std::abs(c.x1 - cx) < 1 && std::abs(c.y1 - cy) < 1) disc = &c;
      ASSERT_NE(disc, nullptr) << "no disc under " << n;
      // Every corner of the digits' ink inside the disc's outline, clear
      // of its pen.
      const qv::InkBox ink = surface.InkOf(op);
      const double pen = qv::ScreenTwipsPerPixelX();
      for (double px : {ink.left, ink.left + ink.width})
        for (double py : {ink.top, ink.top + ink.height})
          EXPECT_LE(std::hypot(px - cx, py - cy), disc->x2 - pen) << "number " << n << " overflows its disc";
      ++checked;
    }
    EXPECT_EQ(checked, b.HexCount);
  }
}

}  // namespace

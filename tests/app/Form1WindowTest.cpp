// SPDX-License-Identifier: GPL-3.0-or-later
// The main window resized: the board viewport and the clue panel grow with
// it, the buttons keep their places along the edges, the board is fitted
// to the new viewport and zoom works in it as ever.
#include <QApplication>
#include <algorithm>
#include <array>
#include <QPushButton>

#include "app/Form1Fixture.h"
#include "board/Geometry.h"
#include "ui/MainLayout.h"

namespace {

using namespace qvtest;

class Form1WindowTest : public Form1Fixture {
 protected:
  // Resizes the client area by (dw, dh) pixels, through the window.
  void Grow(int dw, int dh) {
    WaitForScreenFit();
    ResizeWindow(window->size() + QSize(dw, dh));
  }
  QSize Client() { return window->centralWidget()->size(); }
  QRect At(const char* name) { return Child<QWidget>(name)->geometry(); }
  bool WholeBoardInView() {
    QWidget* canvas = Child<QWidget>("Picture1");
    QWidget* viewport = Child<QWidget>("Picture5");
    const double t = 1440.0 / canvas->logicalDpiX();
    return qv::BoardInViewport(State().geometry, canvas->x() * t, canvas->y() * t, viewport->width() * t,
                               viewport->height() * t, State().settings.BorderWidth * t);
  }
  double Tpp() { return 1440.0 / Child<QWidget>("Picture1")->logicalDpiX(); }
};

TEST_F(Form1WindowTest, StartsAtTheDesignSizeAndCanBeResizedAndMaximised) {
  WritePuzzles(2);
  Start();
  const qv::MainDesign design(Tpp(), Tpp());
  EXPECT_EQ(Client(), design.DesignClient());
  EXPECT_EQ(At("Picture5"), design.Pixels(30, 390, 6400, 6400));
  EXPECT_LT(window->minimumSize().width(), window->width());
  EXPECT_LT(window->minimumSize().height(), window->height());
  EXPECT_NE(window->maximumSize(), window->size()) << "a fixed size cannot be maximised";
}

TEST_F(Form1WindowTest, ALargerWindowGivesTheRoomToTheBoardAndTheClues) {
  WritePuzzles(2);
  Start();
  const QRect viewport = At("Picture5"), panel = At("Frame1"), clues = At("picouter");
  const QRect load = At("cmdload"), create = At("cmdcreate"), undo = At("cmdundo"), solution = At("cmdshowsol");
  const int cellH = State().board.CellH;
  const int pageHeight = Child<QWidget>("picinner")->height();
  const double pageFont = Child<qv::BoardCanvas>("picinner")->Surface().FontSize();
  const int pageMargin = clues.width() - Child<QWidget>("picinner")->width();
  const int panelMargin = Client().width() - panel.right();
  ASSERT_TRUE(WholeBoardInView());

  Grow(500, 400);
  // The viewport as much wider as it is taller, the clue panel the rest.
  EXPECT_EQ(At("Picture5").size(), viewport.size() + QSize(400, 400));
  EXPECT_EQ(At("Frame1").size(), panel.size() + QSize(100, 400));
  EXPECT_EQ(At("picouter").size(), clues.size() + QSize(100, 400));
  EXPECT_EQ(Client().width() - At("Frame1").right(), panelMargin);
  // The buttons along the edges.
  EXPECT_EQ(At("cmdload"), load);
  EXPECT_EQ(At("cmdcreate"), create.translated(400, 0));
  EXPECT_EQ(At("cmdundo"), undo.translated(400, 400));
  EXPECT_EQ(At("cmdshowsol"), solution.translated(0, 400));
  // The solution lists cover the larger clue viewport.
  EXPECT_EQ(At("List2a").united(At("List2b")), At("picouter"));
  // The hidden buttons stay beyond the edge.
  for (const char* name : {"Command1", "Command2", "Command3"})
    EXPECT_FALSE(window->centralWidget()->rect().intersects(At(name))) << name;

  // The board fills the larger viewport, its letters in a larger font.
  EXPECT_TRUE(WholeBoardInView());
  EXPECT_GT(State().board.CellH, cellH * 3 / 2);
  EXPECT_GT(State().canvasFontSize, State().settings.FontSize);
  // The clues grow with their viewport as the board's letters do: the
  // page, laid out anew for its width, in a font as much larger as the
  // viewport is wider (the lesser of its growths), so that the page is
  // taller, its lines wrapped about as before.
  const double wider = static_cast<double>(At("picouter").width()) / clues.width();
  EXPECT_NEAR(Child<qv::BoardCanvas>("picinner")->Surface().FontSize(), pageFont * wider, 0.6);
  EXPECT_GT(Child<QWidget>("picinner")->height(), pageHeight * 5 / 4);
  EXPECT_EQ(At("picouter").width() - Child<QWidget>("picinner")->width(), pageMargin);

  // Back to the design size, all is as it was.
  Grow(-500, -400);
  EXPECT_EQ(At("Picture5"), viewport);
  EXPECT_EQ(At("cmdundo"), undo);
  EXPECT_EQ(State().board.CellH, cellH);
  EXPECT_DOUBLE_EQ(State().canvasFontSize, State().settings.FontSize);
  EXPECT_EQ(Child<QWidget>("picinner")->height(), pageHeight);
  EXPECT_DOUBLE_EQ(Child<qv::BoardCanvas>("picinner")->Surface().FontSize(), pageFont);
}

TEST_F(Form1WindowTest, InALargerViewportTheBoardStandsInItsMiddle) {
  WritePuzzles(2);
  Start();
  QWidget* canvas = Child<QWidget>("Picture1");
  // The margins round the board's outline in the viewport, in pixels:
  // left, right, top, bottom.
  auto margins = [&] {
    const qv::BoardGeometry& g = State().geometry;
    const QSize view = Child<QWidget>("Picture5")->size();
    const double t = Tpp();
    return std::array<double, 4>{canvas->x() + g.BoardLeft / t, view.width() - canvas->x() - g.BoardRight / t,
                                 canvas->y() + g.BoardTop / t, view.height() - canvas->y() - g.BoardBottom / t};
  };
  auto expectCentred = [&](const char* what) {
    const auto m = margins();
    EXPECT_NEAR(m[0], m[1], 1.5) << what;
    EXPECT_NEAR(m[2], m[3], 1.5) << what;
    EXPECT_GT(std::min({m[0], m[1], m[2], m[3]}), 0) << what;
  };
  for (QSize grow : {QSize(500, 400), QSize(150, 0), QSize(0, 250)}) {
    Grow(grow.width(), grow.height());
    expectCentred("grown");
  }
  // Back there after a drag, by zoom reset and by the next puzzle.
  MousePress(canvas, Qt::LeftButton, {}, QPoint(200, 200));
  SendMouse(canvas, QEvent::MouseMove, Qt::NoButton, {}, QPoint(150, 260));
  MouseRelease(canvas, Qt::LeftButton, {}, QPoint(150, 260));
  Click("cmdzoom2");
  expectCentred("zoom reset after a drag");
  Click("cmdzoom0");
  Click("cmdarrow2");
  expectCentred("the next puzzle");
}

TEST_F(Form1WindowTest, ZoomWorksInTheLargerViewportAndAChosenZoomIsKept) {
  WritePuzzles(2);
  Start();
  Grow(300, 300);
  qv::BoardModel& b = State().board;
  const int baseW = b.BaseCellW, baseH = b.BaseCellH;
  const double baseFont = State().canvasFontSize;
  ASSERT_EQ(b.CellW, baseW);
  Click("cmdzoom1");
  EXPECT_EQ(b.CellW, qv::RoundHalfEven(baseW * 1.1));
  EXPECT_EQ(b.CellH, qv::RoundHalfEven(baseH * 1.1));
  EXPECT_DOUBLE_EQ(State().canvasFontSize, baseFont + 1.5);
  // A zoom the player chose survives a resize; reset then fits the new size.
  const int zoomedW = b.CellW;
  Grow(100, 100);
  EXPECT_EQ(b.CellW, zoomedW);
  EXPECT_GT(b.BaseCellW, baseW);
  Click("cmdzoom2");
  EXPECT_EQ(b.CellW, b.BaseCellW);
  EXPECT_TRUE(WholeBoardInView());
  Click("cmdzoom0");
  EXPECT_EQ(b.CellH, qv::RoundHalfEven(b.BaseCellH * 0.9));
}

TEST_F(Form1WindowTest, TheSmallestWindowStillShowsEveryControl) {
  WritePuzzles(1);
  Start();
  ResizeWindow(QSize(100, 100));
  const qv::MainDesign design(Tpp(), Tpp());
  EXPECT_EQ(Client(), design.MinimumClient());
  const QRect area = window->centralWidget()->rect();
  for (const char* name : {"cmdload", "Label4", "Label1", "cmdarrow0", "cmdarrow1", "cmdarrow2", "Label3",
                           "cmdcreate", "Picture5", "Frame1", "cmdshowsol", "cmdloaddict", "Label2", "Statx",
                           "cmdverify", "cmdzoom2", "cmdzoom1", "cmdzoom0", "cmdundo"})
    EXPECT_TRUE(area.contains(At(name))) << name;
  EXPECT_TRUE(WholeBoardInView());
  // The buttons still work there.
  Click("cmdzoom1");
  EXPECT_GT(State().board.CellW, State().board.BaseCellW);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainLayout.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
// Width of the grade label and its distance from the viewport's edges, in twips.
constexpr int kGradeW = 1050;
constexpr int kGradeGap = 60;
}  // namespace


namespace {

// Design of the window's client area, in twips, and the smallest it may
// become on a small screen.
constexpr int kClientWidth = 10230;
constexpr int kClientHeight = 7250;
constexpr int kMinClientWidth = 6600;
constexpr int kMinClientHeight = 4800;
constexpr int kButtonW = 315;
constexpr int kButtonH = 330;
constexpr int kTopRow = 30;
constexpr int kBottomRow = 6840;
// A narrower client area takes this share of the lost width from the
// board viewport, the rest from the clue panel (their design widths).
constexpr double kBoardShareOfLoss = 6400.0 / (6400.0 + 3675.0);

QRect Moved(QRect r, int dx, int dy) { return r.translated(dx, dy); }
QRect Widened(QRect r, int dw, int dh) { return r.adjusted(0, 0, dw, dh); }

}  // namespace

MainDesign::MainDesign(double twipsPerPixelX, double twipsPerPixelY)
    : tx_(twipsPerPixelX), ty_(twipsPerPixelY) {
  design_ = Pixels(0, 0, kClientWidth, kClientHeight).size();
  minimum_ = Pixels(0, 0, kMinClientWidth, kMinClientHeight).size();
}

QRect MainDesign::Pixels(int left, int top, int width, int height) const {
  return QRect(static_cast<int>(std::lround(left / tx_)), static_cast<int>(std::lround(top / ty_)),
               static_cast<int>(std::lround(width / tx_)), static_cast<int>(std::lround(height / ty_)));
}

MainLayout MainDesign::At(QSize client) const {
  client = client.expandedTo(minimum_);
  const int dx = client.width() - design_.width();
  const int dy = client.height() - design_.height();
  // The viewport's extra width: up to its extra height, so that it stays
  // about square; a narrower area shrinks viewport and panel alike.
  const int board = dx >= 0 ? std::min(dx, std::max(dy, 0))
                            : static_cast<int>(std::lround(dx * kBoardShareOfLoss));
  const int panel = dx - board;
  // Room the labels between the button groups gain, or lose half each.
  const int fileName = board >= 0 ? board : board / 2;
  const int position = board - fileName;
  const int dictionary = board >= 0 ? 0 : board / 2;
  const int status = board - dictionary;

  MainLayout l;
  auto button = [&](int left, int top) { return Pixels(left, top, kButtonW, kButtonH); };
  l.cmdload = button(30, kTopRow);
  l.Label4 = Widened(Pixels(360, kTopRow, 2080, 330), fileName, 0);
  l.Label1 = Widened(Moved(Pixels(2410, kTopRow, 2270, 330), fileName, 0), position, 0);
  const int arrows[] = {4710, 5025, 5340};
  for (int i = 0; i < 3; ++i) l.cmdarrow[i] = Moved(button(arrows[i], kTopRow), board, 0);
  l.Label3 = Moved(Pixels(5670, kTopRow, 450, 330), board, 0);
  l.cmdcreate = Moved(button(6135, kTopRow), board, 0);

  l.Picture5 = Widened(Pixels(30, 390, 6400, 6400), board, dy);
  // The puzzle's grade in the board viewport's top right corner, which the
  // boards leave free at their own size (the top row has no room to spare).
  const QRect grade = Pixels(0, 0, kGradeW, 300);
  const int gap = Pixels(0, 0, kGradeGap, kGradeGap).width();
  l.LabelGrade = QRect(l.Picture5.right() + 1 - gap - grade.width(), l.Picture5.top() + gap,
                       grade.width(), grade.height());
  l.Frame1 = Widened(Moved(Pixels(6510, 60, 3675, 7095), board, 0), panel, dy);
  l.picouter = Widened(Pixels(90, 270, 3465, 6750), panel, dy);

  l.cmdshowsol = Moved(button(30, kBottomRow), 0, dy);
  l.cmdloaddict = Moved(button(345, kBottomRow), 0, dy);
  l.Label2 = Widened(Moved(Pixels(690, kBottomRow, 1545, 330), 0, dy), dictionary, 0);
  l.Statx = Widened(Moved(Pixels(2205, kBottomRow, 2640, 330), dictionary, dy), status, 0);
  l.cmdverify = Moved(button(4875, kBottomRow), board, dy);
  const int zooms[] = {5820, 5505, 5190};  // zoom out, zoom in, reset
  for (int i = 0; i < 3; ++i) l.cmdzoom[i] = Moved(button(zooms[i], kBottomRow), board, dy);
  l.cmdundo = Moved(button(6135, kBottomRow), board, dy);
  return l;
}

QRect MainDesign::CluePage(QSize viewport) const {
  const QSize grown = viewport - Pixels(90, 270, 3465, 6750).size();
  return Widened(Pixels(30, 30, 3345, 6630), grown.width(), grown.height());
}

QSize StartClientSize(QSize design, QSize minimum, QSize room) {
  return design.boundedTo(room).expandedTo(minimum);
}

}  // namespace qv

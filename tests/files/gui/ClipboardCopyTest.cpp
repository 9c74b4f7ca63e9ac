// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard copy in the process: the picture's size in pixels from the
// on-screen cell size, and a white picture with dark drawing.
#include "files/gui/ClipboardCopy.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <cmath>

#include "board/BoardFixture.h"
#include "files/ClipboardPicture.h"

namespace {

// Twips per pixel: 1440 twips to the inch at 96 pixels to the inch. A cell of 225 by 375 twips is
// thus 15 by 25 pixels.
constexpr double kTpp = 15;

// The limit of 96 on the 0 to 255 grey scale leaves out mid-grey and lighter pixels, so pale lines
// and soft edges do not count as ink.
int DarkPixels(const QImage& image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 96) ++dark;
  return dark;
}

TEST(ClipboardCopy, ClipboardTakesThePictureAtItsSize) {
  struct Case {
    int size, cellW, cellH;
  };
  for (const Case c : {Case{22, 225, 375}, Case{7, 450, 750}, Case{10, 90, 150}}) {
    qvtest::LaidOutBoard b(c.size, c.cellW, c.cellH);
    b.FillSolution();
    qv::PainterSurface Picture2(kTpp, kTpp, 1.0);
    qv::DrawPicture2(Picture2, b.board, qv::PrintContext{}, true);
    // The picture must be drawn before it is saved. A failed save ends the test here, as the
    // clipboard could still hold the picture of the previous case.
    ASSERT_TRUE(qv::SavePic(Picture2));
    const QImage copied = QGuiApplication::clipboard()->image();
    const qv::TwipsSize twips = qv::ClipboardPictureSize(b.board);
    EXPECT_EQ(copied.width(), std::lround(twips.width / kTpp)) << c.size;
    EXPECT_EQ(copied.height(), std::lround(twips.height / kTpp)) << c.size;
    // The bottom left corner pixel stands for the background, and the count of dark pixels below
    // rules out a blank picture.
    EXPECT_EQ(copied.pixelColor(0, copied.height() - 1), QColor(Qt::white));
    EXPECT_GT(DarkPixels(copied), 100) << c.size;
  }
}

// The last argument chooses between puzzle (false) and solution (true). Both pictures must have
// the same size for their dark pixels to be comparable, and the margin of 200 asks for clearly
// more letters, not a few stray pixels.
TEST(ClipboardCopy, SolutionHasMoreInkThanThePuzzle) {
  qvtest::LaidOutBoard b(17);
  b.FillSolution();
  qv::PainterSurface puzzle(kTpp, kTpp, 1.0), solution(kTpp, kTpp, 1.0);
  qv::DrawPicture2(puzzle, b.board, qv::PrintContext{}, false);
  qv::DrawPicture2(solution, b.board, qv::PrintContext{}, true);
  EXPECT_EQ(puzzle.Image().size(), solution.Image().size());
  EXPECT_GT(DarkPixels(solution.Image()), DarkPixels(puzzle.Image()) + 200);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The clue page drawn in a real font at the smallest and the largest font
// size: every clue drawn, however long the page, every clue's number in its
// own column, clear of its text, and a highlight band within its clue, off
// the headings.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "files/ClueLayout.h"
#include "files/gui/CluePage.h"
#include "platform/gui/PainterSurface.h"

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr double kPageWidth = 3345;  // the page at the window's design size
constexpr qv::Colour kPage = qv::Rgb(236, 233, 216);
constexpr qv::Colour kInk = qv::Rgb(2, 2, 2);
constexpr qv::Colour kBand = qv::Rgb(160, 160, 200);
constexpr int kSmallest = 8, kLargest = 32;  // the options window's font sizes

qv::BoardModel Board22() {
  qv::BoardModel board;
  board.WordCount = 44;
  for (int i = 1; i <= 44; ++i)
    board.ClueText[i] = i % 3 == 0 ? "(past) burn to charcoal"
                                   : "a word that is clued with a rather long sentence that wraps";
  return board;
}

struct Page {
  qv::PainterSurface surface{kTwipsPerPixel, kTwipsPerPixel};
  std::vector<qv::ClueSpan> spans;
  double height = 0;
};

// The page as the main window draws it, with the clues of `board`.
void Draw(Page& page, const qv::BoardModel& board, int fontSize, const qv::ClueMarks* marks = nullptr) {
  page.height = qv::DrawCluePage(page.surface, board, kPageWidth, "Arial", fontSize, kPage, kInk, marks,
                                 &page.spans);
}

bool IsInk(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return c.lightness() < 128;
}

int Px(double twips) { return static_cast<int>(twips / kTwipsPerPixel); }

TEST(CluePageColumns, NumbersAndTextInTheirOwnColumnsAtTheSmallestAndLargestSize) {
  const qv::BoardModel board = Board22();
  qv::BoardModel labelsOnly = board;
  for (int i = 1; i <= 44; ++i) labelsOnly.ClueText[i] = "";
  for (int size : {kSmallest, kLargest}) {
    Page full, labels;
    Draw(full, board, size);
    Draw(labels, labelsOnly, size);
    ASSERT_EQ(full.spans.size(), 44u);
    // At the largest size the clues run past the first drawing's height,
    // and the last of them is drawn all the same (checked below).
    if (size == kLargest) {
      EXPECT_GT(full.height, qv::kClueDrawingHeight);
    }
    const QImage& a = full.surface.Image();
    const QImage& b = labels.surface.Image();
    // The label's first line: where the number stands, beside the clue's
    // first line of text.
    const double line = full.surface.TextHeight("X");
    for (size_t i = 0; i < full.spans.size(); ++i) {
      const qv::ClueSpan& s = full.spans[i];
      const qv::ClueSpan& l = labels.spans[i];
      int labelRight = -1, textLeft = a.width();
      for (int y = Px(l.top); y < Px(l.top + line) && y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
          if (IsInk(b, x, y)) labelRight = std::max(labelRight, x);
      for (int y = Px(s.top); y < Px(s.top + line) && y < a.height(); ++y)
        for (int x = labelRight + 1; x < a.width(); ++x)
          if (IsInk(a, x, y)) textLeft = std::min(textLeft, x);
      ASSERT_GE(labelRight, 0) << "size " << size << " clue " << i << ": no number";
      ASSERT_LT(textLeft, a.width()) << "size " << size << " clue " << i << ": no text";
      // A clear column between them: at least a blank's width.
      EXPECT_GE(textLeft - labelRight, 2) << "size " << size << " clue " << i;
    }
  }
  // The indent grows with the font only where it must.
  Page small, large;
  Draw(small, board, kSmallest);
  Draw(large, board, kLargest);
  EXPECT_EQ(qv::ClueTextIndent(small.surface, 22), qv::kClueTextX);
  EXPECT_GT(qv::ClueTextIndent(large.surface, 22), qv::kClueTextX);
}

TEST(CluePageColumns, HighlightBandStaysInsideItsClueOffTheHeadings) {
  const qv::BoardModel board = Board22();
  for (int size : {kSmallest, 10, kLargest}) {
    // Hexagon 1: the first clue under each heading.
    const qv::ClueMarks marks{{2, 1}, kBand, kInk, kInk};
    Page page;
    Draw(page, board, size, &marks);
    const QImage& image = page.surface.Image();
    const qv::ClueSpan inside = qv::SpanOfWord(page.spans, 2);
    const qv::ClueSpan outside = qv::SpanOfWord(page.spans, 1);
    const QColor band(qv::RedOf(kBand), qv::GreenOf(kBand), qv::BlueOf(kBand));
    const int x = image.width() - 2;  // the band's right end, clear of any text
    for (const qv::ClueSpan& s : {inside, outside}) {
      // Banded from the clue's own top down to its bottom...
      for (int y = Px(s.top) + 1; y < Px(s.bottom); ++y)
        EXPECT_EQ(image.pixelColor(x, y), band) << "size " << size << " y " << y;
      // ... and not above it, where its heading stands.
      EXPECT_NE(image.pixelColor(x, Px(s.top) - 1), band) << "size " << size;
      // The heading's line is untouched by the band everywhere.
      const double line = page.surface.TextHeight("X");
      for (int y = Px(s.top - line); y < Px(s.top); ++y)
        for (int hx = 0; hx < image.width(); ++hx)
          ASSERT_NE(image.pixelColor(hx, y), band) << "size " << size << " heading pixel " << hx << "," << y;
    }
    // The next clue's band starts half a gap above it as before.
    const qv::ClueMarks second{{4, 3}, kBand, kInk, kInk};
    Draw(page, board, size, &second);
    const qv::ClueSpan next = qv::SpanOfWord(page.spans, 4);
    EXPECT_EQ(page.surface.Image().pixelColor(x, Px(next.top - qv::kClueGap / 4)), band) << "size " << size;
  }
}

}  // namespace

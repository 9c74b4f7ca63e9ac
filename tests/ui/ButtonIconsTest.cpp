// SPDX-License-Identifier: GPL-3.0-or-later
// The drawn pictures of the box buttons and of the message box.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "ui/ButtonIcons.h"
#include "ui/MsgIcons.h"

namespace {

// A pixel counts as ink only with an alpha above 128, so the faint pixels of a smoothed edge are
// left out. In a picture of 18 x 18 pixels, 81 such pixels give 81 / 324 = 0.25.
double InkShare(const QImage& img) {
  int ink = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(img.pixel(x, y)) > 128) ++ink;
  return double(ink) / (img.width() * img.height());
}

// Rows inked in the first and the last inked column.
std::pair<int, int> EndColumnHeights(const QImage& img) {
  auto height = [&](int x) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      if (qAlpha(img.pixel(x, y)) > 128) ++n;
    return n;
  };
  // The empty columns at both sides are skipped first, so the margin around an arrow is not taken
  // for its tip.
  int first = 0, last = img.width() - 1;
  while (first < img.width() && height(first) == 0) ++first;
  while (last > 0 && height(last) == 0) --last;
  return {height(first), height(last)};
}

void ExpectWellFormed(const QPixmap& pm, int size, qreal dpr, const std::string& what) {
  // The picture is measured in device pixels: size 16 at a ratio of 1.5 must be 24 pixels wide,
  // size 24 must be 36.
  const int device = qRound(size * dpr);
  EXPECT_EQ(pm.size(), QSize(device, device)) << what;
  EXPECT_DOUBLE_EQ(pm.devicePixelRatio(), dpr) << what;
  const QImage img = pm.toImage();
  for (QPoint corner : {QPoint(0, 0), QPoint(device - 1, 0), QPoint(0, device - 1)})
    EXPECT_EQ(qAlpha(img.pixel(corner)), 0) << what << ": transparent ground";
  const double share = InkShare(img);
  // A blank picture has the share 0 and a filled square the share 1, and both must fail. Of the
  // 256 pixels at 16 x 16, 21 to 217 may be inked.
  EXPECT_GT(share, 0.08) << what;
  EXPECT_LT(share, 0.85) << what;
}

TEST(ButtonIcons, EveryGlyphIsASquareOnATransparentGroundAtEveryScale) {
  for (qreal dpr : {1.0, 1.5, 2.0}) {
    for (int size : {16, 24}) {
      for (qv::ButtonGlyph g : qv::kAllButtonGlyphs) {
        ExpectWellFormed(qv::ButtonIcon(g, size, dpr), size, dpr,
                         "glyph " + std::to_string(int(g)) + " size " + std::to_string(size));
      }
    }
  }
}

TEST(ButtonIcons, AllGlyphsDiffer) {
  std::vector<QImage> images;
  // Size and ratio are the same for all glyphs, so two images can differ only in what is drawn.
  for (qv::ButtonGlyph g : qv::kAllButtonGlyphs) images.push_back(qv::ButtonIcon(g, 18, 1).toImage());
  for (std::size_t i = 0; i < images.size(); ++i)
    for (std::size_t j = i + 1; j < images.size(); ++j)
      EXPECT_NE(images[i], images[j]) << i << " and " << j;
}

TEST(ButtonIcons, ArrowsPointTheirWay) {
  // The tip is a narrow column, the tail end of the shaft a broad one.
  const auto [prevFirst, prevLast] =
      EndColumnHeights(qv::ButtonIcon(qv::ButtonGlyph::Previous, 24, 1).toImage());
  // The factor 2 asks for a clear difference: a tip of 3 rows needs a tail of at least 7.
  EXPECT_LT(prevFirst * 2, prevLast) << "previous points left";
  const auto [nextFirst, nextLast] =
      EndColumnHeights(qv::ButtonIcon(qv::ButtonGlyph::Next, 24, 1).toImage());
  EXPECT_LT(nextLast * 2, nextFirst) << "next points right";
}

TEST(ButtonIcons, HigherRatioGivesMoreDetailNotABlurredCopy) {
  const QImage one = qv::ButtonIcon(qv::ButtonGlyph::Verify, 16, 1).toImage();
  const QImage two = qv::ButtonIcon(qv::ButtonGlyph::Verify, 16, 2).toImage();
  // The fast transformation repeats each pixel as a block of 2 x 2, which is how the small icon
  // would look if it were merely enlarged.
  const QImage scaled = one.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  EXPECT_NE(two, scaled);
}

TEST(MsgIcons, EveryImageIsDrawnAndAllDiffer) {
  std::vector<QImage> images;
  for (qv::MsgIcon icon : qv::kAllMsgIcons) {
    const QPixmap pm = qv::MsgIconPixmap(icon, 32, 1);
    ExpectWellFormed(pm, 32, 1, "icon " + std::to_string(int(icon)));
    images.push_back(pm.toImage());
  }
  for (std::size_t i = 0; i < images.size(); ++i)
    for (std::size_t j = i + 1; j < images.size(); ++j)
      EXPECT_NE(images[i], images[j]) << i << " and " << j;
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Form4.h"

#include "platform/gui/ScreenUnits.h"
#include "ui/WebBrowser.h"

namespace qv {

namespace {

// Twips.
constexpr int kBrowserLeft = 60;
constexpr int kBrowserTop = 60;
// Covers the left and right margins together: 60 twips on the left leave 60 on the right.
constexpr int kWidthReserve = 120;
constexpr int kHeightReserve = 180;
constexpr int kStartWidth = 11400;
constexpr int kStartHeight = 9600;

}  // namespace

Form4::Form4(const QString& productName, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMaximizeButtonHint) {
  setObjectName("Form4");
  setWindowTitle(productName + " Help");
  setModal(true);
  browser_ = new WebBrowser(this);
  browser_->setObjectName("WebBrowser1");
  browser_->move(TwipsToPixelsX(this, kBrowserLeft), TwipsToPixelsY(this, kBrowserTop));
  // resizeEvent uses browser_, so the viewer is created and placed first.
  resize(TwipsToPixelsX(this, kStartWidth), TwipsToPixelsY(this, kStartHeight));
}

void Form4::resizeEvent(QResizeEvent* event) {
  const int w = width() - TwipsToPixelsX(this, kWidthReserve);
  // At 15 twips per pixel a height of 640 gives 640 - 12 - 4 = 624, leaving 12 pixels below the
  // viewer.
  const int h = height() - TwipsToPixelsY(this, kHeightReserve) - browser_->y();
  // Keeps the size at least 1 by 1 in a tiny window.
  browser_->resize(qMax(1, w), qMax(1, h));
  QDialog::resizeEvent(event);
}

}  // namespace qv

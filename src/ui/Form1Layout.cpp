// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's size: every control placed for the client area, the
// board and the clue page refitted when their viewports change, and a
// start within the screen.
#include <algorithm>

#include <QGroupBox>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

#include "platform/gui/ScreenUnits.h"
#include "ui/BoardCanvas.h"
#include "platform/gui/controls/BoxControl.h"
#include "ui/FitLabel.h"
#include "ui/Form1.h"
#include "ui/MainLayout.h"

namespace qv {

namespace {
// After the first show the window manager may take a moment to put its
// frame round the window; its size is checked again this much later, in ms.
constexpr int kFrameSettleDelay = 300;
}  // namespace

void Form1::LayoutClient() {
  const MainDesign design(ScreenTwipsPerPixelX(), ScreenTwipsPerPixelY());
  const MainLayout l = design.At(centralWidget()->size());
  cmdload->setGeometry(l.cmdload);
  Label4->setGeometry(l.Label4);
  Label1->setGeometry(l.Label1);
  LabelGrade->setGeometry(l.LabelGrade);
  for (int i = 0; i < 3; ++i) cmdarrow[i]->setGeometry(l.cmdarrow[i]);
  Label3->setGeometry(l.Label3);
  cmdcreate->setGeometry(l.cmdcreate);

  const QSize viewport = Picture5->size();
  Picture5->setGeometry(l.Picture5);
  Frame1->setGeometry(l.Frame1);
  const QSize clueViewport = picouter->size();
  picouter->setGeometry(l.picouter);
  PlaceSolutionLists();

  cmdshowsol->setGeometry(l.cmdshowsol);
  cmdloaddict->setGeometry(l.cmdloaddict);
  Label2->setGeometry(l.Label2);
  Statx->setGeometry(l.Statx);
  cmdverify->setGeometry(l.cmdverify);
  for (int i = 0; i < 3; ++i) cmdzoom[i]->setGeometry(l.cmdzoom[i]);
  cmdundo->setGeometry(l.cmdundo);
  PlaceHiddenButtons();

  if (Picture5->size() != viewport) ViewportResized();
  if (picouter->size() != clueViewport) {
    // A wider or narrower page wraps its clues anew, as does one whose font
    // grows or shrinks with the viewport; else a taller viewport only shows
    // more of the page.
    const int width = design.CluePage(picouter->size()).width();
    if (width != picinner->width() || CluePageFontSize() != cluePageFont_) {
      picinner->resize(width, picinner->height());
      if (cluePageShown_) LayOutCluePage(picinner->y(), true);
    } else if (cluePageShown_) {
      picinner->move(picinner->x(), ClueWheelTop(picinner->y(), picinner->height(), picouter->height(), 0));
    }
  }
}

void Form1::PlaceSolutionLists() {
  // The solution lists lie over the clue viewport, half its width each.
  const QRect outer = picouter->geometry();
  List2a->setGeometry(outer.left(), outer.top(), outer.width() / 2, outer.height());
  List2b->setGeometry(outer.left() + outer.width() / 2, outer.top(), outer.width() - outer.width() / 2,
                      outer.height());
}

void Form1::FitToScreen() {
  const QScreen* s = screen();
  if (!s) return;
  // The room on the screen for the client area: the available area less
  // the window's frame (known once it is shown) and the menu bar.
  const QRect available = s->availableGeometry();
  const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize(0, 0);
  const int menu = menuBar()->sizeHint().height();
  const QSize room = available.size() - frame - QSize(0, menu);
  const MainDesign design(ScreenTwipsPerPixelX(), ScreenTwipsPerPixelY());
  const QSize now = isVisible() ? centralWidget()->size() : design.DesignClient();
  const QSize client = StartClientSize(now, design.MinimumClient(), room);
  startClient_ = client;
  if (client != now || !isVisible()) resize(client + QSize(0, menu));
  if (isVisible() && !available.contains(frameGeometry())) {
    // Moved so that its top-left corner, title bar and all, is on the screen.
    const QPoint corner(std::max(available.left(), std::min(frameGeometry().left(),
                                                            available.right() - frameGeometry().width())),
                        std::max(available.top(), std::min(frameGeometry().top(),
                                                           available.bottom() - frameGeometry().height())));
    move(corner);
  }
}

void Form1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (!firstShow_ || event->spontaneous()) return;
  firstShow_ = false;
  // The menu bar's height is known now: the client area gets the size it
  // was meant to have.
  const QSize delta = startClient_ - centralWidget()->size();
  if (!delta.isNull()) resize(size() + delta);
  pendingScreenFits_ = 2;
  for (int delay : {0, kFrameSettleDelay}) {
    QTimer::singleShot(delay, this, [this] {
      FitToScreen();
      --pendingScreenFits_;
    });
  }
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Form1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

#include "creation/Difficulty.h"
#include "platform/DisplayText.h"
#include "settings/gui/Form2.h"
#include "ui/BoardCanvas.h"
#include "platform/gui/controls/BoxControl.h"
#include "ui/FNDialog.h"
#include "ui/Form1Printing.h"
#include "ui/FitLabel.h"
#include "ui/MsgForm.h"

namespace qv {

Form1::Form1(const std::string& appFolder, QWidget* parent)
    : QMainWindow(parent), msgForm_(std::make_unique<MsgForm>(this)) {
  state_.AppFolder = appFolder;
  LoadEvent();
}

Form1::~Form1() = default;

bool Form1::Busy() const { return !cmdcreate->isEnabled(); }

int Form1::MsgboxA(const std::string& message, const std::string& style) {
  // A message may name a file: its name reads as the system encodes it.
  int answer = msgForm_->MsgboxA(DisplayText(message), QString::fromLatin1(style.c_str()));
  eventYield_.Now();
  return answer;
}

void Form1::SetStatus(const std::string& text) { Statx->SetFullText(DisplayText(text)); }

void Form1::Status(const std::string& text) { SetStatus(text); }

void Form1::Yield() { eventYield_(); }

void Form1::SetBusy(bool busy) {
  cmdcreate->SetEnabled(!busy);
  // Commands that would change or read a half-made board wait until the
  // creation has finished.
  for (QAction* a : {mnusave, mnureset, mnushuffle, mnusaveopts}) a->setEnabled(!busy);
  // While busy, Escape anywhere in the program asks the operation to stop.
  if (busy) {
    cancelRequested_ = false;
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
    busyNotice_.clear();
  }
}

void Form1::closeEvent(QCloseEvent* event) {
  if (Busy()) {
    // A long operation is running inside a handler; ask it to stop and
    // close once it has.
    cancelRequested_ = true;
    closePending_ = true;
    event->ignore();
    return;
  }
  // Closing by the close box does not save the configuration, but the
  // letters on the board are kept, as on leaving any puzzle.
  closing_ = true;
  KeepProgress();
  QApplication::closeAllWindows();
  event->accept();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) {
    LayoutClient();
    return false;
  }
  if (watched == picouter && event->type() == QEvent::Wheel) {
    ScrollCluePage(*static_cast<QWheelEvent*>(event));
    return true;
  }
  if (event->type() == QEvent::KeyPress && Busy()) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
      cancelRequested_ = true;
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Feedback of a long operation that shows its progress in a window's
// caption: the latest status text, set at the yield points, which also let
// the window's events run. Stops when the cancel flag it watches is raised.
//
// Every caption goes to the window manager, which redraws the title bar
// (and tells the task bar) each time: the caption changes at most every
// kCaptionInterval, and Finish shows the last text whatever the interval.

#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <string>

#include "platform/DisplayText.h"
#include "platform/EventYield.h"
#include "platform/Feedback.h"

namespace qv {

class CaptionFeedback : public Feedback {
 public:
  static constexpr qint64 kCaptionInterval = 100;  // ms

  CaptionFeedback(QWidget* window, EventYield& yield, const bool& cancel)
      : window_(window), yield_(yield), cancel_(cancel) {}
  bool CancelRequested() override { return cancel_; }
  void Status(const std::string& text) override { caption_ = text; }
  void Yield() override {
    if (!shown_.isValid() || shown_.elapsed() >= kCaptionInterval) Show();
    yield_();
  }
  // At the end of the operation: the last text in the caption, and the
  // window's events once more.
  void Finish() {
    Show();
    yield_.Now();
  }

 private:
  void Show() {
    if (caption_.empty() || caption_ == captionShown_) return;
    window_->setWindowTitle(DisplayText(caption_));
    captionShown_ = caption_;
    shown_.start();
  }

  QWidget* window_;
  EventYield& yield_;
  const bool& cancel_;
  std::string caption_;
  std::string captionShown_;
  QElapsedTimer shown_;  // since the caption last changed
};

}  // namespace qv

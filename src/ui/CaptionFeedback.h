// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Feedback of a long operation that shows its progress in a window's
// caption: the latest status text, set at the yield points, which also let
// the window's events run. Stops when the cancel flag it watches is raised.

#include <QString>
#include <QWidget>
#include <string>

#include "platform/EventYield.h"
#include "platform/Feedback.h"

namespace qv {

class CaptionFeedback : public Feedback {
 public:
  CaptionFeedback(QWidget* window, EventYield& yield, const bool& cancel)
      : window_(window), yield_(yield), cancel_(cancel) {}
  bool CancelRequested() override { return cancel_; }
  void Status(const std::string& text) override { caption_ = text; }
  void Yield() override {
    if (!caption_.empty()) window_->setWindowTitle(QString::fromLatin1(caption_.c_str()));
    yield_();
  }

 private:
  QWidget* window_;
  EventYield& yield_;
  const bool& cancel_;
  std::string caption_;
};

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: the program's help page in an HTML viewer that fills the
// window, less a small margin.

#include <QDialog>

namespace qv {

class WebBrowser;

class Form4 : public QDialog {
  Q_OBJECT

 public:
  // productName + " Help" is the caption.
  Form4(const QString& productName, QWidget* parent = nullptr);

  WebBrowser* WebBrowser1() const { return browser_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  WebBrowser* browser_ = nullptr;
};

}  // namespace qv

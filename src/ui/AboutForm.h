// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about window: the program's name and date, what it is, the terms of
// use and where its clue texts come from, a picture of a small board, the
// version and an OK button. It closes on releasing the mouse on OK, on a
// mouse press on the text, and on Esc, which goes no further.

#include <QDialog>
#include <QStringList>

#include "platform/Colour.h"
#include "settings/ColourScheme.h"

class QLabel;
class QPlainTextEdit;

namespace qv {

class BoxControl;

class AboutForm : public QDialog {
  Q_OBJECT

 public:
  // Colours come from the scheme table (window colour, and the entry at
  // buttonIndex for the version label and the button) and textColour.
  AboutForm(const SchemeTable& colours, int buttonIndex, Colour textColour,
            QWidget* parent = nullptr);

  // The lines of the about text.
  static QStringList AboutLines();

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PaintFromScheme();

  const SchemeTable& colours_;
  int buttonIndex_;
  Colour textColour_;
  QPlainTextEdit* AboutText = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  BoxControl* aboutok = nullptr;
};

}  // namespace qv

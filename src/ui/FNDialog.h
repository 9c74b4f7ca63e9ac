// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small control that asks for a file name with the open or save dialog.
//
// The control itself is a "..." button filling its area; the main window
// does not use the button, only GetFileName. The dialog offers one filter,
// "<FileTypesName> (<patterns>)", opens in DefaultDir, and carries the
// title. On the offscreen and minimal platforms (headless runs) the dialog
// is the toolkit's own widget dialog; elsewhere the desktop's dialog.

#include <QPixmap>
#include <QString>
#include <QWidget>

#include "platform/Colour.h"


namespace qv {

class BoxControl;

class FNDialog : public QWidget {
  Q_OBJECT

 public:
  explicit FNDialog(QWidget* parent = nullptr);

  // Pattern list separated by ";", for example "*.txt;*.dic".
  QString FileTypes() const { return fileTypes_; }
  void SetFileTypes(const QString& types) { fileTypes_ = types; }
  QString Title() const { return title_; }
  void SetTitle(const QString& title) { title_ = title; }
  // Display name of the filter, for example "Dictionary Files".
  QString FileTypesName() const { return fileTypesName_; }
  void SetFileTypesName(const QString& name) { fileTypesName_ = name; }
  // The folder the dialog opens in; the current directory when the
  // control was made.
  QString DefaultDir() const { return defaultDir_; }
  void SetDefaultDir(const QString& dir) { defaultDir_ = dir; }
  // A file name the dialog proposes; empty for none.
  QString DefaultFileName() const { return defaultFileName_; }
  void SetDefaultFileName(const QString& name) { defaultFileName_ = name; }

  // The inner button's caption ("..."), picture and look.
  QString Caption() const;
  void SetCaption(const QString& caption);
  QPixmap Picture() const;
  void SetPicture(const QPixmap& picture);
  Colour BackColor() const;
  void SetBackColor(Colour c);
  Colour ForeColor() const;
  void SetForeColor(Colour c);
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled) { setEnabled(enabled); }

  // "SAVE" in any letter case shows the save dialog, anything else the open
  // dialog (which accepts only an existing file). Returns the full path
  // chosen with surrounding blanks removed, or "" when cancelled. The
  // process's current directory is the same afterwards as before.
  QString GetFileName(const QString& mode);

  // The filter entry the dialog offers.
  QString FilterText() const;

  QSize sizeHint() const override;

 signals:
  // Raised from the inner button; nothing needs them.
  void Click();
  void MouseDown(int Button, int Shift, int X, int Y);
  void MouseMove(int Button, int Shift, int X, int Y);
  void MouseUp(int Button, int Shift, int X, int Y);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  BoxControl* button_ = nullptr;
  QString fileTypes_;
  QString title_;
  QString fileTypesName_;
  QString defaultDir_;
  QString defaultFileName_;
};

}  // namespace qv

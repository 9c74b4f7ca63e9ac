// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Print Puzzles": the window that asks whether to print the current puzzle
// or a range of the puzzle file, and lets the player pick another printer.
//
// The window reports through its tag: the caller sets "X" before showing
// it, "Print" sets "Y", "Cancel" (or Escape) and the close box set "".
// An accepted range is kept in Text1's tag as digits (RangeTag: ten for
// numbers up to 99,999). The range field takes input while "Range" is
// chosen, and looks it; a click on it chooses "Range". A refused range is
// explained (what is wrong, what the file allows); a range past the end of
// the file asks whether to print up to its last puzzle. While the printer
// writes a PDF file, Check1 says whether the file name is asked afresh at
// each print. The window is hidden after use and keeps its choices and the
// typed range; when it was closed by its close box, Unloaded() tells the
// caller to make a new one next time.

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qv {

class clsPrintDialog;

class PrntForm : public QDialog {
  Q_OBJECT

 public:
  // The program's message box: message and style string in, answer out.
  using MessageBox = std::function<int(const std::string& message, const std::string& style)>;

  PrntForm(clsPrintDialog& printDialog, MessageBox messageBox, QWidget* parent = nullptr);

  QString Tag() const { return tag_; }
  void SetTag(const QString& tag) { tag_ = tag; }
  // Text1's tag: the accepted range as ten digits.
  QString RangeTag() const { return rangeTag_; }
  bool CurrentPuzzleChosen() const;
  bool Unloaded() const { return unloaded_; }

  // The number of puzzles of the file, for the range check.
  void SetPuzCount(int count) { puzCount_ = count; }
  // Label1: the puzzle file, its full path also as the tool tip.
  void SetPuzFile(const std::string& path);
  // Label2: the printer's device name.
  void SetPrinterName(const std::string& name);
  void SetPrinterPicture(const QPixmap& picture);
  // Whether the printer writes a PDF file: Check1 is shown only then.
  void SetPrintsToFile(bool toFile);
  // Check1: ask for the PDF file's name at each print (the default).
  bool AskFileNameEachTime() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PrintClicked();
  void SelectPrinterClicked();
  void RangeChosen(bool chosen);

  clsPrintDialog& printDialog_;
  MessageBox messageBox_;
  QString tag_;
  QString rangeTag_;
  int puzCount_ = 0;
  bool unloaded_ = false;

  QGroupBox* Frame1 = nullptr;
  QRadioButton* Option1 = nullptr;
  QRadioButton* Option2 = nullptr;
  QLineEdit* Text1 = nullptr;
  QLabel* Label1 = nullptr;
  QGroupBox* frame2 = nullptr;
  QPushButton* Command3 = nullptr;
  QLabel* Label2 = nullptr;
  QCheckBox* Check1 = nullptr;
  QPushButton* Command1 = nullptr;
  QPushButton* Command2 = nullptr;
};

}  // namespace qv

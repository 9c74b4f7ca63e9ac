// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/gui/PrntForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "files/PrintRange.h"
#include "files/gui/clsPrintDialog.h"
#include "platform/gui/Printers.h"

namespace qv {

namespace {

// Builds the print window and turns its clicks into state that the caller reads once it closes.
// Choosing the range enables its field, and the event filter makes a click on the disabled field
// do the same. On printing, a chosen range is checked against the puzzle count, which the caller
// must have set by then, and is stored only when accepted. The printer button hands over to
// clsPrintDialog and shows the name that comes back.
constexpr int kRangeFieldChars = 12;
constexpr int kLabelMinWidth = 260;
// The answer that lets printing go on; it is also assumed when there is no message box to ask
// with.
constexpr int kYes = 6;

QLabel* PathLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::StyledPanel);
  label->setFrameShadow(QFrame::Sunken);
  label->setMinimumWidth(kLabelMinWidth);
  // A path or device name that happens to look like rich text is shown literally.
  label->setTextFormat(Qt::PlainText);
  return label;
}

}  // namespace

// Qt deletes the child widgets with their parents, so the raw pointers are never deleted here. The
// print dialog is held by reference and must outlive the window.
PrntForm::PrntForm(clsPrintDialog& printDialog, MessageBox messageBox, QWidget* parent)
    : QDialog(parent), printDialog_(printDialog), messageBox_(std::move(messageBox)) {
  setWindowTitle("Print Puzzles");
  setObjectName("PrntForm");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  Frame1 = new QGroupBox("Puzzles ", this);
  Frame1->setObjectName("Frame1");
  Option1 = new QRadioButton("Current Puzzle", Frame1);
  Option1->setObjectName("Option1");
  Option1->setChecked(true);
  Option2 = new QRadioButton("Range", Frame1);
  Option2->setObjectName("Option2");
  Text1 = new QLineEdit(Frame1);
  Text1->setObjectName("Text1");
  Text1->setToolTip("Enter range like 5-10");
  Text1->setMinimumWidth(Text1->fontMetrics().averageCharWidth() * kRangeFieldChars);
  // Matches Option1 being checked at the start; from then on RangeChosen keeps the field in step
  // with Option2.
  Text1->setEnabled(false);
  Text1->installEventFilter(this);
  connect(Option2, &QRadioButton::toggled, this, &PrntForm::RangeChosen);
  Label1 = PathLabel(Frame1, "Label1");
  auto* puzzles = new QGridLayout(Frame1);
  puzzles->addWidget(Option1, 0, 0, 1, 2);
  puzzles->addWidget(Option2, 1, 0);
  puzzles->addWidget(Text1, 1, 1);
  puzzles->addWidget(Label1, 2, 0, 1, 2);
  puzzles->setColumnStretch(1, 1);

  frame2 = new QGroupBox("Printers", this);
  frame2->setObjectName("frame2");
  Command3 = new QPushButton(frame2);
  Command3->setObjectName("Command3");
  Command3->setToolTip("Select a printer");
  // Keeps Enter on the Print button even while this one has the focus.
  Command3->setAutoDefault(false);
  Label2 = PathLabel(frame2, "Label2");
  Label2->setToolTip("Current printer");
  Check1 = new QCheckBox("Ask for the file name at each print", frame2);
  Check1->setObjectName("Check1");
  Check1->setToolTip("Clear it to print to the same file each time (an existing file is still asked about)");
  Check1->setChecked(true);
  // Hidden but checked, so AskFileNameEachTime() is true until the player clears the box.
  Check1->setVisible(false);
  auto* printers = new QGridLayout(frame2);
  printers->addWidget(Command3, 0, 0);
  printers->addWidget(Label2, 0, 1);
  printers->addWidget(Check1, 1, 0, 1, 2);
  printers->setColumnStretch(1, 1);
  // QPushButton reports a click when the mouse button is released on it.
  connect(Command3, &QPushButton::clicked, this, &PrntForm::SelectPrinterClicked);

  Command1 = new QPushButton("Print", this);
  Command1->setObjectName("Command1");
  Command1->setDefault(true);
  Command2 = new QPushButton("Cancel", this);
  Command2->setObjectName("Command2");
  Command2->setAutoDefault(false);
  connect(Command1, &QPushButton::clicked, this, &PrntForm::PrintClicked);
  connect(Command2, &QPushButton::clicked, this, &PrntForm::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addWidget(frame2);
  layout->addLayout(buttons);
  // The window follows its contents: it resizes when Check1 appears or a label changes, and the
  // player cannot drag it to another size.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool PrntForm::CurrentPuzzleChosen() const { return Option1->isChecked(); }

void PrntForm::SetPuzFile(const std::string& path) {
  const QString text = QString::fromStdString(path);
  Label1->setText(text);
  Label1->setToolTip(text);
}

void PrntForm::SetPrinterName(const std::string& name) {
  Label2->setText(QString::fromStdString(name));
}

void PrntForm::SetPrinterPicture(const QPixmap& picture) {
  Command3->setIcon(QIcon(picture));
  // The logical size, so a high-density picture keeps its intended size instead of being scaled to
  // the style's icon size.
  Command3->setIconSize(picture.deviceIndependentSize().toSize());
}

void PrntForm::SetPrintsToFile(bool toFile) { Check1->setVisible(toFile); }

bool PrntForm::AskFileNameEachTime() const { return Check1->isChecked(); }

void PrntForm::RangeChosen(bool chosen) {
  Text1->setEnabled(chosen);
  if (!chosen) return;
  // The keys go to the range once the radio button (chosen by an arrow key
  // too) has taken the focus itself.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // This runs from the event loop, by when the choice may have gone back to the current
        // puzzle; the focus is then left alone.
        if (!Option2->isChecked()) return;
        Text1->setFocus(Qt::OtherFocusReason);
        Text1->selectAll();
      },
      Qt::QueuedConnection);
}

bool PrntForm::eventFilter(QObject* watched, QEvent* event) {
  // A disabled field gets no clicks of its own: one on it chooses "Range".
  if (watched == Text1 && !Text1->isEnabled() && event->type() == QEvent::MouseButtonPress) {
    Option2->setChecked(true);
    // The press is used up here; setChecked has already enabled the field through RangeChosen.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// A refused range, or a "no" to the past-end question, returns with the window open and both tags
// as they were. Printing the current puzzle leaves an earlier range tag in place, so the caller
// has to ask CurrentPuzzleChosen() before using it.
void PrntForm::PrintClicked() {
  if (Option2->isChecked()) {
    const PrintRangeCheck check = CheckPrintRange(Text1->text().toStdString(), puzCount_);
    if (!check.ok) {
      if (messageBox_) messageBox_(check.message, kPrintRangeStyle);
      QCoreApplication::processEvents();
      return;
    }
    if (check.pastEnd) {
      const int answer = messageBox_ ? messageBox_(check.question, kPastEndStyle) : kYes;
      QCoreApplication::processEvents();
      if (answer != kYes) return;
    }
    rangeTag_ = QString::fromStdString(qv::RangeTag(check.first, check.last));
  }
  tag_ = "Y";
  QDialog::accept();
}

void PrntForm::reject() {
  // Cleared before the base class ends the dialog, so the caller already finds it empty.
  tag_.clear();
  QDialog::reject();
}

void PrntForm::closeEvent(QCloseEvent* event) {
  // Never set back: a window closed this way stays marked for the rest of its life.
  unloaded_ = true;
  tag_.clear();
  QDialog::closeEvent(event);
}

void PrntForm::SelectPrinterClicked() {
  const std::string chosen = printDialog_.ShowPrinter();
  // Cancelled: the labels and Check1 keep showing the printer in use.
  if (chosen.empty()) return;
  Label2->setText(QString::fromStdString(chosen));
  Label2->setToolTip(QString::fromStdString(chosen));
  // ShowPrinter returns names in capitals, so the PDF device's name gets the same conversion
  // before they are compared.
  SetPrintsToFile(chosen == DeviceNameInCapitals(kPdfFileDevice));
}

}  // namespace qv

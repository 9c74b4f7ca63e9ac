// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FNDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>

#include "platform/gui/controls/BoxControl.h"
#include "platform/gui/ScreenUnits.h"

namespace qv {

namespace {

// Wraps a file dialog in a small widget. The stored title, folder, proposed name and pattern list
// are applied only when GetFileName builds its dialog, so setters must be called before it.
// GetFileName blocks until the dialog closes and hands back the path or an empty string.
// Separately, the inner button fills the widget and its mouse events are passed on as this
// control's signals.
bool HeadlessPlatform() {
  const QString name = QGuiApplication::platformName();
  return name == "offscreen" || name == "minimal";
}

}  // namespace

FNDialog::FNDialog(QWidget* parent) : QWidget(parent), defaultDir_(QDir::currentPath()) {
  button_ = new BoxControl(this);
  button_->SetCaption("...");
  connect(button_, &BoxControl::MouseDown, this, &FNDialog::MouseDown);
  connect(button_, &BoxControl::MouseMove, this, &FNDialog::MouseMove);
  connect(button_, &BoxControl::MouseUp, this,
          [this](int button, int shift, int x, int y) {
            emit MouseUp(button, shift, x, y);
            // The coordinates are in twips, so the button's pixel size is scaled up to compare. A
            // release outside the button raises MouseUp but no Click.
            const bool inside = x >= 0 && y >= 0 && x < button_->width() * TwipsPerPixelX(button_) &&
                                y < button_->height() * TwipsPerPixelY(button_);
            if (button == 1 && inside) emit Click();
          });
}

QString FNDialog::Caption() const { return button_->Caption(); }
void FNDialog::SetCaption(const QString& caption) { button_->SetCaption(caption); }
QPixmap FNDialog::Picture() const { return button_->Picture(); }
void FNDialog::SetPicture(const QPixmap& picture) { button_->SetPicture(picture); }
Colour FNDialog::BackColor() const { return button_->BackColor(); }
void FNDialog::SetBackColor(Colour c) { button_->SetBackColor(c); }
Colour FNDialog::ForeColor() const { return button_->ForeColor(); }
void FNDialog::SetForeColor(Colour c) { button_->SetForeColor(c); }

QSize FNDialog::sizeHint() const { return button_->sizeHint(); }

void FNDialog::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  button_->setGeometry(rect());
}

QString FNDialog::FilterText() const {
  // Empty entries are dropped: "*.txt;;*.dic" becomes "*.txt *.dic". With no pattern left, "*"
  // matches every file.
  QString patterns = fileTypes_.split(';', Qt::SkipEmptyParts).join(' ').trimmed();
  if (patterns.isEmpty()) patterns = "*";
  return fileTypesName_ + " (" + patterns + ")";
}

QString FNDialog::GetFileName(const QString& mode) {
  const QString savedDir = QDir::currentPath();
  const bool save = mode.trimmed().compare("SAVE", Qt::CaseInsensitive) == 0;

  QString folder = defaultDir_;
  // The closing slash marks the path as a folder, not as a file name to select in its parent.
  if (!folder.endsWith('/') && !folder.endsWith(QDir::separator())) folder += '/';

  QFileDialog dialog(window(), title_, folder);
  dialog.setNameFilter(FilterText());
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // An existing file picked for saving is returned without a question about overwriting it.
  QFileDialog::Options options = QFileDialog::DontConfirmOverwrite;
  if (HeadlessPlatform()) options |= QFileDialog::DontUseNativeDialog;
  dialog.setOptions(options);
  if (!defaultFileName_.isEmpty()) dialog.selectFile(defaultFileName_);

  QString result;
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    result = QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).trimmed();

  // A dialog may change the process's directory, so it is put back after a cancel as well.
  QDir::setCurrent(savedDir);
  return result;
}

}  // namespace qv

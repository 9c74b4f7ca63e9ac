// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MsgForm.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScreen>

#include "platform/Numbers.h"
#include "platform/gui/controls/BoxControl.h"
#include "platform/gui/ControlColour.h"
#include "platform/gui/ControlPaint.h"
#include "ui/MsgIcons.h"
#include "ui/MsgStyle.h"
#include "platform/gui/ScreenUnits.h"

namespace qv {

namespace {

const char* const kProductName = "Quilvane";

// The picture of each icon token; "vbcustom" is an image place of its own
// without one.
const std::pair<const char*, MsgIcon> kIconPictures[] = {
    {"vbquestion", MsgIcon::Question}, {"vbexclamation", MsgIcon::Exclamation},
    {"vbinformation", MsgIcon::Information}, {"vberror", MsgIcon::Error},
    {"vbcritical", MsgIcon::Critical}, {"vbhappy", MsgIcon::Happy},
    {"vbtrash", MsgIcon::Trash}, {"vbprint", MsgIcon::Print},
    {"vblighton", MsgIcon::LightOn},
};

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool IsFocusMoveKey(const QKeyEvent* e) {
  return e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
}

// The message as shown: broken into lines only at its line breaks.
QStringList MessageLines(const QString& text) {
  QString t = text;
  t.replace("\r\n", "\n");
  return t.split('\n');
}

void SetBackground(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

}  // namespace

MsgForm::MsgForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      background_(kSysWindow),
      schemeButton_(Rgb(224, 224, 224)),
      boxFont_("Arial", 9) {
  setWindowTitle(kProductName);
  setModal(true);
  setSizeGripEnabled(false);

  label_ = new QLabel(this);
  label_->setObjectName("Label1");
  label_->setTextFormat(Qt::PlainText);
  label_->setWordWrap(false);
  label_->setMargin(0);
  label_->setIndent(0);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  for (const auto& [token, kind] : kIconPictures) {
    auto* icon = new QLabel(this);
    icon->setObjectName(token);
    icon->hide();
    icons_[token] = icon;
  }
  auto* custom = new QLabel(this);
  custom->setObjectName("vbcustom");
  custom->hide();
  icons_["vbcustom"] = custom;

  field_ = new QLineEdit(this);
  field_->setObjectName("Text1");
  field_->hide();

  for (int i = 0; i < 3; ++i) {
    auto* b = new BoxControl(this);
    b->setObjectName(QString("cmd%1").arg(i));
    b->setFocusPolicy(Qt::StrongFocus);
    b->installEventFilter(this);
    b->hide();
    connect(b, &BoxControl::MouseUp, this, [this, i](int, int, int, int) { Choose(i); });
    cmd_[i] = b;
  }
  setTabOrder(cmd_[0], cmd_[1]);
  setTabOrder(cmd_[1], cmd_[2]);
  setTabOrder(cmd_[2], field_);

  setFont(boxFont_);
  ArrangeMessageBox(0);
}

MsgForm::~MsgForm() = default;

void MsgForm::SetCaption(const QString& caption) { setWindowTitle(caption); }

QString MsgForm::Caption() const { return windowTitle(); }

void MsgForm::SetColours(Colour background, Colour fill, Colour text) {
  background_ = background;
  fill_ = fill;
  text_ = text;
}

void MsgForm::SetBoxFont(const QFont& font) {
  boxFont_ = font;
  setFont(boxFont_);
}

int MsgForm::MsgboxA(const QString& message, const QString& style) {
  field_->hide();
  PrepareColours();
  PrepareLabel(message);
  HideIcons();
  lastButton_ = -1;

  const MsgStyle parsed = ParseMsgStyle(style);
  for (const QString& token : parsed.Icons) ShowIcon(token);
  for (const MsgButtonSpec& b : parsed.Buttons) {
    if (lastButton_ >= 2) break;  // the box has three buttons
    FillButton(b.Caption, QString::number(b.Value));
  }
  PrepareButtonFonts();
  ArrangeMessageBox(lastButton_);

  chosen_ = false;
  Centre();
  GiveFocus();
  exec();
  return chosen_ ? answer_ : -1;
}

QString MsgForm::Inputbox(const QString& prompt, const QString& def, int digitsOnly) {
  field_->show();
  field_->setText(def);
  fieldDefault_ = def;
  SetDigitsOnly(field_, false);
  if (digitsOnly == 1) SetDigitsOnly(field_, true);

  PrepareColours();
  QPalette pal = field_->palette();
  pal.setColor(QPalette::Base, ToQColor(schemeButton_));
  pal.setColor(QPalette::Text, ToQColor(TextColourOn(schemeButton_, text_)));
  field_->setPalette(pal);

  PrepareLabel(prompt);
  HideIcons();
  ShowIcon("vbquestion");
  lastButton_ = -1;
  FillButton("Enter", "enter");
  FillButton("Default", "default");
  FillButton("Cancel", "cancel");
  PrepareButtonFonts();
  ArrangeInputBox();

  chosen_ = false;
  Centre();
  field_->selectAll();
  GiveFocus();
  exec();
  return chosen_ ? answerText_ : QString();
}

void MsgForm::PrepareColours() {
  if (fill_ == 0) fill_ = schemeButton_;
  SetBackground(this, ToQColor(background_));
  for (BoxControl* b : cmd_) {
    b->SetBackColor(fill_);
    b->SetForeColor(TextColourOn(fill_, text_));
  }
}

void MsgForm::PrepareLabel(const QString& text) {
  labelText_ = MessageLines(text).join('\n');
  label_->setText(labelText_);
  setAccessibleDescription(labelText_);
  label_->setFont(boxFont_);
  QPalette pal = label_->palette();
  pal.setColor(QPalette::Window, ToQColor(background_));
  pal.setColor(QPalette::WindowText, ToQColor(TextColourOn(background_, text_)));
  label_->setPalette(pal);
  label_->setAutoFillBackground(true);
}

void MsgForm::PrepareButtonFonts() {
  QFont f = boxFont_;
  f.setPointSize(qMax(1, boxFont_.pointSize() - 1));
  for (BoxControl* b : cmd_) b->SetFont(f);
}

void MsgForm::HideIcons() {
  for (auto& [token, icon] : icons_) icon->hide();
}

void MsgForm::ShowIcon(const QString& token) {
  const auto it = icons_.find(token);
  if (it != icons_.end()) it->second->show();
}

void MsgForm::FillButton(const QString& caption, const QString& tag) {
  ++lastButton_;
  cmd_[lastButton_]->SetCaption(caption);
  tags_[lastButton_] = tag;
}

void MsgForm::SetDigitsOnly(QLineEdit* field, bool on) {
  if (on) {
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
  } else {
    const QValidator* old = field->validator();
    field->setValidator(nullptr);
    delete old;
  }
}

int MsgForm::LabelWidthTwips() const {
  const QFontMetrics fm(boxFont_, this);
  int px = 0;
  for (const QString& line : labelText_.split('\n')) px = qMax(px, fm.horizontalAdvance(line));
  return static_cast<int>(RoundHalfEven(px * TwipsPerPixelX(this)));
}

int MsgForm::TextHeightTwips() const {
  const QFontMetrics fm(boxFont_, this);
  const int lines = static_cast<int>(labelText_.count('\n')) + 1;
  return static_cast<int>(RoundHalfEven(lines * fm.lineSpacing() * TwipsPerPixelY(this)));
}

void MsgForm::ArrangeMessageBox(int lastButton) {
  layout_ = LayOutMessageBox(lastButton, LabelWidthTwips(), TextHeightTwips());
  ApplyLayout();
}

void MsgForm::ArrangeInputBox() {
  layout_ = LayOutInputBox(LabelWidthTwips(), TextHeightTwips());
  ApplyLayout();
}

void MsgForm::ApplyLayout() {
  const MsgLayout& l = layout_;
  auto px = [this](int twips) { return TwipsToPixelsX(this, twips); };
  auto py = [this](int twips) { return TwipsToPixelsY(this, twips); };
  setFixedSize(px(l.WindowWidth), py(l.WindowHeight));
  label_->setGeometry(px(l.LabelLeft), py(l.LabelTop), px(l.LabelWidth), py(l.LabelHeight));
  label_->lower();

  const int iconPx = px(l.IconSize);
  for (const auto& [token, kind] : kIconPictures) {
    QLabel* icon = icons_[token];
    icon->setPixmap(MsgIconPixmap(kind, iconPx, devicePixelRatioF()));
    icon->setGeometry(px(l.IconLeft), py(l.IconTop), iconPx, py(l.IconSize));
  }
  icons_["vbcustom"]->setGeometry(px(l.IconLeft), py(l.IconTop), iconPx, py(l.IconSize));

  if (l.FieldShown) {
    field_->setGeometry(px(l.FieldLeft), py(l.FieldTop), px(l.FieldWidth), py(l.FieldHeight));
    field_->raise();
  }
  for (int i = 0; i < 3; ++i) {
    BoxControl* b = cmd_[i];
    b->hide();
    b->SetBorderStyle(0);
    b->setGeometry(px(l.ButtonLeft[i]), py(l.ButtonTop), px(l.ButtonWidth), py(l.ButtonHeight));
  }
  for (int i = 0; i < l.ButtonCount; ++i) cmd_[i]->show();
}

void MsgForm::Centre() {
  QRect area;
  if (QWidget* owner = parentWidget()) {
    area = owner->window()->frameGeometry();
  } else if (const QScreen* s = screen()) {
    area = s->availableGeometry();
  }
  if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

void MsgForm::GiveFocus() {
  if (!field_->isHidden()) {
    field_->setFocus();
  } else {
    cmd_[0]->setFocus();
  }
}

int MsgForm::CancelButton() const {
  // The input box keeps Escape for nothing, as it always has.
  if (!field_->isHidden()) return -1;
  const QString cancelValue = QString::number(kAnswerCancel);
  for (int i = 0; i < layout_.ButtonCount && i < static_cast<int>(tags_.size()); ++i)
    if (tags_[i] == cancelValue) return i;
  return -1;
}

void MsgForm::Choose(int index) {
  if (!isVisible() || index < 0 || index >= layout_.ButtonCount) return;
  const QString tag = tags_[index];
  if (tag == "default") {
    field_->setText(fieldDefault_);
    field_->setFocus();
    return;
  }
  if (tag == "enter") {
    answerText_ = field_->text();
  } else if (tag == "cancel") {
    answerText_.clear();
  } else {
    answer_ = tag.toInt();
  }
  chosen_ = true;
  done(QDialog::Accepted);
}

bool MsgForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && !field_->isHidden()) field_->setFocus();
  return QDialog::event(event);
}

void MsgForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  GiveFocus();
}

void MsgForm::keyPressEvent(QKeyEvent* event) {
  // Keys that reach the window itself do nothing, but Escape in a box that
  // can be cancelled.
  event->accept();
  if (event->key() == Qt::Key_Escape && !event->isAutoRepeat() && CancelButton() >= 0)
    Choose(CancelButton());
}

bool MsgForm::eventFilter(QObject* watched, QEvent* event) {
  auto* b = qobject_cast<BoxControl*>(watched);
  if (!b) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      b->SetBorderStyle(0);
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      b->SetBorderStyle(0);
      if (IsFocusMoveKey(key) || IsEnterKey(key->key())) return false;
      if (key->key() == Qt::Key_Escape && !key->isAutoRepeat() && CancelButton() >= 0)
        Choose(CancelButton());
      return true;  // swallowed
    }
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      b->SetBorderStyle(0);
      return !IsFocusMoveKey(key);
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qv

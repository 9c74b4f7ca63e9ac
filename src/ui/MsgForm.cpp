// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MsgForm.h"

#include <algorithm>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScreen>

#include "platform/Numbers.h"
#include "platform/gui/controls/BoxControl.h"
#include "platform/gui/controls/ShownChildren.h"
#include "platform/gui/ControlColour.h"
#include "platform/gui/ControlPaint.h"
#include "ui/MsgIcons.h"
#include "ui/MsgStyle.h"
#include "platform/gui/ScreenUnits.h"

namespace qv {

namespace {

// Runs one reusable dialog as either a message box or a one-line input box. Both entry points
// prepare colours, text, images and buttons, then arrange, centre, give the focus and block in
// exec(). The order matters: the arrangement measures labelText_ in boxFont_, and centring needs
// the size it sets. Choose() ends the wait by storing an answer and setting chosen_, which the
// entry point reads after exec() returns. Whether field_ is hidden tells the focus and Escape code
// which kind of box is up.
const char* const kProductName = "Quilvane";

// The picture of each icon token; "vbcustom" is an image place of its own
// without one.
struct IconPicture {
  const char* token;
  MsgIcon kind;
  const char* spoken;  // what the image is called to assistive technology
};
// The tokens double as object names and as keys of icons_, and ShowIcon looks them up by exact,
// case-sensitive spelling.
const IconPicture kIconPictures[] = {
    {"vbquestion", MsgIcon::Question, "Question"},   {"vbexclamation", MsgIcon::Exclamation, "Warning"},
    {"vbinformation", MsgIcon::Information, "Information"}, {"vberror", MsgIcon::Error, "Error"},
    {"vbcritical", MsgIcon::Critical, "Critical"},   {"vbhappy", MsgIcon::Happy, "Happy face"},
    {"vbtrash", MsgIcon::Trash, "Waste bin"},        {"vbprint", MsgIcon::Print, "Printer"},
    {"vblighton", MsgIcon::LightOn, "Lamp"},
};

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool IsFocusMoveKey(const QKeyEvent* e) {
  return e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab;
}

// The message as shown: broken into lines only at its line breaks.
QStringList MessageLines(const QString& text) {
  // Pairs are reduced first, else each line but the last would keep a stray carriage return:
  // "a\r\nb" gives "a" and "b".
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

// Creates every child once, with this window as parent, so Qt deletes them with it; each box then
// just shows, hides and refills them. CustomizeWindowHint drops the default title bar buttons, so
// the hints listed after it decide what the title bar has.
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
  // The message labels the box (a relation assistive technology sees): a
  // screen reader reads it once, as the box's description, and not once
  // more as a loose label of the box.
  label_->setBuddy(this);

  for (const IconPicture& p : kIconPictures) {
    auto* icon = new QLabel(this);
    icon->setObjectName(p.token);
    icon->setAccessibleName(p.spoken);
    icon->hide();
    icons_[p.token] = icon;
  }
  // Kept in icons_ like the others, so showing and hiding need no special case, but it has no
  // table entry and so gets no pixmap from ApplyLayout.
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
    // The index is captured by value, as the loop variable is gone by the time a button is
    // released.
    connect(b, &BoxControl::MouseUp, this, [this, i](int, int, int, int) { Choose(i); });
    cmd_[i] = b;
  }
  setTabOrder(cmd_[0], cmd_[1]);
  setTabOrder(cmd_[1], cmd_[2]);
  setTabOrder(cmd_[2], field_);

  setFont(boxFont_);
  // Gives layout_ and the window a valid geometry, with an empty text, before the first box is
  // asked for.
  ArrangeMessageBox(0);
  // The unused buttons and images are hidden: not there for a screen
  // reader either.
  ExposeShownChildrenOnly(this, QAccessible::Dialog);
}

MsgForm::~MsgForm() = default;

void MsgForm::SetCaption(const QString& caption) { setWindowTitle(caption); }

QString MsgForm::Caption() const { return windowTitle(); }

// Stores the colours without repainting; PrepareColours applies them when the next box is opened.
void MsgForm::SetColours(Colour background, Colour fill, Colour text) {
  background_ = background;
  fill_ = fill;
  text_ = text;
}

void MsgForm::SetBoxFont(const QFont& font) {
  boxFont_ = font;
  setFont(boxFont_);
}

// Returns the chosen button's value, or -1 when the window was closed without a choice. The field
// is hidden first because GiveFocus and EscapeButton take a hidden field to mean a message box.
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
  // A default beyond the filled buttons falls back to the first: with two buttons lastButton_ is
  // 1, so an index of 2 becomes 0.
  defaultButton_ = parsed.DefaultButton <= lastButton_ ? parsed.DefaultButton : 0;
  PrepareButtonFonts();
  ArrangeMessageBox(lastButton_);

  // The dialog is reused, so a choice left from the box before must not count if this one is
  // closed by its title bar.
  chosen_ = false;
  Centre();
  GiveFocus();
  exec();
  return chosen_ ? answer_ : -1;
}

// Returns the entered text; Cancel and the title bar both give an empty text, so a caller cannot
// tell them from an emptied field.
QString MsgForm::Inputbox(const QString& prompt, const QString& def, int digitsOnly) {
  field_->show();
  field_->setText(def);
  fieldDefault_ = def;
  // Removes any validator left by an earlier input box before deciding whether this one needs its
  // own.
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
  defaultButton_ = 0;
  // The tags are words where a message box has numbers; Choose and EscapeButton recognise the
  // input box's buttons by them.
  FillButton("Enter", "enter");
  FillButton("Default", "default");
  FillButton("Cancel", "cancel");
  PrepareButtonFonts();
  ArrangeInputBox();

  chosen_ = false;
  Centre();
  // With the default text selected, the first key typed replaces it.
  field_->selectAll();
  GiveFocus();
  exec();
  return chosen_ ? answerText_ : QString();
}

void MsgForm::PrepareColours() {
  // The replacement is stored in the member, so FillColour() reports it from then on.
  if (fill_ == 0) fill_ = schemeButton_;
  SetBackground(this, ToQColor(background_));
  for (BoxControl* b : cmd_) {
    b->SetBackColor(fill_);
    b->SetForeColor(TextColourOn(fill_, text_));
  }
}

// Must run before the arrangement, because labelText_ is what the width and height are measured
// from. The same text becomes the dialog's accessible description.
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
  // One point below the box font, 8 for a 9 point font, and at least 1, since Qt rejects sizes of
  // zero or less.
  f.setPointSize(qMax(1, boxFont_.pointSize() - 1));
  for (BoxControl* b : cmd_) b->SetFont(f);
}

void MsgForm::HideIcons() {
  for (auto& [token, icon] : icons_) icon->hide();
}

void MsgForm::ShowIcon(const QString& token) {
  const auto it = icons_.find(token);
  // An unknown token is ignored and shows no image.
  if (it != icons_.end()) it->second->show();
}

// Fills the next free button, the first when lastButton_ is -1. There is no range check here:
// callers must stop after three.
void MsgForm::FillButton(const QString& caption, const QString& tag) {
  ++lastButton_;
  cmd_[lastButton_]->SetCaption(caption);
  tags_[lastButton_] = tag;
}

// A line edit does not own its validator, so switching off detaches it first and then deletes it;
// deleting null does nothing. The pattern also accepts an empty field.
void MsgForm::SetDigitsOnly(QLineEdit* field, bool on) {
  if (on) {
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
  } else {
    const QValidator* old = field->validator();
    field->setValidator(nullptr);
    delete old;
  }
}

// Width of the widest line: 200 pixels at 15 twips per pixel give 3000. An empty text gives 0.
int MsgForm::LabelWidthTwips() const {
  const QFontMetrics fm(boxFont_, this);
  int px = 0;
  for (const QString& line : labelText_.split('\n')) px = qMax(px, fm.horizontalAdvance(line));
  return static_cast<int>(RoundHalfEven(px * TwipsPerPixelX(this)));
}

// Line breaks plus one, so an empty text still takes one line: two breaks at a spacing of 14
// pixels and 15 twips per pixel give 3 * 14 * 15 = 630.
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

// Converts layout_ from twips to pixels and places every child by it. It runs for each box, so the
// images are redrawn for the current size and device pixel ratio.
void MsgForm::ApplyLayout() {
  const MsgLayout& l = layout_;
  auto px = [this](int twips) { return TwipsToPixelsX(this, twips); };
  auto py = [this](int twips) { return TwipsToPixelsY(this, twips); };
  setFixedSize(px(l.WindowWidth), py(l.WindowHeight));
  label_->setGeometry(px(l.LabelLeft), py(l.LabelTop), px(l.LabelWidth), py(l.LabelHeight));
  label_->lower();

  const int iconPx = px(l.IconSize);
  for (const IconPicture& p : kIconPictures) {
    QLabel* icon = icons_[p.token];
    icon->setPixmap(MsgIconPixmap(p.kind, iconPx, devicePixelRatioF()));
    icon->setGeometry(px(l.IconLeft), py(l.IconTop), iconPx, py(l.IconSize));
  }
  icons_["vbcustom"]->setGeometry(px(l.IconLeft), py(l.IconTop), iconPx, py(l.IconSize));

  if (l.FieldShown) {
    field_->setGeometry(px(l.FieldLeft), py(l.FieldTop), px(l.FieldWidth), py(l.FieldHeight));
    field_->raise();
  }
  // All three are hidden before the current ones are shown, else a one-button box after a
  // three-button one would keep two stale buttons.
  for (int i = 0; i < 3; ++i) {
    BoxControl* b = cmd_[i];
    b->hide();
    b->SetBorderStyle(0);
    b->setGeometry(px(l.ButtonLeft[i]), py(l.ButtonTop), px(l.ButtonWidth), py(l.ButtonHeight));
  }
  for (int i = 0; i < l.ButtonCount; ++i) cmd_[i]->show();
}

// Needs the final window size, so it follows the arrangement. A box 300 by 150 over an owner
// centred at (500, 400) moves to (350, 325). With neither owner nor screen it stays where it is.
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
  // isHidden() and not isVisible(): before the dialog itself is shown its children are not
  // visible, though the field may already be meant to show.
  if (!field_->isHidden()) {
    field_->setFocus();
  } else {
    cmd_[defaultButton_]->setFocus();
  }
}

int MsgForm::EscapeButton() const {
  // tags_ keeps entries from earlier boxes, so the search stops at the current button count.
  const int count = std::min(layout_.ButtonCount, static_cast<int>(tags_.size()));
  auto find = [&](const QString& tag) {
    for (int i = 0; i < count; ++i)
      if (tags_[i] == tag) return i;
    return -1;
  };
  if (!field_->isHidden()) return find("cancel");
  // Cancel is tried before No, so a box with both is cancelled by Escape.
  for (int answer : {kAnswerCancel, kAnswerNo}) {
    const int i = find(QString::number(answer));
    if (i >= 0) return i;
  }
  // A box that only tells something: its one Ok.
  if (count == 1 && (tags_[0] == QString::number(kAnswerOk) || tags_[0] == QString::number(kAnswerOkNormal)))
    return 0;
  return -1;
}

void MsgForm::Choose(int index) {
  // Ignores a press that arrives when the box is no longer on screen, or an index outside the
  // current buttons.
  if (!isVisible() || index < 0 || index >= layout_.ButtonCount) return;
  const QString tag = tags_[index];
  // Restores the starting text and leaves the box open, so chosen_ stays false.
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
  // Ends exec(). Its result code is not looked at; chosen_ tells a button from the title bar.
  done(QDialog::Accepted);
}

bool MsgForm::event(QEvent* event) {
  // Coming back to an input box from another window puts the caret in the field again, even if a
  // button had the focus.
  if (event->type() == QEvent::WindowActivate && !field_->isHidden()) field_->setFocus();
  return QDialog::event(event);
}

void MsgForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Repeated after QDialog's own show handling, which may move the focus.
  GiveFocus();
}

void MsgForm::keyPressEvent(QKeyEvent* event) {
  // Keys that reach the window itself do nothing, but Escape in a box that
  // can be cancelled.
  event->accept();
  // Auto-repeat is ignored, so an Escape still held down from before does not close a box that has
  // just opened. QDialog's handler is not called, as it would reject the dialog on Escape.
  if (event->key() == Qt::Key_Escape && !event->isAutoRepeat() && EscapeButton() >= 0)
    Choose(EscapeButton());
}

// Sees the buttons' events before they do: returning true keeps an event from the button, false
// lets it through.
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
      // Enter and Space press the button, as on any other.
      if (IsFocusMoveKey(key) || IsEnterKey(key->key()) || key->key() == Qt::Key_Space) return false;
      if (key->key() == Qt::Key_Escape && !key->isAutoRepeat() && EscapeButton() >= 0)
        Choose(EscapeButton());
      return true;  // swallowed
    }
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      b->SetBorderStyle(0);
      // Releases of Tab, Backtab and Space go on to the button; the rest are swallowed.
      return !IsFocusMoveKey(key) && key->key() != Qt::Key_Space;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own message box and one-line input box.
//
// One window serves every box. MsgboxA shows a message with the buttons and
// image a style string names (see MsgStyle.h) and returns the number of the
// button chosen; Inputbox shows a prompt over a text field with "Enter",
// "Default" and "Cancel" and returns the text entered. Both are modal and
// come back only when the box has been closed.
//
// A button is chosen by releasing any mouse button pressed on it, or by
// Enter or Space (pressed and released) while it has the focus. The focus
// starts on the first button, or on the one a "vbdefaultbutton" token of
// the style names ("vbquestion+vbyesno+vbdefaultbutton2": No, for a
// question whose Yes destroys something). Escape chooses "Cancel" where
// the box has it, else "No", and closes a box with a single "Ok" as Ok
// does; in the input box it chooses "Cancel". Every other key is
// swallowed, and so is Escape in a box with none of these. Closing the
// window by its title bar returns -1 from MsgboxA and the empty text from
// Inputbox.
//
// To assistive technology the box is a dialog named by its caption and
// described by its message; the message's label is the label of the
// dialog (so that a screen reader, which reads loose labels of a dialog
// as well as its description, reads it once); its buttons are push
// buttons, its image is named by what it shows, and what is hidden (the
// unused buttons and images, the field of a message box) is not there.
//
// Positions and sizes are worked out in twips (MsgLayout) and shown in
// pixels of the screen the box stands on.

#include <QDialog>
#include <QFont>
#include <QString>
#include <array>
#include <map>

#include "platform/Colour.h"
#include "ui/MsgLayout.h"

class QLabel;
class QLineEdit;

namespace qv {

class BoxControl;

class MsgForm : public QDialog {
  Q_OBJECT

 public:
  // The box opens centred over its owner.
  explicit MsgForm(QWidget* owner = nullptr);
  ~MsgForm() override;

  int MsgboxA(const QString& message, const QString& style);
  // digitsOnly 1: the field takes digits only; any other value: any text.
  QString Inputbox(const QString& prompt, const QString& def, int digitsOnly);

  // The window caption, "Quilvane" unless set.
  void SetCaption(const QString& caption);
  QString Caption() const;

  // Window background, button face (fill) and text colours. A black fill is
  // replaced by the scheme button colour when a box is shown. A text that
  // would be too faint on its ground (dark schemes) is shown in white.
  void SetColours(Colour background, Colour fill, Colour text);
  Colour BackColour() const { return background_; }
  Colour FillColour() const { return fill_; }
  Colour TextColour() const { return text_; }
  // The button colour of the colour scheme: used for a black fill and as
  // the background of the input field.
  void SetSchemeButtonColour(Colour c) { schemeButton_ = c; }
  Colour SchemeButtonColour() const { return schemeButton_; }

  // The window's font (Arial 9 unless set); the buttons use it one point
  // smaller.
  void SetBoxFont(const QFont& font);
  QFont BoxFont() const { return boxFont_; }

  // Index of the last button filled in for the current box, -1 before any.
  int LastButton() const { return lastButton_; }
  // The value of the button that last closed a message box.
  int Answer() const { return answer_; }
  // What the last input box closed by a button returned.
  QString AnswerText() const { return answerText_; }

  // The layout of the current box, in twips.
  const MsgLayout& Layout() const { return layout_; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ArrangeMessageBox(int lastButton);
  void ArrangeInputBox();
  void SetDigitsOnly(QLineEdit* field, bool on);
  void PrepareColours();
  void PrepareLabel(const QString& text);
  void PrepareButtonFonts();
  void HideIcons();
  void ShowIcon(const QString& token);
  void FillButton(const QString& caption, const QString& tag);
  void ApplyLayout();
  void Centre();
  void Choose(int index);
  // The button Escape chooses (see above), -1 for none.
  int EscapeButton() const;
  void GiveFocus();
  int LabelWidthTwips() const;
  int TextHeightTwips() const;

  QLabel* label_ = nullptr;
  std::array<BoxControl*, 3> cmd_{};
  std::array<QString, 3> tags_;
  QLineEdit* field_ = nullptr;
  QString fieldDefault_;
  std::map<QString, QLabel*> icons_;
  QString labelText_;

  Colour background_;
  Colour fill_ = 0;
  Colour text_ = 0;
  Colour schemeButton_;
  QFont boxFont_;

  int lastButton_ = -1;
  int defaultButton_ = 0;  // where the focus starts
  int answer_ = 0;
  QString answerText_;
  bool chosen_ = false;
  MsgLayout layout_;
};

}  // namespace qv

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A one-line label that never cuts its text off silently.
//
// A text that fits is shown as it is. A wider one is shown, by the label's
// kind, either with its middle elided (file names and paths keep their
// beginning and their end) or in a smaller font, down to a floor, and
// elided only beyond that (numbers such as "p# 10000000 of 10000000" stay
// whole). An elided label shows its whole text as tool tip unless it has a
// tool tip of its own, such as the full path behind a file name.
//
// The label fits again when its text, size or font changes; a text set
// through QLabel::setText is taken as the whole text too.
//
// Its accessible name can say what the label is ("Puzzle size 22" for a
// label showing "22"), kept up to date with the text. A change of it is
// told to assistive technology at most once a second: a status line that a
// long operation changes many times a second (a puzzle creation) tells its
// first text at once and then the latest one a second later, rather than
// every step. A clickable label
// acts as a button: a click with the left button, or Space or Enter while
// it has the keyboard focus (Tab reaches it), raises clicked(); it shows a
// focus frame in its text colour, and assistive technology sees a push
// button whose press action clicks it.

#include <QLabel>

class QTimer;

namespace qv {

class FitLabel : public QLabel {
  Q_OBJECT

 public:
  enum class Fit { ElideMiddle, Shrink };

  explicit FitLabel(Fit fit, QWidget* parent = nullptr);

  void SetFullText(const QString& text);
  QString FullText() const { return full_; }
  // A tool tip kept whatever the text; empty for the whole text when elided.
  void SetOwnToolTip(const QString& tip);

  // The accessible name: the format with %1 replaced by the whole text
  // ("Status: %1"); a label without text is named by the format alone,
  // without the trailing colon ("Status"). An empty format leaves the
  // accessible name alone: the label's accessibleName(), else its text.
  void SetSpokenFormat(const QString& format);
  // The name assistive technology reads.
  QString SpokenName() const;

  void SetClickable(bool clickable);
  bool Clickable() const { return clickable_; }

 signals:
  void clicked();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void Refit();
  void UpdateSpokenName();
  void TellSpokenName();
  int Room() const;

  Fit fit_;
  QString full_;
  QString shown_;
  QString ownTip_;
  QFont baseFont_;  // the font given from outside; Shrink draws smaller
  bool fitting_ = false;
  QString spokenFormat_;
  QString toldName_;        // the spoken name last told
  bool spokenPending_ = false;  // a change waits for the next telling
  QTimer* spokenGap_ = nullptr;
  bool clickable_ = false;
};

}  // namespace qv

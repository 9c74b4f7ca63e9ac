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

#include <QLabel>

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

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Refit();
  int Room() const;

  Fit fit_;
  QString full_;
  QString shown_;
  QString ownTip_;
  QFont baseFont_;  // the font given from outside; Shrink draws smaller
  bool fitting_ = false;
};

}  // namespace qv

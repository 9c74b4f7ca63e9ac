// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A spin box whose single steps follow a rule of their own (the options
// window's border width starts again at 1 after its largest value), and
// that also steps with the + and - keys.

#include <QSpinBox>
#include <functional>

namespace qv {

class StepSpinBox : public QSpinBox {
  Q_OBJECT

 public:
  // The value after one step up (+1) or down (-1) from `value`.
  using StepRule = std::function<int(int value, int step)>;

  explicit StepSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {}

  // Single steps (the arrows, the arrow keys, + and -) follow the rule;
  // larger ones (Page Up, Page Down) move by their size within the range.
  void SetStepRule(StepRule rule) { rule_ = std::move(rule); }

  void stepBy(int steps) override;

 protected:
  StepEnabled stepEnabled() const override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  StepRule rule_;
};

}  // namespace qv

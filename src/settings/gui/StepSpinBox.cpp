// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/gui/StepSpinBox.h"

#include <QKeyEvent>

namespace qv {

void StepSpinBox::stepBy(int steps) {
  if (!rule_ || (steps != 1 && steps != -1)) {
    QSpinBox::stepBy(steps);
    return;
  }
  setValue(rule_(value(), steps));
  selectAll();
}

QAbstractSpinBox::StepEnabled StepSpinBox::stepEnabled() const {
  // A rule may step on from either end of the range (or refuse to).
  if (rule_) return StepUpEnabled | StepDownEnabled;
  return QSpinBox::stepEnabled();
}

void StepSpinBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus) {
    stepBy(event->key() == Qt::Key_Plus ? 1 : -1);
    event->accept();
    return;
  }
  QSpinBox::keyPressEvent(event);
}

}  // namespace qv

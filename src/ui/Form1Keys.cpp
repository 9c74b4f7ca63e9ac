// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard shortcuts: on the menu entries, shown beside their captions, and
// window-wide for the commands of the buttons. Each runs the very command
// its entry or button runs, so it does nothing while that command would
// not (the program busy, no puzzle, ...).
#include <QAction>
#include <QKeySequence>

#include "ui/Form1.h"

namespace qv {

namespace {

QAction* Named(QObject* root, const char* name) { return root->findChild<QAction*>(name); }

}  // namespace

void Form1::BuildShortcuts() {
  const struct {
    const char* entry;
    QList<QKeySequence> keys;
  } onEntries[] = {
      {"mnuloadpuzfile", {QKeySequence(Qt::CTRL | Qt::Key_O)}},
      {"mnusave", {QKeySequence(Qt::CTRL | Qt::Key_S)}},
      {"mnuprint1", {QKeySequence(Qt::CTRL | Qt::Key_P)}},
      {"mnucreate", {QKeySequence(Qt::CTRL | Qt::Key_N)}},
      {"mnuhelp", {QKeySequence(Qt::Key_F1)}},
  };
  for (const auto& e : onEntries) {
    if (QAction* a = Named(this, e.entry)) a->setShortcuts(e.keys);
  }

  // The buttons' commands, as the left button (1) or the right (2) runs them.
  auto command = [this](const char* name, QList<QKeySequence> keys, auto handler) {
    auto* a = new QAction(this);
    a->setObjectName(name);
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, handler);
    addAction(a);
  };
  command("keyundo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [this] { UndoCommand(1); });
  command("keyprevious", {QKeySequence(Qt::Key_PageUp)}, [this] { StepCommand(0, 1); });
  command("keynext", {QKeySequence(Qt::Key_PageDown)}, [this] { StepCommand(2, 1); });
  command("keyfirst", {QKeySequence(Qt::CTRL | Qt::Key_Home)}, [this] { StepCommand(0, 2); });
  command("keylast", {QKeySequence(Qt::CTRL | Qt::Key_End)}, [this] { StepCommand(2, 2); });
  // Zoom in: Ctrl and the main keyboard's + (typed with Shift on most
  // layouts) or its = key, or the keypad's +. One sequence a key: the
  // window system offers a key press under several names (Ctrl+Shift+= is
  // also Ctrl++), and two sequences of the same action that both match
  // make the press ambiguous, which triggers nothing.
  command("keyzoomin", {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
          [this] { ZoomCommand(1); });
  // Zoom out: Ctrl and minus, with Shift too (Ctrl+_ matches neither).
  command("keyzoomout",
          {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Minus)},
          [this] { ZoomCommand(0); });
  command("keyzoomreset", {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { ZoomCommand(2); });
}

}  // namespace qv

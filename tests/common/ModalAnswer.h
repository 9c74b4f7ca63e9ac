// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Answering the modal windows a widget test opens, and sending it mouse and
// key events.
//
// A modal window runs its own event loop, so the test cannot act on it after
// the call that opens it; a ModalAnswer made before that call polls for the
// open modal window and runs its steps on it, one step per poll, with the
// window's events processed in between:
//
//   qvtest::ModalAnswer answer({qvtest::Click("Yes")});
//   int r = box.MsgboxA("Exit?", "vbQuestion + vbYesNo");
//
// A modal window that is still open a few seconds after the last step ran is
// closed with a test failure, so a wrong caption cannot hang the test.
//
// The event helpers deliver spontaneous events through the application, as
// QTest's widget helpers do (mouse grab, focus and event filters take part),
// and keep the held mouse buttons between press and release.

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace qvtest {

// ---- mouse and keys -------------------------------------------------------

inline Qt::MouseButtons& HeldMouseButtons() {
  static Qt::MouseButtons held;
  return held;
}

inline void SendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button,
                      Qt::KeyboardModifiers mods, QPoint pos) {
  if (pos.isNull()) pos = w->rect().center();
  if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
    HeldMouseButtons() |= button;
  if (type == QEvent::MouseButtonRelease) HeldMouseButtons() &= ~Qt::MouseButtons(button);
  QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, HeldMouseButtons(),
                mods);
  QSpontaneKeyEvent::setSpontaneous(&e);
  QApplication::instance()->notify(w, &e);
}

inline void MousePress(QWidget* w, Qt::MouseButton b = Qt::LeftButton,
                       Qt::KeyboardModifiers mods = {}, QPoint pos = {}) {
  SendMouse(w, QEvent::MouseButtonPress, b, mods, pos);
}

inline void MouseRelease(QWidget* w, Qt::MouseButton b = Qt::LeftButton,
                         Qt::KeyboardModifiers mods = {}, QPoint pos = {}) {
  SendMouse(w, QEvent::MouseButtonRelease, b, mods, pos);
}

inline void MouseClick(QWidget* w, Qt::MouseButton b = Qt::LeftButton,
                       Qt::KeyboardModifiers mods = {}, QPoint pos = {}) {
  QPointer<QWidget> target(w);
  MousePress(w, b, mods, pos);
  if (target) MouseRelease(w, b, mods, pos);
}

inline void MouseMove(QWidget* w, QPoint pos, Qt::KeyboardModifiers mods = {}) {
  SendMouse(w, QEvent::MouseMove, Qt::NoButton, mods, pos);
}

inline void SendKey(QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                    const QString& text) {
  if (!w) return;
  QKeyEvent e(type, key, mods, text);
  QSpontaneKeyEvent::setSpontaneous(&e);
  QApplication::instance()->notify(w, &e);
}

inline void KeyPress(QWidget* w, int key, Qt::KeyboardModifiers mods = {},
                     const QString& text = {}) {
  SendKey(w, QEvent::KeyPress, key, mods, text);
}

inline void KeyRelease(QWidget* w, int key, Qt::KeyboardModifiers mods = {},
                       const QString& text = {}) {
  SendKey(w, QEvent::KeyRelease, key, mods, text);
}

inline void KeyClick(QWidget* w, int key, Qt::KeyboardModifiers mods = {},
                     const QString& text = {}) {
  QPointer<QWidget> target(w);
  KeyPress(w, key, mods, text);
  if (target) KeyRelease(w, key, mods, text);
}

// Types the characters one by one, as key press and release with the text.
inline void KeyClicks(QWidget* w, const QString& text) {
  for (QChar c : text) {
    int key = Qt::Key_unknown;
    const QChar up = c.toUpper();
    if (up >= 'A' && up <= 'Z') key = Qt::Key_A + (up.unicode() - 'A');
    if (c >= '0' && c <= '9') key = Qt::Key_0 + (c.unicode() - '0');
    if (c == ' ') key = Qt::Key_Space;
    const Qt::KeyboardModifiers mods = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
    KeyClick(w, key, mods, QString(c));
  }
}

// ---- finding buttons ------------------------------------------------------

// The caption a button shows: a push button's text without its "&"
// mnemonic marks, or a widget's "Caption" property.
inline QString CaptionOf(const QWidget* w) {
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
    QString t = b->text();
    t.replace("&&", QString(QChar(0xFFFF)));
    t.remove('&');
    t.replace(QChar(0xFFFF), "&");
    return t;
  }
  const QVariant caption = w->property("Caption");
  return caption.isValid() ? caption.toString() : QString();
}

// The visible widget under root with that caption, nullptr when none.
inline QWidget* FindCaption(QWidget* root, const QString& caption) {
  if (!root) return nullptr;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    if (w->isVisible() && CaptionOf(w) == caption) return w;
  }
  return nullptr;
}

// The captions of the visible buttons under root, left to right.
inline QStringList VisibleCaptions(QWidget* root) {
  std::vector<std::pair<int, QString>> found;
  for (QWidget* w : root->findChildren<QWidget*>()) {
    const QString c = CaptionOf(w);
    const bool button = qobject_cast<QAbstractButton*>(w) || w->property("Caption").isValid();
    if (button && w->isVisible())
      found.emplace_back(w->mapTo(root, QPoint(0, 0)).x(), c);
  }
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  QStringList out;
  for (const auto& f : found) out << f.second;
  return out;
}

// Presses and releases the mouse button on the button with that caption.
inline bool ClickCaption(QWidget* root, const QString& caption,
                         Qt::MouseButton b = Qt::LeftButton) {
  QWidget* w = FindCaption(root, caption);
  if (!w) {
    ADD_FAILURE() << "no visible button \"" << caption.toStdString() << "\"";
    return false;
  }
  MouseClick(w, b);
  return true;
}

// ---- answering modal windows ----------------------------------------------

class ModalAnswer {
 public:
  using Step = std::function<void(QWidget* modal)>;

  explicit ModalAnswer(std::vector<Step> steps, int pollMs = 5) : steps_(std::move(steps)) {
    timer_.setInterval(pollMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  ~ModalAnswer() { timer_.stop(); }
  ModalAnswer(const ModalAnswer&) = delete;
  ModalAnswer& operator=(const ModalAnswer&) = delete;

  // True when every step has run.
  bool Done() const { return next_ >= steps_.size(); }
  std::size_t StepsRun() const { return next_; }

 private:
  void Poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (next_ < steps_.size()) {
      const Step step = steps_[next_++];
      if (next_ == steps_.size()) {
        lastModal_ = modal;
        sinceLast_.start();
      }
      step(modal);
      return;
    }
    if (modal == lastModal_ && sinceLast_.isValid() && sinceLast_.elapsed() > kGiveUpMs) {
      ADD_FAILURE() << "a modal window stayed open after the last step";
      sinceLast_.invalidate();
      modal->close();
    }
  }

  static constexpr int kGiveUpMs = 3000;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  QTimer timer_;
  QPointer<QWidget> lastModal_;
  QElapsedTimer sinceLast_;
};

// A step that clicks the button with that caption.
inline ModalAnswer::Step Click(const QString& caption, Qt::MouseButton b = Qt::LeftButton) {
  return [caption, b](QWidget* modal) { ClickCaption(modal, caption, b); };
}

// A step that presses a key on the modal window's focus widget (the window
// itself when nothing inside has the focus).
inline ModalAnswer::Step Key(int key, Qt::KeyboardModifiers mods = {}) {
  return [key, mods](QWidget* modal) {
    QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
    KeyClick(target, key, mods);
  };
}

}  // namespace qvtest

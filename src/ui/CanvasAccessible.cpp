// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CanvasAccessible.h"

#include <utility>

#include "ui/BoardCanvas.h"

namespace qv {

namespace {

// One item of a canvas: no object of its own, all it says is read from the
// canvas when asked.
class CanvasItemAccessible : public QAccessibleInterface {
 public:
  CanvasItemAccessible(BoardCanvas* canvas, int index) : canvas_(canvas), index_(index) {}

  // The pointer becomes null when the canvas is destroyed, and the item list can shrink below this
  // index while a client still holds the object. The methods that read an item check this first.
  bool isValid() const override {
    return canvas_ && index_ < static_cast<int>(canvas_->Items().size());
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(canvas_); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    const CanvasItem& item = canvas_->Items()[index_];
    switch (t) {
      case QAccessible::Name: return item.name;
      case QAccessible::Description: return item.description;
      case QAccessible::Value: return item.value;
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!isValid()) return {};
    // Only the part in view is reported. A cell scrolled out entirely gives a null rectangle
    // instead of a screen position outside the viewport.
    const QRect r = canvas_->Items()[index_].rect.intersected(canvas_->FocusFrameRect());
    return r.isEmpty() ? QRect() : QRect(canvas_->mapToGlobal(r.topLeft()), r.size());
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State s;
    if (!isValid()) {
      s.invalid = true;
      return s;
    }
    const bool current = canvas_->CurrentItem() == index_;
    s.focusable = true;
    s.selectable = true;
    s.selected = current;
    s.focused = current && canvas_->hasFocus();
    const QRect inView = canvas_->FocusFrameRect();
    // Being out of view does not make the item invalid: it can still be read and selected.
    if (!canvas_->isVisible() || !inView.intersects(canvas_->Items()[index_].rect)) s.invisible = true;
    return s;
  }

 private:
  QPointer<BoardCanvas> canvas_;
  int index_;
};

// Answers only for the exact class name. Returning null lets QAccessible go on to other factories.
QAccessibleInterface* CanvasFactory(const QString& key, QObject* object) {
  if (key == QLatin1String(BoardCanvas::staticMetaObject.className()))
    if (auto* c = qobject_cast<BoardCanvas*>(object)) return new CanvasAccessible(c);
  return nullptr;
}

}  // namespace

CanvasAccessible::CanvasAccessible(BoardCanvas* canvas) : QAccessibleWidget(canvas, QAccessible::Canvas) {}

// The item objects were registered with QAccessible, which owns them from then on, so they are
// removed by id and not deleted directly.
CanvasAccessible::~CanvasAccessible() {
  for (QAccessible::Id id : std::as_const(children_)) QAccessible::deleteAccessibleInterface(id);
}

BoardCanvas* CanvasAccessible::Canvas() const { return static_cast<BoardCanvas*>(widget()); }

QAccessible::Role CanvasAccessible::role() const {
  return Canvas()->IsTextPage() ? QAccessible::StaticText : QAccessible::Canvas;
}

QString CanvasAccessible::text(QAccessible::Text t) const {
  // Only the value is special for a text page; name and description still come from the widget.
  if (t == QAccessible::Value && Canvas()->IsTextPage()) return Canvas()->PageText();
  return QAccessibleWidget::text(t);
}

int CanvasAccessible::childCount() const {
  return Canvas()->IsTextPage() ? 0 : static_cast<int>(Canvas()->Items().size());
}

// Creates an item's object the first time it is asked for and remembers its id under the index.
// Later calls return the same object, so a client sees a stable identity until ForgetItem or
// ForgetItems drops it.
QAccessibleInterface* CanvasAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  const auto found = children_.constFind(index);
  if (found != children_.constEnd()) return QAccessible::accessibleInterface(*found);
  auto* item = new CanvasItemAccessible(Canvas(), index);
  children_.insert(index, QAccessible::registerAccessibleInterface(item));
  return item;
}

// Compares ids among the objects already handed out. An object whose index lies beyond a list that
// has since become shorter gets -1.
int CanvasAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (!child) return -1;
  const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
  for (auto it = children_.constBegin(); it != children_.constEnd(); ++it)
    if (it.value() == id) return it.key() < childCount() ? it.key() : -1;
  return -1;
}

// Takes screen coordinates and converts them once, since item rectangles are in canvas
// coordinates. Where rectangles overlap, the first item in list order wins.
QAccessibleInterface* CanvasAccessible::childAt(int x, int y) const {
  const QPoint at = Canvas()->mapFromGlobal(QPoint(x, y));
  const auto& items = Canvas()->Items();
  for (int i = 0; i < childCount(); ++i)
    if (items[i].rect.contains(at)) return child(i);
  return nullptr;
}

QRect CanvasAccessible::rect() const {
  const QRect inView = Canvas()->FocusFrameRect();
  return QRect(Canvas()->mapToGlobal(inView.topLeft()), inView.size());
}

void CanvasAccessible::ForgetItem(int index) {
  const auto found = children_.find(index);
  if (found == children_.end()) return;
  const QAccessible::Id id = found.value();
  // The entry goes before the object does, so that child() can't look up an id that is already
  // deleted.
  children_.erase(found);
  QAccessible::deleteAccessibleInterface(id);
}

void CanvasAccessible::ForgetItems() {
  // Empties the map before deleting anything, for the same reason as in ForgetItem.
  const QHash<int, QAccessible::Id> old = std::exchange(children_, {});
  for (QAccessible::Id id : old) QAccessible::deleteAccessibleInterface(id);
}

QAccessibleInterface* CanvasAccessible::focusChild() const {
  if (Canvas()->hasFocus() && Canvas()->CurrentItem() >= 0) return child(Canvas()->CurrentItem());
  return QAccessibleWidget::focusChild();
}

void* CanvasAccessible::interface_cast(QAccessible::InterfaceType t) {
  // The text interface is a second base class, so its pointer differs from this one; the cast to
  // that base is needed before it becomes a void pointer.
  if (t == QAccessible::TextInterface && Canvas()->IsTextPage())
    return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

void CanvasAccessible::selection(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

// Out of range offsets are clamped, and a negative end means the end of the page. On a page of 10
// characters, -3 to -1 gives the whole text, while 8 to 4 gives an empty string.
QString CanvasAccessible::text(int startOffset, int endOffset) const {
  const QString& page = Canvas()->PageText();
  startOffset = qBound(0, startOffset, static_cast<int>(page.size()));
  if (endOffset < 0) endOffset = static_cast<int>(page.size());
  endOffset = qBound(startOffset, endOffset, static_cast<int>(page.size()));
  return page.mid(startOffset, endOffset - startOffset);
}

int CanvasAccessible::characterCount() const { return static_cast<int>(Canvas()->PageText().size()); }

// An offset equal to the character count, just after the last character, still belongs to the run;
// beyond it both ends are -1.
QString CanvasAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  // One run without attributes over the whole text.
  *startOffset = offset < 0 || offset > characterCount() ? -1 : 0;
  *endOffset = offset < 0 || offset > characterCount() ? -1 : characterCount();
  return {};
}

void InstallCanvasAccessibility() {
  // A static local is initialised once, so repeated calls don't register the factory again.
  static const bool installed = [] {
    QAccessible::installFactory(&CanvasFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace qv

#include "arrow_group.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace velmora {

namespace {

void collect(QQuickItem* from, QList<QQuickItem*>& into) {
  for (QQuickItem* child : from->childItems()) {
    if (!child->isVisible()) continue;
    if (child->activeFocusOnTab() && child->isEnabled() && child->width() > 0 && child->height() > 0)
      into.append(child);
    else
      collect(child, into);
  }
}

}  // namespace

ArrowGroup::ArrowGroup(QObject* parent) : QObject(parent), group_(qobject_cast<QQuickItem*>(parent)) {
  if (group_ != nullptr) group_->installEventFilter(this);
}

ArrowGroup* ArrowGroup::qmlAttachedProperties(QObject* object) { return new ArrowGroup(object); }

void ArrowGroup::setOrientation(Qt::Orientations orientation) {
  if (orientation_ == orientation) return;
  orientation_ = orientation;
  emit orientationChanged();
}

bool ArrowGroup::eventFilter(QObject* watched, QEvent* event) {
  if (watched != group_ || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const bool across = orientation_.testFlag(Qt::Horizontal);
  const bool down = orientation_.testFlag(Qt::Vertical);
  switch (key->key()) {
    // Along the group as it is drawn, whatever its layout direction.
    case Qt::Key_Left:
      return across && step(-1);
    case Qt::Key_Right:
      return across && step(1);
    case Qt::Key_Up:
      return down && step(-1);
    case Qt::Key_Down:
      return down && step(1);
    default:
      return false;
  }
}

bool ArrowGroup::step(int by) {
  QQuickWindow* window = group_ != nullptr ? group_->window() : nullptr;
  QQuickItem* focused = window != nullptr ? window->activeFocusItem() : nullptr;
  if (focused == nullptr || !group_->isAncestorOf(focused)) return false;
  QList<QQuickItem*> members;
  collect(group_, members);
  // In the order they are seen along the group: delegates of a view are not kept in model order.
  const bool across = orientation_.testFlag(Qt::Horizontal);
  std::stable_sort(members.begin(), members.end(), [&](QQuickItem* a, QQuickItem* b) {
    const QPointF pa = a->mapToItem(group_, QPointF(0, 0));
    const QPointF pb = b->mapToItem(group_, QPointF(0, 0));
    return across ? pa.x() < pb.x() : pa.y() < pb.y();
  });
  const auto at = std::find_if(members.begin(), members.end(),
                               [&](QQuickItem* m) { return m == focused || m->isAncestorOf(focused); });
  if (at == members.end()) return false;
  const qsizetype next = std::clamp<qsizetype>((at - members.begin()) + by, 0, members.size() - 1);
  members[next]->forceActiveFocus(Qt::TabFocusReason);
  return true;
}

}  // namespace velmora

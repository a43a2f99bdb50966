#include "focus_scroll.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <algorithm>

namespace velmora {

namespace {

// Whether `item` lies in the content of `view`, and not merely in the view's own decorations.
bool insideContent(QQuickItem* view, QQuickItem* item) {
  auto* content = view->property("contentItem").value<QQuickItem*>();
  if (content == nullptr) return false;
  for (QQuickItem* it = item; it != nullptr; it = it->parentItem()) {
    if (it == content) return true;
    if (it == view) return false;
  }
  return false;
}

// The new content position along one axis: the least move that brings [lo, hi] (in the view's
// coordinates) into [start, end] with `margin` to spare, the start winning when it does not fit.
qreal scrolled(qreal position, qreal lo, qreal hi, qreal start, qreal end, qreal margin) {
  if (hi - lo > end - start - 2 * margin || lo < start + margin) return position + lo - start - margin;
  if (hi > end - margin) return position + hi - (end - margin);
  return position;
}

struct Axis {
  const char* position;
  const char* origin;
  const char* size;
  const char* lead;
  const char* trail;
  qreal extent;
};

void scrollAxis(QQuickItem* view, const Axis& axis, qreal lo, qreal hi, qreal start, qreal end, qreal margin) {
  const qreal current = view->property(axis.position).toReal();
  const qreal origin = view->property(axis.origin).toReal();
  const qreal first = origin - view->property(axis.lead).toReal();
  const qreal last =
      std::max(first, origin + view->property(axis.size).toReal() + view->property(axis.trail).toReal() - axis.extent);
  const qreal next = std::clamp(scrolled(current, lo, hi, start, end, margin), first, last);
  if (!qFuzzyCompare(next + 1, current + 1)) view->setProperty(axis.position, next);
}

}  // namespace

FocusScroll::FocusScroll(QObject* parent) : QObject(parent), view_(qobject_cast<QQuickItem*>(parent)) {
  if (view_ == nullptr) return;
  connect(view_, &QQuickItem::windowChanged, this, &FocusScroll::watch);
  // A page shown again (the one above it went) has its focus back before its layout settles: the
  // focused control is brought into view once more when it has.
  connect(view_, &QQuickItem::visibleChanged, this, [this] {
    if (view_ != nullptr && view_->isVisible()) QTimer::singleShot(0, this, &FocusScroll::focusMoved);
  });
  // Content that grows or shrinks after the focus came (a page loading again as it is shown) can
  // leave the focused control out of sight: it is brought back once the layout has settled.
  if (view_->metaObject()->indexOfSignal("contentHeightChanged()") >= 0)
    connect(view_, SIGNAL(contentHeightChanged()), this, SLOT(contentChanged()));
}

void FocusScroll::contentChanged() {
  if (!enabled_ || window_ == nullptr || view_ == nullptr || !insideContent(view_, window_->activeFocusItem())) return;
  QTimer::singleShot(0, this, &FocusScroll::focusMoved);
}

FocusScroll* FocusScroll::qmlAttachedProperties(QObject* object) { return new FocusScroll(object); }

void FocusScroll::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  watch();
  emit enabledChanged();
}

void FocusScroll::setMargin(qreal margin) {
  if (qFuzzyCompare(margin_, margin)) return;
  margin_ = margin;
  emit marginChanged();
}

void FocusScroll::watch() {
  QQuickWindow* window = enabled_ && view_ != nullptr ? view_->window() : nullptr;
  if (window == window_ && focusConnection_) return;
  disconnect(focusConnection_);
  window_ = window;
  if (window_ != nullptr)
    focusConnection_ = connect(window_, &QQuickWindow::activeFocusItemChanged, this, &FocusScroll::focusMoved);
}

void FocusScroll::focusMoved() {
  if (window_ != nullptr && view_ != nullptr) reveal(view_, window_->activeFocusItem());
}

void FocusScroll::reveal(QQuickItem* view, QQuickItem* item) {
  auto* self = qobject_cast<FocusScroll*>(qmlAttachedPropertiesObject<FocusScroll>(view, false));
  if (self == nullptr || !self->enabled() || item == nullptr || !view->isVisible() || !insideContent(view, item))
    return;
  // An inner view of the same kind brings the item into its own viewport first; this view then
  // shows that viewport's part of the item.
  QRectF rect = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
  for (QQuickItem* it = item->parentItem(); it != nullptr && it != view; it = it->parentItem()) {
    auto* inner = qobject_cast<FocusScroll*>(qmlAttachedPropertiesObject<FocusScroll>(it, false));
    if (inner != nullptr && inner->enabled() && inner != self) {
      reveal(it, item);
      rect = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()))
                 .intersected(it->mapRectToItem(view, QRectF(0, 0, it->width(), it->height())));
    }
  }
  const qreal margin = self->margin_;
  if (view->property("contentHeight").toReal() > view->height())
    scrollAxis(view, {"contentY", "originY", "contentHeight", "topMargin", "bottomMargin", view->height()}, rect.top(),
               rect.bottom(), self->topInset_, view->height() - self->bottomInset_, margin);
  if (view->property("contentWidth").toReal() > view->width())
    scrollAxis(view, {"contentX", "originX", "contentWidth", "leftMargin", "rightMargin", view->width()}, rect.left(),
               rect.right(), 0, view->width(), margin);
}

}  // namespace velmora

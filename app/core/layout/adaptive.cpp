#include "app/core/layout/adaptive.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace velmora {

AdaptiveAttached::AdaptiveAttached(QObject* owner) : QObject(owner) {
  if (auto* item = qobject_cast<QQuickItem*>(owner)) {
    connect(item, &QQuickItem::windowChanged, this, &AdaptiveAttached::follow);
    follow(item->window());
  }
}

void AdaptiveAttached::follow(QQuickWindow* window) {
  disconnect(widthConnection_);
  window_ = window;
  if (window) widthConnection_ = connect(window, &QWindow::widthChanged, this, &AdaptiveAttached::update);
  update();
}

void AdaptiveAttached::update() {
  // An item taken out of its window (a page the router has moved off screen) keeps its last width
  // class: nothing it shows may switch layouts, or start loading, because it left.
  if (!window_) return;
  const bool wide = Adaptive::isWide(window_->width());
  if (wide == wide_) return;
  wide_ = wide;
  emit isWideChanged();
}

}  // namespace velmora

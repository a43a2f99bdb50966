#include "app/features/payment/presentation/first_frame.h"

#include <QQuickWindow>

namespace velmora {

FirstFrame::FirstFrame(QQuickItem* parent) : QQuickItem(parent) {}

void FirstFrame::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change != ItemSceneChange) return;
  disconnect(swapped_);
  if (!drawn_ && data.window) watch(data.window);
}

void FirstFrame::watch(QQuickWindow* window) {
  // The swap is reported on the render thread: the connection is queued to this item's.
  swapped_ = connect(
      window, &QQuickWindow::frameSwapped, this,
      [this] {
        disconnect(swapped_);
        if (drawn_) return;
        drawn_ = true;
        emit drawnChanged();
      },
      Qt::QueuedConnection);
  window->update();
}

}  // namespace velmora

#include "app/core/layout/scale_host.h"

#include "app/core/layout/scale.h"

#include <QQuickWindow>

namespace velmora {

ScaleHost::ScaleHost(QQuickItem* parent) : QQuickItem(parent) {}

void ScaleHost::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemSceneChange) follow(data.window);
}

void ScaleHost::follow(QQuickWindow* window) {
  disconnect(widthConnection_);
  window_ = window;
  if (!window) return;
  widthConnection_ = connect(window, &QWindow::widthChanged, this, &ScaleHost::update);
  // Set before the first frame, so the first screen is already drawn at its scale.
  update();
}

void ScaleHost::update() {
  if (window_) Scale::setFactor(Scale::factorForWidth(window_->width()));
}

}  // namespace velmora

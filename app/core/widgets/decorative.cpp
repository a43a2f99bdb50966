#include "decorative.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace velmora {

Decorative::Decorative(QObject* parent) : QObject(parent) {}

Decorative* Decorative::qmlAttachedProperties(QObject* object) { return new Decorative(object); }

void Decorative::setLayer(bool layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  emit layerChanged();
}

bool Decorative::marked(const QObject* item) {
  for (auto* it = qobject_cast<const QQuickItem*>(item); it; it = it->parentItem()) {
    const auto* attached = qobject_cast<Decorative*>(qmlAttachedPropertiesObject<Decorative>(it, false));
    if (attached && attached->layer()) return true;
  }
  return false;
}

}  // namespace velmora

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora {

// Marks a layer that only decorates (faint lines, a pattern, art laid behind or over content on
// purpose): `Decorative.layer: true` on its root item. The layout check of the tests and the
// screenshot tool leaves such a layer and what it holds out, as text and as cover.
class Decorative : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("attached to an item")
  QML_ATTACHED(velmora::Decorative)
  Q_PROPERTY(bool layer READ layer WRITE setLayer NOTIFY layerChanged)

 public:
  explicit Decorative(QObject* parent = nullptr);

  static Decorative* qmlAttachedProperties(QObject* object);

  bool layer() const { return layer_; }
  void setLayer(bool layer);

  // Whether `item` or one of its ancestors is marked.
  static bool marked(const QObject* item);

 signals:
  void layerChanged();

 private:
  bool layer_ = false;
};

}  // namespace velmora

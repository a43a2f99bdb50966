#pragma once

#include <QPointer>
#include <QQuickItem>

namespace velmora {

// Holds the routed content and keeps `Scale.factor` in step with the width of its window: a
// change across 600 logical pixels rescales every view bound to the factor.
class ScaleHost : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
 public:
  explicit ScaleHost(QQuickItem* parent = nullptr);

 protected:
  void itemChange(ItemChange change, const ItemChangeData& data) override;

 private:
  void follow(QQuickWindow* window);
  void update();
  QPointer<QQuickWindow> window_;
  QMetaObject::Connection widthConnection_;
};

}  // namespace velmora

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>

namespace velmora {

// The Learn tab's loading shape: one filled outline with ten rounded lobes, in `color`. The view
// turns it.
class LoaderPainter : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

 public:
  explicit LoaderPainter(QQuickItem* parent = nullptr);

  QColor color() const { return color_; }
  void setColor(const QColor& color);

  // The outline in a square of side `side`: 361 points, one per degree, at the radius
  // h × (0.86 + 0.14 × cos 10a) from the centre (h half the side), joined and closed.
  static QPainterPath outline(qreal side);

  void paint(QPainter* painter) override;

 signals:
  void colorChanged();

 private:
  QColor color_;
};

}  // namespace velmora

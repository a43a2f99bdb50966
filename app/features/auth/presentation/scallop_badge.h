#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>

namespace velmora {

// The request-under-review badge: a disc with 14 shallow lobes, filled with one colour.
class ScallopBadge : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

 public:
  explicit ScallopBadge(QQuickItem* parent = nullptr);

  // The outline on a w × h canvas: 361 points, one per whole degree, 0 to 360.
  static QPainterPath outline(double w, double h);

  QColor color() const { return color_; }
  void setColor(const QColor& c);
  void paint(QPainter* painter) override;

 signals:
  void colorChanged();

 private:
  QColor color_;
};

}  // namespace velmora

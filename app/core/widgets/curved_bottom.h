#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QSizeF>

namespace velmora {

// A header band whose lower edge is a shallow arch: the straight left, top and right edges, and at
// the bottom a quadratic curve from the bottom-left to the bottom-right corner whose control point
// lies 24 logical pixels (never scaled) above the middle of the bottom edge, so the middle sits 12
// above the corners. It fills that shape with `color` at whatever size it is given; the content of
// the header goes on top of it. The category screen's coloured header is one; so is any header
// that wants that edge.
class CurvedBottom : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)

 public:
  static constexpr double rise = 24;

  explicit CurvedBottom(QQuickItem* parent = nullptr);

  QColor color() const { return color_; }
  void setColor(const QColor& color);

  // The kept area of a header of that size.
  static QPainterPath shape(QSizeF size);

  void paint(QPainter* painter) override;

 signals:
  void colorChanged();

 private:
  QColor color_ = Qt::transparent;
};

}  // namespace velmora

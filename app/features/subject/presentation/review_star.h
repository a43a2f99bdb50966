#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QQuickPaintedItem>

namespace velmora {

// A five-pointed star with rounded points, filled or drawn as an outline (the icon font has only
// outlines).
class ReviewStar : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool filled READ filled WRITE setFilled NOTIFY filledChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

 public:
  explicit ReviewStar(QQuickItem* parent = nullptr);

  bool filled() const { return filled_; }
  void setFilled(bool filled);
  QColor color() const { return color_; }
  void setColor(const QColor& color);

  void paint(QPainter* painter) override;

 signals:
  void filledChanged();
  void colorChanged();

 private:
  bool filled_ = false;
  QColor color_;
};

}  // namespace velmora

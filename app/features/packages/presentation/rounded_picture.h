#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>

namespace velmora {

// A shipped picture that covers its box (anchored at the middle of its left edge) inside rounded
// corners.
class RoundedPicture : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
  Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
  Q_PROPERTY(bool ready READ ready NOTIFY sourceChanged FINAL)

 public:
  explicit RoundedPicture(QQuickItem* parent = nullptr);

  QUrl source() const { return source_; }
  void setSource(const QUrl& source);
  qreal radius() const { return radius_; }
  void setRadius(qreal radius);
  bool ready() const { return !image_.isNull(); }

  void paint(QPainter* painter) override;

 signals:
  void sourceChanged();
  void radiusChanged();

 private:
  QUrl source_;
  QImage image_;
  qreal radius_ = 0;
};

}  // namespace velmora

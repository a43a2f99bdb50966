#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>

namespace velmora {

// The wide header's lower edge: an oval in the paper colour, centred on the box's bottom edge,
// twice the box high and `width / 0.6287…` wide, so the band above ends in a dome.
class DomeArc : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
 public:
  explicit DomeArc(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;
};

// The featured revision card's background: a mustard gradient, a large circle low on the right
// and a small smiling face, clipped to rounded corners.
class EssentialsCardArt : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
 public:
  explicit EssentialsCardArt(QQuickItem* parent = nullptr);
  void paint(QPainter* painter) override;

  // The face's three strokes in a w × h box at the painter's origin.
  static void paintFace(QPainter* painter, qreal w, qreal h);
};

}  // namespace velmora

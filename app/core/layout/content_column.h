#pragma once

#include <QQuickItem>

#include <limits>

namespace velmora {

// A column that caps the width of its content: each child gets the available width, at most
// `maxWidth`, and is placed by `alignment`. Heights are left to the children.
class ContentColumn : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(qreal maxWidth READ maxWidth WRITE setMaxWidth NOTIFY maxWidthChanged FINAL)
  Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged FINAL)
 public:
  explicit ContentColumn(QQuickItem* parent = nullptr);

  qreal maxWidth() const { return maxWidth_; }
  void setMaxWidth(qreal maxWidth);
  Qt::Alignment alignment() const { return alignment_; }
  void setAlignment(Qt::Alignment alignment);

 signals:
  void maxWidthChanged();
  void alignmentChanged();

 protected:
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  void updatePolish() override;

 private:
  qreal maxWidth_ = std::numeric_limits<qreal>::infinity();
  Qt::Alignment alignment_ = Qt::AlignTop | Qt::AlignHCenter;
};

}  // namespace velmora

#include "app/core/layout/content_column.h"

#include <algorithm>

namespace velmora {

ContentColumn::ContentColumn(QQuickItem* parent) : QQuickItem(parent) {}

void ContentColumn::setMaxWidth(qreal maxWidth) {
  if (maxWidth == maxWidth_) return;
  maxWidth_ = maxWidth;
  polish();
  emit maxWidthChanged();
}

void ContentColumn::setAlignment(Qt::Alignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  polish();
  emit alignmentChanged();
}

void ContentColumn::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickItem::geometryChange(newGeometry, oldGeometry);
  polish();
}

void ContentColumn::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemChildAddedChange) {
    // A child that changes its own height is placed again (vertical alignment).
    connect(data.item, &QQuickItem::heightChanged, this, &QQuickItem::polish);
    connect(data.item, &QQuickItem::implicitWidthChanged, this, &QQuickItem::polish);
    polish();
  }
}

void ContentColumn::updatePolish() {
  qreal implicitW = 0;
  qreal implicitH = 0;
  for (QQuickItem* child : childItems()) {
    const qreal w = std::min(width(), maxWidth_);
    child->setWidth(w);
    qreal x = 0;
    if (alignment_ & Qt::AlignHCenter)
      x = (width() - w) / 2;
    else if (alignment_ & Qt::AlignRight)
      x = width() - w;
    qreal y = 0;
    if (alignment_ & Qt::AlignVCenter)
      y = (height() - child->height()) / 2;
    else if (alignment_ & Qt::AlignBottom)
      y = height() - child->height();
    child->setPosition({x, std::max<qreal>(0, y)});
    implicitW = std::max(implicitW, std::min(child->implicitWidth(), maxWidth_));
    implicitH = std::max(implicitH, child->height());
  }
  setImplicitSize(implicitW, implicitH);
}

}  // namespace velmora

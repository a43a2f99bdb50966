#include "app/features/notes/presentation/pdf_page_item.h"

#include <QPainter>
#include <QQuickWindow>

#include <cmath>

namespace velmora {

PdfPageItem::PdfPageItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setOpaquePainting(true);
  // Pixels come from the render at the device's scale; no second smoothing pass is needed when
  // the sizes match.
  setAntialiasing(false);
}

void PdfPageItem::setCache(PdfRenderCache* cache) {
  if (cache_ == cache) return;
  if (renderedConnection_) disconnect(renderedConnection_);
  cache_ = cache;
  if (cache_) renderedConnection_ = connect(cache_, &PdfRenderCache::rendered, this, &PdfPageItem::onRendered);
  setDrawn(false);
  update();
  emit cacheChanged();
}

void PdfPageItem::setPage(int page) {
  if (page_ == page) return;
  page_ = page;
  setDrawn(false);
  update();
  emit pageChanged();
}

void PdfPageItem::setDark(bool dark) {
  if (dark_ == dark) return;
  dark_ = dark;
  setDrawn(false);
  update();
  emit darkChanged();
}

void PdfPageItem::geometryChange(const QRectF& next, const QRectF& old) {
  QQuickPaintedItem::geometryChange(next, old);
  if (next.size() != old.size()) {
    setDrawn(false);
    update();
  }
}

void PdfPageItem::onRendered(int page) {
  if (page == page_ && !drawn_) update();
}

void PdfPageItem::setDrawn(bool drawn) {
  if (drawn_ == drawn) return;
  drawn_ = drawn;
  emit drawnChanged();
}

void PdfPageItem::paint(QPainter* painter) {
  const QRectF area(0, 0, width(), height());
  const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  const QSize pixels(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
  const QImage image = cache_ ? cache_->image(page_, pixels, dark_) : QImage();
  if (image.isNull()) {
    // Paper, as the filter would show it, until the page arrives.
    painter->fillRect(area, dark_ ? QColor(0x0E, 0x18, 0x30) : QColor(Qt::white));
    return;
  }
  painter->setRenderHint(QPainter::SmoothPixmapTransform, image.size() != pixels);
  painter->drawImage(area, image);
  // Painting may run on the render thread: the flag is raised on the item's own.
  if (image.size() == pixels)
    QMetaObject::invokeMethod(
        this, [this] { setDrawn(true); }, Qt::QueuedConnection);
}

}  // namespace velmora

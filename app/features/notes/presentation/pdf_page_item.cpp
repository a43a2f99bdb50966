#include "app/features/notes/presentation/pdf_page_item.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <cmath>

namespace velmora {

PdfPageItem::PdfPageItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, true); }

void PdfPageItem::setCache(PdfRenderCache* cache) {
  if (cache_ == cache) return;
  if (renderedConnection_) disconnect(renderedConnection_);
  cache_ = cache;
  if (cache_) renderedConnection_ = connect(cache_, &PdfRenderCache::rendered, this, &PdfPageItem::onRendered);
  setDrawn(false);
  refresh();
  emit cacheChanged();
}

void PdfPageItem::setPage(int page) {
  if (page_ == page) return;
  page_ = page;
  setDrawn(false);
  refresh();
  emit pageChanged();
}

void PdfPageItem::setDark(bool dark) {
  if (dark_ == dark) return;
  dark_ = dark;
  setDrawn(false);
  refresh();
  emit darkChanged();
}

void PdfPageItem::geometryChange(const QRectF& next, const QRectF& old) {
  QQuickItem::geometryChange(next, old);
  if (next.size() != old.size()) {
    setDrawn(false);
    refresh();
  }
}

void PdfPageItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) refresh();
}

void PdfPageItem::onRendered(int page) {
  if (page == page_ && !drawn_) refresh();
}

void PdfPageItem::setDrawn(bool drawn) {
  if (drawn_ == drawn) return;
  drawn_ = drawn;
  emit drawnChanged();
}

void PdfPageItem::refresh() {
  const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
  const QSize pixels(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
  const QImage image = cache_ && window() && !pixels.isEmpty() ? cache_->image(page_, pixels, dark_) : QImage();
  exact_ = !image.isNull() && image.size() == pixels;
  if (image.cacheKey() != image_.cacheKey() || image.isNull() != image_.isNull()) {
    image_ = image;
    imageChanged_ = true;
  }
  update();
}

QSGNode* PdfPageItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const QRectF area = boundingRect();
  // Plain paper until an image is there, then the image as a texture the node owns.
  const bool wantImage = !image_.isNull();
  if (old && wantImage != nodeIsImage_) {
    delete old;
    old = nullptr;
  }
  nodeIsImage_ = wantImage;
  if (!wantImage) {
    auto* paper = static_cast<QSGRectangleNode*>(old);
    if (!paper) paper = window()->createRectangleNode();
    // Paper, as the filter would show it, until the page arrives.
    paper->setColor(dark_ ? QColor(0x0E, 0x18, 0x30) : QColor(Qt::white));
    paper->setRect(area);
    imageChanged_ = false;
    return paper;
  }
  auto* node = static_cast<QSGImageNode*>(old);
  if (!node) {
    node = window()->createImageNode();
    node->setOwnsTexture(true);
    imageChanged_ = true;
  }
  if (imageChanged_) {
    // The node deletes the texture it showed before.
    node->setTexture(window()->createTextureFromImage(image_, QQuickWindow::TextureIsOpaque));
    imageChanged_ = false;
  }
  // Pixels come from the render at the device's scale: no smoothing when the sizes match.
  node->setFiltering(exact_ ? QSGTexture::Nearest : QSGTexture::Linear);
  node->setRect(area);
  // The scene graph may sync on the render thread: the flag is raised on the item's own.
  if (exact_)
    QMetaObject::invokeMethod(
        this, [this] { setDrawn(true); }, Qt::QueuedConnection);
  return node;
}

}  // namespace velmora

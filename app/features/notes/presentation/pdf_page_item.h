#pragma once

#include "app/features/notes/presentation/pdf_render_cache.h"

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QPointer>
#include <QQuickItem>

namespace velmora {

// One page of the notes column: shows the page its cache renders for the item's size (the closest
// size held while that one is made, plain paper before any), and refreshes when it arrives. The
// cached image goes to the scene graph as a texture as it is: no page-sized copy is painted per
// item.
class PdfPageItem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(velmora::PdfRenderCache* cache READ cache WRITE setCache NOTIFY cacheChanged)
  Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
  Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
  // Whether the page at the item's size has been drawn (the viewer waits on the first, as do tests
  // and the benchmark).
  Q_PROPERTY(bool drawn READ drawn NOTIFY drawnChanged)

 public:
  explicit PdfPageItem(QQuickItem* parent = nullptr);

  PdfRenderCache* cache() const { return cache_; }
  void setCache(PdfRenderCache* cache);
  int page() const { return page_; }
  void setPage(int page);
  bool dark() const { return dark_; }
  void setDark(bool dark);
  bool drawn() const { return drawn_; }

 signals:
  void cacheChanged();
  void pageChanged();
  void darkChanged();
  void drawnChanged();

 protected:
  void geometryChange(const QRectF& next, const QRectF& old) override;
  void itemChange(ItemChange change, const ItemChangeData& data) override;
  QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

 private:
  // Asks the cache for the page at the item's size in device pixels and shows what it has.
  void refresh();
  void onRendered(int page);
  void setDrawn(bool drawn);

  QPointer<PdfRenderCache> cache_;
  QMetaObject::Connection renderedConnection_;
  int page_ = 0;
  bool dark_ = false;
  bool drawn_ = false;
  // What the next frame shows; `imageChanged_` until its texture is made.
  QImage image_;
  bool exact_ = false;
  bool imageChanged_ = false;
  // Which node the scene graph holds (touched only while the scene graph syncs).
  bool nodeIsImage_ = false;
};

}  // namespace velmora

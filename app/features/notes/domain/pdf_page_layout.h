#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace velmora {

// A point of the document: a 1-based page and a place on it in PDF points.
struct PdfDocPoint {
  int page = 1;
  QPointF at;
  bool operator==(const PdfDocPoint&) const = default;
};

// Where the pages of a document stand in the scrolling column: one under the other with a margin
// of 8 around each, the widest page as wide as the view at zoom 1, narrower pages centred. All
// positions are in the column's coordinates (logical pixels), pages counted from 1.
class PdfPageLayout {
 public:
  static constexpr double margin = 8;
  static constexpr double minZoom = 0.1;
  static constexpr double maxZoom = 8;

  PdfPageLayout() = default;
  // `pageSizes` in PDF points, in page order.
  PdfPageLayout(QList<QSizeF> pageSizes, double viewWidth, double zoom);

  int pageCount() const { return int(rects_.size()); }
  double zoom() const { return zoom_; }
  QSizeF contentSize() const { return content_; }
  QRectF pageRect(int page) const { return rects_.value(page - 1); }
  // Pixels per PDF point of `page`.
  double pixelsPerPoint(int page) const;

  // The page whose slot (its rectangle and the margin below it) holds column y, clamped to the
  // first and last page; 0 without pages.
  int pageAtY(double y) const;
  // The page that fills most of the view's height between `top` and `top + height` (the first
  // of equals); 0 without pages.
  int pageInView(double top, double height) const;
  // The pages that touch the band between `top` and `bottom`: first and last, or {0, -1}.
  std::pair<int, int> pagesBetween(double top, double bottom) const;

  PdfDocPoint docPointAt(QPointF columnPoint) const;
  QPointF columnPointOf(const PdfDocPoint& point) const;
  // The scroll position (top left of the view) that puts `point` at the centre of a view of
  // `viewSize`, kept within the column.
  QPointF scrollToCentre(const PdfDocPoint& point, QSizeF viewSize) const;
  // The scroll position that shows `page` at the top of the view.
  QPointF scrollToPage(int page, QSizeF viewSize, double currentX) const;
  QPointF clampScroll(QPointF scroll, QSizeF viewSize) const;

  // One step of zoom up or down from `zoom`, within the limits.
  static double zoomIn(double zoom);
  static double zoomOut(double zoom);

 private:
  QList<QSizeF> sizes_;
  QList<QRectF> rects_;
  QSizeF content_;
  double zoom_ = 1;
};

}  // namespace velmora

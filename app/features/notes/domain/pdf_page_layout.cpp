/*
 * Lays document pages out in one scrolling column and converts between column pixels, page points
 * and scroll positions. The constructor fixes the page rectangles from the view width and zoom,
 * and the other methods only read them, so a new width or zoom needs a new layout. Scroll targets
 * pass through clampScroll to stay within the column.
 */
#include "app/features/notes/domain/pdf_page_layout.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

// The zoom steps: fit width is 1.
constexpr std::array<double, 13> steps = {0.1, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 4, 6, 8};

}  // namespace

PdfPageLayout::PdfPageLayout(QList<QSizeF> pageSizes, double viewWidth, double zoom)
    : sizes_(std::move(pageSizes)), zoom_(std::clamp(zoom, minZoom, maxZoom)) {
  double widest = 0;
  for (const QSizeF& s : sizes_) widest = std::max(widest, s.width());
  // At least 1, so a view narrower than its margins still gives a positive scale. View 416, widest
  // page 800 and zoom 1 give fit 400 and scale 0.5; a 400 point page is then 200 wide and starts
  // at x 108.
  const double fit = std::max(1.0, viewWidth - 2 * margin);
  const double scale = widest > 0 ? fit / widest * zoom_ : 0;
  const double columnWidth = std::max(viewWidth, widest * scale + 2 * margin);
  double y = margin;
  rects_.reserve(sizes_.size());
  for (const QSizeF& s : sizes_) {
    const double w = s.width() * scale;
    const double h = s.height() * scale;
    rects_ << QRectF((columnWidth - w) / 2, y, w, h);
    y += h + margin;
  }
  content_ = QSizeF(columnWidth, sizes_.isEmpty() ? 0 : y);
}

double PdfPageLayout::pixelsPerPoint(int page) const {
  const QSizeF s = sizes_.value(page - 1);
  return s.width() > 0 ? pageRect(page).width() / s.width() : 0;
}

int PdfPageLayout::pageAtY(double y) const {
  if (rects_.isEmpty()) return 0;
  // The first page whose slot ends below y.
  const auto it = std::upper_bound(rects_.cbegin(), rects_.cend(), y,
                                   [](double v, const QRectF& r) { return v < r.bottom() + margin; });
  // Past the last slot the answer is the last page; above the first page it is page 1, the first
  // whose slot ends after y.
  return it == rects_.cend() ? pageCount() : int(it - rects_.cbegin()) + 1;
}

int PdfPageLayout::pageInView(double top, double height) const {
  const auto [first, last] = pagesBetween(top, top + height);
  int best = 0;
  double bestShown = -1;
  for (int p = first; p <= last; ++p) {
    const QRectF r = pageRect(p);
    const double shown = std::min(r.bottom(), top + height) - std::max(r.top(), top);
    if (shown > bestShown) {
      best = p;
      bestShown = shown;
    }
  }
  // A view inside the gap between pages can leave no overlap above -1, and pageAtY then picks the
  // page above. With page 1 ending at 108 and page 2 starting at 116, a view from 110 to 114 gives
  // page 2 an overlap of -2, so page 1 is returned.
  return best > 0 ? best : pageAtY(top);
}

std::pair<int, int> PdfPageLayout::pagesBetween(double top, double bottom) const {
  if (rects_.isEmpty() || bottom < top) return {0, -1};
  int first = pageAtY(top);
  // pageAtY counts the margin below a page as part of its slot, so a band starting in that margin
  // begins with the next page.
  if (pageRect(first).bottom() < top && first < pageCount()) ++first;
  int last = pageAtY(bottom);
  if (pageRect(last).top() > bottom && last > 1) --last;
  return last < first ? std::pair{first, first} : std::pair{first, last};
}

PdfDocPoint PdfPageLayout::docPointAt(QPointF p) const {
  const int page = pageAtY(p.y());
  if (page == 0) return {};
  const QRectF r = pageRect(page);
  const double ppp = pixelsPerPoint(page);
  // A page without width has no scale to divide by; its number is still reported, with the point
  // at its top left.
  if (ppp <= 0) return {page, {}};
  return {page, QPointF((p.x() - r.left()) / ppp, (p.y() - r.top()) / ppp)};
}

QPointF PdfPageLayout::columnPointOf(const PdfDocPoint& point) const {
  if (rects_.isEmpty()) return {};
  const int page = std::clamp(point.page, 1, pageCount());
  const QRectF r = pageRect(page);
  const double ppp = pixelsPerPoint(page);
  return {r.left() + point.at.x() * ppp, r.top() + point.at.y() * ppp};
}

QPointF PdfPageLayout::clampScroll(QPointF s, QSizeF view) const {
  // Zero when the column is narrower than the view, which keeps the clamp bounds in order and pins
  // that axis to its start.
  const double maxX = std::max(0.0, content_.width() - view.width());
  const double maxY = std::max(0.0, content_.height() - view.height());
  return {std::clamp(s.x(), 0.0, maxX), std::clamp(s.y(), 0.0, maxY)};
}

QPointF PdfPageLayout::scrollToCentre(const PdfDocPoint& point, QSizeF view) const {
  const QPointF c = columnPointOf(point);
  return clampScroll({c.x() - view.width() / 2, c.y() - view.height() / 2}, view);
}

QPointF PdfPageLayout::scrollToPage(int page, QSizeF view, double currentX) const {
  if (rects_.isEmpty()) return {};
  const QRectF r = pageRect(std::clamp(page, 1, pageCount()));
  // One margin above the page, so the gap over it shows too.
  return clampScroll({currentX, r.top() - margin}, view);
}

double PdfPageLayout::zoomIn(double zoom) {
  // The tolerance keeps a zoom that differs from a step only by rounding from returning that same
  // step. From 1.1 the result is 1.25.
  for (double s : steps)
    if (s > zoom + 1e-9) return s;
  return maxZoom;
}

double PdfPageLayout::zoomOut(double zoom) {
  // Walks from the largest step down, so the first one below zoom is the nearest: 1.1 gives 1.
  for (auto it = steps.rbegin(); it != steps.rend(); ++it)
    if (*it < zoom - 1e-9) return *it;
  return minZoom;
}

}  // namespace velmora

#include "app/features/notes/presentation/pdf_render_cache.h"

#include "app/features/notes/domain/pdf_dark_filter.h"

#include <QPainter>
#include <QPdfDocument>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace velmora {

size_t qHash(const PdfRenderCache::Key& key, size_t seed) { return qHashMulti(seed, key.page, key.width, key.dark); }

namespace {

QImage renderPage(QPdfDocument* document, int page, QSize pixels, bool dark) {
  QImage raw = document->render(page - 1, pixels);
  // Unpainted parts of a rendered page are transparent: the paper is white.
  QImage out(pixels, QImage::Format_RGB32);
  out.fill(Qt::white);
  if (!raw.isNull()) {
    QPainter painter(&out);
    painter.drawImage(0, 0, raw);
  }
  if (dark) applyDarkFilter(out);
  return out;
}

}  // namespace

PdfRenderCache::PdfRenderCache(QObject* parent) : QObject(parent) {
  // One worker: the PDF engine renders one page at a time anyway.
  pool_.setMaxThreadCount(1);
}

PdfRenderCache::~PdfRenderCache() { waitForIdle(); }

void PdfRenderCache::setDocument(QPdfDocument* document) {
  waitForIdle();
  document_ = document;
  images_.clear();
  order_.clear();
  pending_.clear();
  bytes_ = 0;
  keepPages(1, std::numeric_limits<int>::max());
}

void PdfRenderCache::keepPages(int first, int last) {
  const std::lock_guard hold(wanted_->lock);
  wanted_->first = first;
  wanted_->last = last;
}

void PdfRenderCache::waitForIdle() {
  pool_.waitForDone();
  QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

QImage PdfRenderCache::image(int page, QSize pixels, bool dark) {
  if (!document_ || pixels.isEmpty() || page < 1 || page > document_->pageCount()) return {};
  const Key key{page, pixels.width(), dark};
  if (auto it = images_.constFind(key); it != images_.cend()) {
    touch(key);
    return *it;
  }
  {
    const std::lock_guard hold(wanted_->lock);
    wanted_->width.insert({page, dark}, pixels.width());
  }
  if (!pending_.contains(key)) {
    pending_.insert(key);
    QPointer<PdfRenderCache> self(this);
    QPdfDocument* document = document_;
    std::shared_ptr<Wanted> wanted = wanted_;
    auto done = QtConcurrent::run(&pool_, [document, page, pixels, dark, wanted] {
      {
        const std::lock_guard hold(wanted->lock);
        if (wanted->width.value({page, dark}) != pixels.width() || page < wanted->first || page > wanted->last)
          return QImage();
      }
      return renderPage(document, page, pixels, dark);
    });
    done.then(this, [self, key](QImage image) {
      if (!self || !self->pending_.remove(key)) return;
      if (!image.isNull()) self->store(key, std::move(image));
      emit self->rendered(key.page);
    });
  }
  // Meanwhile the closest size held stands in (after a zoom, the page drawn before it).
  QImage best;
  int bestGap = std::numeric_limits<int>::max();
  for (auto it = images_.cbegin(); it != images_.cend(); ++it) {
    if (it.key().page != page || it.key().dark != dark) continue;
    const int gap = std::abs(it.key().width - pixels.width());
    if (gap < bestGap) {
      bestGap = gap;
      best = it.value();
    }
  }
  return best;
}

void PdfRenderCache::store(const Key& key, QImage image) {
  bytes_ += image.sizeInBytes();
  images_.insert(key, std::move(image));
  order_.push_back(key);
  // Keep at least the newest page, whatever its size.
  while (bytes_ > budget_ && order_.size() > 1) {
    const Key old = order_.front();
    order_.pop_front();
    bytes_ -= images_.value(old).sizeInBytes();
    images_.remove(old);
  }
}

void PdfRenderCache::touch(const Key& key) {
  const auto it = std::find(order_.begin(), order_.end(), key);
  if (it != order_.end()) order_.splice(order_.end(), order_, it);
}

}  // namespace velmora

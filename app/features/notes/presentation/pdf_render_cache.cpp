#include "app/features/notes/presentation/pdf_render_cache.h"

#include "app/features/notes/domain/pdf_dark_filter.h"

#include <QPainter>
#include <QPdfDocument>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <optional>
#include <utility>

namespace velmora {

size_t qHash(const PdfRenderCache::Key& key, size_t seed) { return qHashMulti(seed, key.page, key.width, key.dark); }

namespace {

// Puts an image the engine rendered onto white paper (its unpainted parts are transparent):
// into `paper` when one is given (a spare buffer of the same size), otherwise in place, and makes
// the result an opaque page. False for a format it does not know.
bool onWhite(QImage& image, QImage& paper) {
  const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
  if (!premultiplied && image.format() != QImage::Format_ARGB32) return false;
  const bool inPlace = paper.isNull();
  // The sizes and lines are read once: each call is a call into the library.
  const int width = image.width(), height = image.height();
  const qsizetype fromStride = image.bytesPerLine();
  uchar* toBits = inPlace ? image.bits() : paper.bits();
  const uchar* fromBits = inPlace ? toBits : std::as_const(image).constBits();
  const qsizetype toStride = inPlace ? fromStride : paper.bytesPerLine();
  for (int y = 0; y < height; ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(fromBits + y * fromStride);
    auto* to = reinterpret_cast<QRgb*>(toBits + y * toStride);
    for (int x = 0; x < width; ++x) {
      const QRgb p = from[x];
      const int a = qAlpha(p);
      if (a == 255) {
        to[x] = p;
        continue;
      }
      // Most of a page is bare paper.
      if (a == 0) {
        to[x] = 0xffffffff;
        continue;
      }
      const int white = 255 - a;
      if (premultiplied) {
        to[x] = qRgb(qRed(p) + white, qGreen(p) + white, qBlue(p) + white);
      } else {
        auto mix = [&](int c) { return (c * a + 255 * white + 127) / 255; };
        to[x] = qRgb(mix(qRed(p)), mix(qGreen(p)), mix(qBlue(p)));
      }
    }
  }
  if (inPlace)
    image.reinterpretAsFormat(QImage::Format_RGB32);
  else
    image = std::move(paper);  // the engine's image is freed here, and its memory serves the next render
  return true;
}

QImage renderPage(QPdfDocument* document, int page, QSize pixels, bool dark, PdfPageBuffers& buffers) {
  QImage out = document->render(page - 1, pixels);
  // A spare page buffer takes the page; without one the engine's own image becomes the page. A
  // fresh page-sized image per render costs as much as the render itself where new memory is
  // slow to map, and left freed memory resident behind it.
  QImage paper = buffers.take(pixels);
  if (out.size() != pixels || !onWhite(out, paper)) {
    if (paper.isNull()) paper = QImage(pixels, QImage::Format_RGB32);
    paper.fill(Qt::white);
    if (!out.isNull()) {
      QPainter painter(&paper);
      painter.drawImage(0, 0, out);
    }
    out = std::move(paper);
  }
  if (dark) applyDarkFilter(out);
  return out;
}

}  // namespace

PdfRenderCache::PdfRenderCache(QObject* parent) : QObject(parent) {
  // One worker: the PDF engine renders one page at a time anyway.
  pool_.setMaxThreadCount(1);
  trimTimer_.setSingleShot(true);
  connect(&trimTimer_, &QTimer::timeout, this, &PdfRenderCache::trimNow);
}

PdfRenderCache::~PdfRenderCache() {
  waitForIdle();
  const bool held = !images_.isEmpty();
  releaseImages();
#ifdef __GLIBC__
  // What the pages left goes back to the system with the viewer.
  if (held || trimDue_) malloc_trim(0);
#endif
}

void PdfRenderCache::releaseImages() {
  for (QImage& image : images_) buffers_->give(std::move(image));
  if (!images_.isEmpty()) pagesDropped();
  images_.clear();
}

void PdfRenderCache::pagesDropped() {
#ifdef __GLIBC__
  // Freed page images (and the textures that showed them) leave page-sized holes that the
  // allocator keeps resident: a scroll through 500 pages kept about 85 MB more than one through 10.
  // The free memory goes back to the system once pages have stopped leaving for a second, and
  // during a long scroll every five seconds. Not more often: after a trim the next page-sized
  // buffers are fresh memory, slow to map here (a trim every second made scroll frames 2 ms
  // dearer), while without one a scroll through 500 pages held up to 80 MB more until it ended.
  if (!trimDue_) dropping_.start();
  trimDue_ = true;
  if (dropping_.elapsed() >= trimAtLeastEveryMs)
    trimNow();
  else
    trimTimer_.start(trimAfterMs);
#endif
}

void PdfRenderCache::trimNow() {
#ifdef __GLIBC__
  trimDue_ = false;
  trimTimer_.stop();
  // On the worker, between renders.
  pool_.start([] { malloc_trim(0); });
#endif
}

void PdfRenderCache::setDocument(QPdfDocument* document) {
  waitForIdle();
  document_ = document;
  releaseImages();
  order_.clear();
  pending_.clear();
  bytes_ = 0;
  keepPages(1, std::numeric_limits<int>::max());
}

std::optional<PdfRenderCache::Job> PdfRenderCache::takeNext(Wanted& wanted, std::vector<Key>& dropped) {
  auto& queue = wanted.queue;
  const auto stale = [&](const Job& j) {
    return wanted.width.value({j.key.page, j.key.dark}) != j.key.width || j.key.page < wanted.first ||
           j.key.page > wanted.last;
  };
  for (const Job& j : queue)
    if (stale(j)) dropped.push_back(j.key);
  std::erase_if(queue, stale);
  const auto best = std::min_element(queue.begin(), queue.end(), [&](const Job& a, const Job& b) {
    return std::abs(a.key.page - wanted.focus) < std::abs(b.key.page - wanted.focus);
  });
  if (best == queue.end()) return std::nullopt;
  const Job job = *best;
  queue.erase(best);
  return job;
}

void PdfRenderCache::keepPages(int first, int last, int focus) {
  const std::lock_guard hold(wanted_->lock);
  wanted_->first = first;
  wanted_->last = last;
  wanted_->focus = focus;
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
    {
      const std::lock_guard hold(wanted_->lock);
      wanted_->queue.push_back({key, pixels});
    }
    QPointer<PdfRenderCache> self(this);
    QPdfDocument* document = document_;
    std::shared_ptr<Wanted> wanted = wanted_;
    std::shared_ptr<PdfPageBuffers> buffers = buffers_;
    // One run per queued render; a run takes the queued page nearest the page in view, not
    // necessarily the one queued with it, and drops those no longer wanted on its way.
    auto done = QtConcurrent::run(&pool_, [document, wanted, buffers] {
      Done done;
      std::optional<Job> job;
      {
        const std::lock_guard hold(wanted->lock);
        job = takeNext(*wanted, done.dropped);
      }
      if (job) {
        done.key = job->key;
        done.image = renderPage(document, job->key.page, job->pixels, job->key.dark, *buffers);
      }
      return done;
    });
    done.then(this, [self](Done done) {
      if (!self) return;
      for (const Key& dropped : done.dropped)
        if (self->pending_.remove(dropped)) emit self->rendered(dropped.page);
      if (done.key.page == 0) return;
      if (!self->pending_.remove(done.key)) {
        self->buffers_->give(std::move(done.image));
        return;
      }
      if (!done.image.isNull()) self->store(done.key, std::move(done.image));
      emit self->rendered(done.key.page);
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
    QImage gone = images_.take(old);
    bytes_ -= gone.sizeInBytes();
    buffers_->give(std::move(gone));
    pagesDropped();
  }
}

void PdfRenderCache::touch(const Key& key) {
  const auto it = std::find(order_.begin(), order_.end(), key);
  if (it != order_.end()) order_.splice(order_.end(), order_, it);
}

}  // namespace velmora

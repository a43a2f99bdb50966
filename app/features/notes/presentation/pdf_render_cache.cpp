#include "app/features/notes/presentation/pdf_render_cache.h"

#include "app/features/notes/domain/pdf_dark_filter.h"

#include <QPainter>
#include <QPdfDocument>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmora {

size_t qHash(const PdfRenderCache::Key& key, size_t seed) { return qHashMulti(seed, key.page, key.width, key.dark); }

namespace {

// Puts an image the engine rendered onto white paper in place (its unpainted parts are
// transparent) and makes it opaque; false for a format it does not know.
bool onWhiteInPlace(QImage& image) {
  const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
  if (!premultiplied && image.format() != QImage::Format_ARGB32) return false;
  // The sizes are read once: each call is a call into the library.
  const int width = image.width(), height = image.height();
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb p = line[x];
      const int a = qAlpha(p);
      if (a == 255) continue;
      // Most of a page is bare paper.
      if (a == 0) {
        line[x] = 0xffffffff;
        continue;
      }
      const int paper = 255 - a;
      if (premultiplied) {
        line[x] = qRgb(qRed(p) + paper, qGreen(p) + paper, qBlue(p) + paper);
      } else {
        auto mix = [&](int c) { return (c * a + 255 * paper + 127) / 255; };
        line[x] = qRgb(mix(qRed(p)), mix(qGreen(p)), mix(qBlue(p)));
      }
    }
  }
  image.reinterpretAsFormat(QImage::Format_RGB32);
  return true;
}

QImage renderPage(QPdfDocument* document, int page, QSize pixels, bool dark) {
  QImage out = document->render(page - 1, pixels);
  // The engine's own image becomes the page: a second page-sized image per render costs as much
  // as the render itself where fresh memory is slow to map.
  if (out.size() != pixels || !onWhiteInPlace(out)) {
    QImage paper(pixels, QImage::Format_RGB32);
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
    // One run per queued render; a run takes the queued page nearest the page in view, not
    // necessarily the one queued with it, and drops those no longer wanted on its way.
    auto done = QtConcurrent::run(&pool_, [document, wanted] {
      Done done;
      std::optional<Job> job;
      {
        const std::lock_guard hold(wanted->lock);
        job = takeNext(*wanted, done.dropped);
      }
      if (job) {
        done.key = job->key;
        done.image = renderPage(document, job->key.page, job->pixels, job->key.dark);
      }
      return done;
    });
    done.then(this, [self](Done done) {
      if (!self) return;
      for (const Key& dropped : done.dropped)
        if (self->pending_.remove(dropped)) emit self->rendered(dropped.page);
      if (done.key.page == 0 || !self->pending_.remove(done.key)) return;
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
    bytes_ -= images_.value(old).sizeInBytes();
    images_.remove(old);
  }
}

void PdfRenderCache::touch(const Key& key) {
  const auto it = std::find(order_.begin(), order_.end(), key);
  if (it != order_.end()) order_.splice(order_.end(), order_, it);
}

}  // namespace velmora

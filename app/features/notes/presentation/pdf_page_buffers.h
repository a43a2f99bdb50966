#pragma once

#include <QImage>
#include <QSize>

#include <deque>
#include <memory>
#include <mutex>

namespace velmora {

// Spare page-sized images for the renders: a page image the cache lets go is kept (when nothing
// else holds it) and the next render of that size is written into it. Fresh page-sized memory is
// slow to map on this kind of machine, and freed page images left resident memory behind in the
// allocator; a few recycled buffers keep both flat. Shared by every document of the process, so
// the next document's first page reuses the last one's buffers. Thread-safe.
class PdfPageBuffers {
 public:
  explicit PdfPageBuffers(int capacity = 2) : capacity_(capacity) {}

  static const std::shared_ptr<PdfPageBuffers>& shared();

  // A spare opaque buffer of exactly that size (its pixels are what it held before), or a null
  // image when there is none.
  QImage take(QSize pixels);
  // Keeps an opaque page image for a later render when no one else holds it; the oldest spare
  // goes when the pool is full.
  void give(QImage image);
  int spares() const;

 private:
  mutable std::mutex lock_;
  std::deque<QImage> spares_;  // oldest first
  int capacity_;
};

}  // namespace velmora

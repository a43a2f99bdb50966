#include "app/features/notes/presentation/pdf_page_buffers.h"

#include <algorithm>

namespace velmora {

const std::shared_ptr<PdfPageBuffers>& PdfPageBuffers::shared() {
  static const auto buffers = std::make_shared<PdfPageBuffers>();
  return buffers;
}

QImage PdfPageBuffers::take(QSize pixels) {
  const std::lock_guard hold(lock_);
  // The newest first: the one most likely still in the processor's caches.
  const auto it = std::find_if(spares_.rbegin(), spares_.rend(), [&](const QImage& i) { return i.size() == pixels; });
  if (it == spares_.rend()) return {};
  QImage image = std::move(*it);
  spares_.erase(std::next(it).base());
  return image;
}

void PdfPageBuffers::give(QImage image) {
  // A buffer someone still shows must not be written into.
  if (image.isNull() || !image.isDetached() || image.format() != QImage::Format_RGB32 || capacity_ <= 0) return;
  const std::lock_guard hold(lock_);
  if (int(spares_.size()) >= capacity_) spares_.pop_front();
  spares_.push_back(std::move(image));
}

int PdfPageBuffers::spares() const {
  const std::lock_guard hold(lock_);
  return int(spares_.size());
}

}  // namespace velmora

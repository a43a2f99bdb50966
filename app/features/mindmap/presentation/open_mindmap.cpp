/*
 * Pushes the mind-map route with shared arguments, waits until it closes, then disposes the hook,
 * which does nothing if that has already happened.
 */
#include "app/features/mindmap/presentation/open_mindmap.h"

#include "app/core/router/page_context.h"

namespace velmora {

QCoro::Task<void> openMindmap(PageContext& pages, MindmapViewerRequest request) {
  auto args = std::make_shared<MindmapArgs>();
  static_cast<MindmapViewerRequest&>(*args) = std::move(request);
  const QVariant extra = QVariant::fromValue(args);
  auto shown = pages.push(QString::fromLatin1(kMindmapRoute), extra);
  co_await std::move(shown);
  args->disposeHook();
}

}  // namespace velmora

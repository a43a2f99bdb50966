#include "app/features/mindmap/presentation/open_mindmap.h"

#include "app/core/router/page_context.h"

namespace velmora {

QCoro::Task<void> openMindmap(PageContext& pages, MindmapItem item, MindmapBookmarkHook hook,
                              std::optional<QString> nodeId, MindmapOpenNotes onOpenNotes) {
  auto args = std::make_shared<MindmapArgs>();
  args->item = std::move(item);
  args->hook = std::move(hook);
  args->nodeId = std::move(nodeId);
  args->onOpenNotes = std::move(onOpenNotes);
  const QVariant extra = QVariant::fromValue(args);
  auto shown = pages.push(QString::fromLatin1(kMindmapRoute), extra);
  co_await std::move(shown);
  args->disposeHook();
}

}  // namespace velmora

#include "app/features/resources/presentation/pending_viewers.h"

#include "app/core/router/page_context.h"

namespace velmora {

namespace {

QCoro::Task<QVariant> show(PageContext& pages, const char* viewer) {
  return pages.push(QStringLiteral("/study-viewer/") + QLatin1String(viewer));
}

}  // namespace

QCoro::Task<QVariant> PendingViewers::openVideoPlayer(PageContext& pages, VideoPlayerRequest request) {
  // The hook is the viewer's to dispose of when it closes.
  if (request.bookmarks.dispose) request.bookmarks.dispose();
  auto shown = show(pages, "video");
  co_await std::move(shown);
  co_return QVariant();
}

void PendingViewerPage::onBack() { pages_.pop(); }

}  // namespace velmora

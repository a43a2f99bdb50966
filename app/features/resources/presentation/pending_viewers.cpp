/*
 * Pushes a placeholder page for the viewer asked for and waits until that push completes, so a
 * caller's closing steps run only afterwards. Of the requests only the bookmark hooks' dispose is
 * used; titles, links and cards are left alone.
 */
#include "app/features/resources/presentation/pending_viewers.h"

#include "app/core/router/page_context.h"

namespace velmora {

namespace {

// "pdf" becomes "/study-viewer/pdf", which fits the pattern in PendingViewers::route.
QCoro::Task<QVariant> show(PageContext& pages, const char* viewer) {
  return pages.push(QStringLiteral("/study-viewer/") + QLatin1String(viewer));
}

}  // namespace

QCoro::Task<void> PendingViewers::openPdf(PageContext& pages, PdfViewerRequest request) {
  // The hook is the viewer's to dispose of when it closes.
  if (request.bookmarks && request.bookmarks->dispose) request.bookmarks->dispose();
  auto shown = show(pages, "pdf");
  co_await std::move(shown);
}

QCoro::Task<void> PendingViewers::openMindmap(PageContext& pages, MindmapViewerRequest request) {
  if (request.bookmarks.dispose) request.bookmarks.dispose();
  auto shown = show(pages, "mindmap");
  co_await std::move(shown);
}

// An empty list gives nullopt, which also stands for no choice made.
QCoro::Task<std::optional<MindmapItem>> PendingViewers::pickMindmap(PageContext&, QList<MindmapItem> items) {
  if (items.isEmpty()) co_return std::nullopt;
  co_return std::optional<MindmapItem>(items.first());
}

QCoro::Task<void> PendingViewers::openFlashcards(PageContext& pages, FlashcardsRequest) {
  auto shown = show(pages, "flashcards");
  co_await std::move(shown);
}

void PendingViewerPage::onBack() { pages_.pop(); }

}  // namespace velmora

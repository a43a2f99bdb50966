#include "app/features/flashcards/presentation/open_flashcards.h"

#include "app/core/router/page_context.h"

namespace velmora {

QCoro::Task<void> openFlashcards(PageContext& pages, FlashcardsRequest request) {
  const QVariant extra = QVariant::fromValue(std::make_shared<FlashcardsRequest>(std::move(request)));
  auto shown = pages.push(QString::fromLatin1(kFlashcardsRoute), extra);
  co_await std::move(shown);
}

}  // namespace velmora

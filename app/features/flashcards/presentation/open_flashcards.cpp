#include "app/features/flashcards/presentation/open_flashcards.h"

#include "app/core/router/page_context.h"

namespace velmora {

QCoro::Task<void> openFlashcards(PageContext& pages, FlashcardsArgs args) {
  const QVariant extra = QVariant::fromValue(std::make_shared<FlashcardsArgs>(std::move(args)));
  auto shown = pages.push(QString::fromLatin1(kFlashcardsRoute), extra);
  co_await std::move(shown);
}

}  // namespace velmora

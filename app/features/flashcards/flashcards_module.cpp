#include "app/features/flashcards/flashcards_module.h"

#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/features/flashcards/domain/flashcards_opener.h"
#include "app/features/flashcards/presentation/flashcards_page.h"
#include "app/features/flashcards/presentation/open_flashcards.h"

namespace velmora {

namespace {

// What the unit resources page opens the drill through.
class FlashcardsDrillOpener final : public FlashcardsOpener {
 public:
  QCoro::Task<void> openFlashcards(PageContext& pages, FlashcardsRequest request) override {
    return velmora::openFlashcards(pages, std::move(request));
  }
};

void registerServices(AppContext& app) {
  app.sl.registerLazySingleton<FlashcardsOpener>([] { return std::make_shared<FlashcardsDrillOpener>(); });
}

void addRoutes(AppContext& app) {
  // Reached only through `openFlashcards`, which hands the route the cards and the two marks.
  app.router().addRoute({.pattern = QString::fromLatin1(kFlashcardsRoute),
                         .kind = RouteKind::Plain,
                         .framed = false,
                         .screen = qmlScreen("Velmora.Flashcards", "FlashcardsScreen"),
                         .build = [&app](const RouteMatch& m) {
                           return new FlashcardsPage(app.pages(), m.extra.value<std::shared_ptr<FlashcardsRequest>>());
                         }});
}

}  // namespace

AppModule flashcardsModule() { return {"flashcards", registerServices, addRoutes}; }

}  // namespace velmora

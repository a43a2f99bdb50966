#include "app/features/flashcards/flashcards_module.h"

#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/features/flashcards/presentation/flashcards_page.h"
#include "app/features/flashcards/presentation/open_flashcards.h"

namespace velmora {

namespace {

void addRoutes(AppContext& app) {
  // Reached only through `openFlashcards`, which hands the route the cards and the two marks.
  app.router().addRoute({.pattern = QString::fromLatin1(kFlashcardsRoute),
                         .kind = RouteKind::Plain,
                         .framed = false,
                         .screen = qmlScreen("Velmora.Flashcards", "FlashcardsScreen"),
                         .build = [&app](const RouteMatch& m) {
                           return new FlashcardsPage(app.pages(), m.extra.value<std::shared_ptr<FlashcardsArgs>>());
                         }});
}

}  // namespace

AppModule flashcardsModule() { return {"flashcards", nullptr, addRoutes}; }

}  // namespace velmora

#include "app/features/home/home_module.h"

#include "app/core/di/app_context.h"
#include "app/core/push/push_registrar.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/core/update/whats_new.h"
#include "app/core/utils/detached.h"
#include "app/features/bookmarks/presentation/bookmarks_cubit.h"
#include "app/features/home/presentation/home_page.h"

namespace velmora {

namespace {

// The sheet's options: the server's list, or none when it cannot be had.
QCoro::Task<QList<SuggestionSubject>> suggestionOptions(std::shared_ptr<GetSuggestionOptions> getOptions) {
  auto loaded = getOptions->call();
  const Result<QList<SuggestionSubject>> result = co_await std::move(loaded);
  if (result.isErr()) co_return QList<SuggestionSubject>{};
  co_return QList<SuggestionSubject>(result.value());
}

// Sends a suggestion: none when accepted, else the failure's message.
QCoro::Task<std::optional<QString>> sendSuggestion(std::shared_ptr<SuggestCourses> suggest, QStringList subjects,
                                                   QString text) {
  // The parameters are made in a statement of their own: g++ 12 destroys a braced temporary inside
  // a co_await expression twice.
  auto sent = suggest->call(SuggestCoursesParams{.subjects = std::move(subjects), .text = std::move(text)});
  const Result<void> result = co_await std::move(sent);
  if (result.isErr()) co_return result.failure().message();
  co_return std::nullopt;
}

HomePage::Hooks hooksFor(AppContext& app) {
  ServiceLocator& sl = app.sl;
  return {
      .loadBookmarks = [&sl] { detached(sl.get<BookmarksCubit>()->load()); },
      .afterFirstFrame = [&app](QObject* page) { maybeShowWhatsNew(app, page); },
      .loadOptions = [&sl] { return suggestionOptions(sl.get<GetSuggestionOptions>()); },
      .sendSuggestion =
          [&sl](QStringList subjects, QString text) {
            return sendSuggestion(sl.get<SuggestCourses>(), std::move(subjects), std::move(text));
          },
  };
}

void registerServices(AppContext& app) {
  ServiceLocator& sl = app.sl;
  // One per page: leaving the tab closes it.
  sl.registerFactory<HomeCubit>(
      [&app, &sl] { return std::make_shared<HomeCubit>(sl.get<GetCourses>(), sl.get<PushRegistrar>(), app.cache()); });
}

void addRoutes(AppContext& app) {
  app.router().setPage(QStringLiteral("/home"), qmlScreen("Velmora.Home", "HomeScreen"), [&app](const RouteMatch&) {
    return new HomePage(app.pages(), app.sl.get<HomeCubit>(), hooksFor(app));
  });
}

}  // namespace

AppModule homeModule() { return {"home", registerServices, addRoutes}; }

}  // namespace velmora

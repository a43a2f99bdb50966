#include "app/features/bookmarks/bookmarks_module.h"

#include "app/core/di/app_context.h"
#include "app/core/network/api_client.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/features/bookmarks/data/remote_bookmarks_repository.h"
#include "app/features/bookmarks/presentation/bookmarks_cubit.h"
#include "app/features/bookmarks/presentation/favourites_page.h"

namespace velmora {

namespace {

void registerServices(AppContext& app) {
  ServiceLocator& sl = app.sl;
  sl.registerLazySingleton<BookmarksRepository>(
      [&sl] { return std::make_shared<RemoteBookmarksRepository>(sl.get<ApiClient>()); });
  // One list for every page that shows or changes bookmarks.
  sl.registerLazySingleton<BookmarksCubit>(
      [&sl] { return std::make_shared<BookmarksCubit>(sl.get<BookmarksRepository>()); });
  // Signing out clears the view cache, which forgets the student's bookmarks too (building the
  // list first when no page has needed it yet).
  app.hooks().resetBookmarks = [&sl] { sl.get<BookmarksCubit>()->reset(); };
}

void addRoutes(AppContext& app) {
  app.router().setPage(
      QStringLiteral("/favourites"), qmlScreen("Velmora.Bookmarks", "FavouritesScreen"),
      [&app](const RouteMatch&) { return new FavouritesPage(app.pages(), app.sl.get<BookmarksCubit>()); });
}

}  // namespace

AppModule bookmarksModule() { return {"bookmarks", registerServices, addRoutes}; }

}  // namespace velmora

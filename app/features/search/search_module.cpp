#include "app/features/search/search_module.h"

#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/features/search/presentation/category_page.h"
#include "app/features/search/presentation/cubit/search_cubit.h"
#include "app/features/search/presentation/explore_page.h"
#include "app/features/search/presentation/search_find_page.h"

namespace velmora {

namespace {

void registerServices(AppContext& app) {
  // One per page: explore and search never share their state.
  app.sl.registerFactory<SearchCubit>([&app] {
    return std::make_shared<SearchCubit>(app.sl.get<GetCourses>(), app.sl.get<GetBranches>(), app.cache());
  });
}

void addRoutes(AppContext& app) {
  AppRouter& router = app.router();
  router.setPage(QStringLiteral("/search"), qmlScreen("Velmora.Search", "ExploreScreen"),
                 [&app](const RouteMatch&) { return new ExplorePage(app.pages(), app.sl.get<SearchCubit>()); });
  router.setPage(QStringLiteral("/search/find"), qmlScreen("Velmora.Search", "SearchScreen"),
                 [&app](const RouteMatch&) { return new SearchFindPage(app.pages(), app.sl.get<SearchCubit>()); });
  // The lists come as the route's extra value; a location without one shows an empty list.
  const PageBuilder category = [&app](const RouteMatch& m) {
    return new CategoryPage(app.pages(), m.extra.value<CategoryArgs>());
  };
  router.setPage(QStringLiteral("/search/category"), qmlScreen("Velmora.Search", "CategoryScreen"), category);
  router.setPage(QStringLiteral("/search/program"), qmlScreen("Velmora.Search", "CategoryScreen"), category);
}

}  // namespace

AppModule searchModule() { return {"search", registerServices, addRoutes}; }

}  // namespace velmora

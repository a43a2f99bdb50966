#include "app/features/for_you/for_you_module.h"

#include "app/core/di/app_context.h"
#include "app/core/network/api_client.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/features/for_you/data/for_you_repository_impl.h"
#include "app/features/for_you/data/remote_for_you_data_source.h"
#include "app/features/for_you/presentation/for_you_page.h"
#include "app/features/for_you/presentation/plan_page.h"

namespace velmora {

namespace {

void registerServices(AppContext& app) {
  ServiceLocator& sl = app.sl;
  sl.registerLazySingleton<ForYouDataSource>(
      [&sl] { return std::make_shared<RemoteForYouDataSource>(sl.get<ApiClient>()); });
  sl.registerLazySingleton<ForYouRepository>(
      [&sl] { return std::make_shared<ForYouRepositoryImpl>(sl.get<ForYouDataSource>()); });
  registerUseCase<GetForYou, ForYouRepository>(sl);
  registerUseCase<GetStudyPlan, ForYouRepository>(sl);
  // One per page: leaving the tab or the plan closes it.
  sl.registerFactory<ForYouCubit>(
      [&app, &sl] { return std::make_shared<ForYouCubit>(sl.get<GetForYou>(), app.cache()); });
  sl.registerFactory<PlanCubit>([&sl] { return std::make_shared<PlanCubit>(sl.get<GetStudyPlan>()); });
}

void addRoutes(AppContext& app) {
  app.router().setPage(
      QStringLiteral("/for-you"), qmlScreen("Velmora.ForYou", "ForYouScreen"), [&app](const RouteMatch& m) {
        return new ForYouPage(app.pages(), app.sl.get<ForYouCubit>(), m.query(QStringLiteral("focus")));
      });
  app.router().setPage(QStringLiteral("/plan"), qmlScreen("Velmora.ForYou", "PlanScreen"),
                       [&app](const RouteMatch&) { return new PlanPage(app.pages(), app.sl.get<PlanCubit>()); });
}

}  // namespace

AppModule forYouModule() { return {"for_you", registerServices, addRoutes}; }

}  // namespace velmora

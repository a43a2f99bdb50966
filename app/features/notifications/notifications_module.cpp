#include "app/features/notifications/notifications_module.h"

#include "app/core/di/app_context.h"
#include "app/core/network/api_client.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/features/notifications/data/notifications_repository_impl.h"
#include "app/features/notifications/data/remote_notifications_data_source.h"
#include "app/features/notifications/presentation/notifications_page.h"

namespace velmora {

namespace {

void registerServices(AppContext& app) {
  ServiceLocator& sl = app.sl;
  sl.registerLazySingleton<NotificationsDataSource>(
      [&sl] { return std::make_shared<RemoteNotificationsDataSource>(sl.get<ApiClient>()); });
  sl.registerLazySingleton<NotificationsRepository>(
      [&sl] { return std::make_shared<NotificationsRepositoryImpl>(sl.get<NotificationsDataSource>()); });
  registerUseCase<GetNotifications, NotificationsRepository>(sl);
  sl.registerFactory<NotificationsCubit>(
      [&sl] { return std::make_shared<NotificationsCubit>(sl.get<GetNotifications>()); });
}

void addRoutes(AppContext& app) {
  app.router().setPage(
      QStringLiteral("/notifications"), qmlScreen("Velmora.Notifications", "NotificationsScreen"),
      [&app](const RouteMatch&) { return new NotificationsPage(app.pages(), app.sl.get<NotificationsCubit>()); });
}

}  // namespace

AppModule notificationsModule() { return {"notifications", registerServices, addRoutes}; }

}  // namespace velmora

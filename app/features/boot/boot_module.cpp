#include "app/features/boot/boot_module.h"

#include "app/core/di/app_context.h"
#include "app/core/di/app_services.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/core/security/session_guard.h"
#include "app/core/update/mac_updater.h"
#include "app/core/update/update_link.h"
#include "app/core/utils/ready_gate.h"
#include "app/features/boot/data/boot_repository_impl.h"
#include "app/features/boot/data/remote_boot_data_source.h"
#include "app/features/boot/domain/resolve_start_destination.h"
#include "app/features/boot/presentation/boot_cubit.h"
#include "app/features/boot/presentation/splash_page.h"
#include "platform/services/identity_service.h"
#include "platform/services/package_info.h"

namespace velmora {

namespace {

void registerServices(AppContext& app) {
  ServiceLocator& sl = app.sl;
  sl.registerLazySingleton<BootDataSource>([&app] {
    RemoteBootDataSource::Collaborators c;
    c.api = app.sl.get<ApiClient>();
    c.packageInfo = app.service<platform::PackageInfo>();
    c.identity = app.service<platform::IdentityService>();
    c.deviceId = deviceIdProvider(app);
    c.signOutLocally = [&app] { return app.guard().signOutLocally(); };
    c.identityReady = [&app] { return app.identityReady().wait(); };
    c.versionChecked = [&app](std::optional<QString> link, std::optional<ReleaseNotes> notes) {
      app.updateLink().setServerLink(std::move(link));
      app.runningNotes() = std::move(notes);
    };
    return std::make_shared<RemoteBootDataSource>(std::move(c));
  });
  sl.registerLazySingleton<BootRepository>(
      [&sl] { return std::make_shared<BootRepositoryImpl>(sl.get<BootDataSource>()); });
  registerUseCase<ResolveStartDestination, BootRepository>(sl);
  sl.registerFactory<BootCubit>([&sl] { return std::make_shared<BootCubit>(sl.get<ResolveStartDestination>()); });
}

void addRoutes(AppContext& app) {
  app.router().setPage(
      QStringLiteral("/splash"), qmlScreen("Velmora.Boot", "SplashPageScreen"), [&app](const RouteMatch&) {
        auto updater = std::make_shared<MacUpdater>(app.host().updaterChannel);
        UpdateGate::Installer install = [updater] { return updater->install(); };
        UpdateGate::DownloadUrl downloadUrl = [&app] { return QUrl(app.updateLink().url()); };
        return new SplashPage(app.pages(), app.sl.get<BootCubit>(), std::move(install), std::move(downloadUrl));
      });
}

}  // namespace

AppModule bootModule() { return {"boot", registerServices, addRoutes}; }

}  // namespace velmora

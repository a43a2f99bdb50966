#include "app/core/di/injection.h"

#include "app/core/di/app_context.h"
#include "app/core/di/app_services.h"
#include "app/core/network/api_client.h"
#include "app/core/network/device_id.h"
#include "app/core/push/push_registrar.h"
#include "app/core/rewards/rewards_service.h"
#include "app/core/security/session_guard.h"
#include "app/core/view_state/view_cache.h"
#include "platform/config/app_config.h"
#include "platform/platform_services.h"
#include "platform/services/identity_service.h"
#include "platform/services/messaging_service.h"
#include "platform/services/preferences.h"

#include <QPointer>

namespace velmora {

namespace {

std::shared_ptr<ApiClient> makeApiClient(AppContext& app) {
  ApiClient::Options options;
  if (app.host().services) {
    options = ApiClient::optionsFor(app.config(), *app.host().services);
  } else {
    options.baseUrl = app.config().apiOrigin;
    options.maxBodyBytes = app.config().apiMaxBodyBytes;
  }
  options.deviceId = deviceIdProvider(app);
  if (auto* identity = app.service<platform::IdentityService>()) {
    QPointer<platform::IdentityService> guarded(identity);
    options.tokenProvider = [guarded]() -> QCoro::Task<std::optional<QString>> {
      if (!guarded) co_return std::nullopt;
      co_return co_await guarded->idToken();
    };
  }
  options.session = [&app] { return app.guard().session(); };
  options.onDeviceMismatch = [&app](quint64 session) { return app.guard().endBecauseOtherDevice(session); };
  return std::make_shared<ApiClient>(std::move(options));
}

}  // namespace

std::function<QCoro::Task<QString>()> deviceIdProvider(AppContext& app) {
  return [&app]() -> QCoro::Task<QString> {
    auto id = app.sl.get<DeviceId>();
    co_return co_await id->get();
  };
}

void onPaymentVerified(AppContext& app) {
  ViewCache& cache = app.cache();
  cache.remove(QStringLiteral("home"));
  cache.remove(QStringLiteral("explore"));
  cache.remove(QStringLiteral("for_you"));
  if (app.hooks().reloadCart) app.hooks().reloadCart();
}

QCoro::Task<void> configureDependencies(AppContext& app, AppModules modules) {
  ServiceLocator& sl = app.sl;
  sl.registerLazySingleton<DeviceId>(
      [&app] { return std::make_shared<DeviceId>(app.service<platform::Preferences>()); });
  sl.registerLazySingleton<ApiClient>([&app] { return makeApiClient(app); });
  sl.registerLazySingleton<RewardsService>(
      [&sl] { return std::make_shared<RemoteRewardsService>(sl.get<ApiClient>().get()); });
  sl.registerLazySingleton<PushRegistrar>([&app] {
    return std::make_shared<FcmPushRegistrar>(app.sl.get<ApiClient>().get(), app.service<platform::MessagingService>());
  });

  for (const AppModule& module : modules)
    if (module.registerServices) module.registerServices(app);

  // Every sign-out clears the cache, and with it the previous student's bookmarks.
  app.cache().onCleared = [&app] {
    if (app.hooks().resetBookmarks) app.hooks().resetBookmarks();
  };
  co_return;
}

}  // namespace velmora

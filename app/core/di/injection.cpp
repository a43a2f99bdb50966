#include "app/core/di/injection.h"

#include "app/core/di/service_locator.h"

#include <QPointer>
#include "app/core/network/api_client.h"
#include "app/core/push/push_registrar.h"
#include "app/core/rewards/rewards_service.h"
#include "app/main.h"
#include "platform/config/app_config.h"
#include "platform/platform_services.h"
#include "platform/services/identity_service.h"
#include "platform/services/messaging_service.h"

namespace velmora {

namespace {

template <class T>
T* service() {
  const AppHost& host = appHost();
  return host.services ? host.services->get<T>() : nullptr;
}

std::shared_ptr<ApiClient> makeApiClient() {
  const AppHost& host = appHost();
  const platform::AppConfig config = host.config ? *host.config : platform::AppConfig::defaults();
  ApiClient::Options options;
  if (host.services) {
    options = ApiClient::optionsFor(config, *host.services);
  } else {
    options.baseUrl = config.apiOrigin;
  }
  if (auto* identity = service<platform::IdentityService>()) {
    QPointer<platform::IdentityService> guarded(identity);
    options.tokenProvider = [guarded]() -> QCoro::Task<std::optional<QString>> {
      if (!guarded) co_return std::nullopt;
      co_return co_await guarded->idToken();
    };
  }
  return std::make_shared<ApiClient>(std::move(options));
}

}  // namespace

QCoro::Task<void> configureDependencies() {
  sl.registerLazySingleton<ApiClient>(makeApiClient);
  sl.registerLazySingleton<RewardsService>(
      [] { return std::make_shared<RemoteRewardsService>(sl.get<ApiClient>().get()); });
  sl.registerLazySingleton<PushRegistrar>([] {
    return std::make_shared<FcmPushRegistrar>(sl.get<ApiClient>().get(), service<platform::MessagingService>());
  });
  co_return;
}

}  // namespace velmora

#include "app/core/di/injection.h"

#include "app/core/di/service_locator.h"

#include <QPointer>
#include "app/core/network/api_client.h"
#include "app/core/network/device_id.h"
#include "app/core/view_state/view_cache.h"
#include "app/core/security/session_guard.h"
#include "app/features/auth/data/auth_repository_impl.h"
#include "app/features/auth/data/remote_auth_data_source.h"
#include "app/features/auth/domain/auth_use_cases.h"
#include "app/features/auth/presentation/cubit/login_cubit.h"
#include "app/features/auth/presentation/cubit/signup_cubit.h"
#include "app/features/boot/data/boot_repository_impl.h"
#include "app/features/boot/data/remote_boot_data_source.h"
#include "app/features/boot/domain/resolve_start_destination.h"
#include "app/features/boot/presentation/boot_cubit.h"
#include "app/core/push/push_registrar.h"
#include "app/core/rewards/rewards_service.h"
#include "app/main.h"
#include "platform/config/app_config.h"
#include "platform/platform_services.h"
#include "platform/services/google_sign_in.h"
#include "platform/services/identity_service.h"
#include "platform/services/package_info.h"
#include "platform/services/preferences.h"
#include "platform/services/messaging_service.h"

namespace velmora {

namespace {

template <class T>
T* service() {
  const AppHost& host = appHost();
  return host.services ? host.services->get<T>() : nullptr;
}

// The one device id of this installation, shared by every caller.
ApiClient::DeviceIdProvider deviceIdProvider() {
  return []() -> QCoro::Task<QString> {
    auto id = sl.get<DeviceId>();
    co_return co_await id->get();
  };
}

const platform::AppConfig& config() {
  static const platform::AppConfig defaults = platform::AppConfig::defaults();
  return appHost().config ? *appHost().config : defaults;
}

template <class UseCaseType, class Repository>
void useCase() {
  sl.registerLazySingleton<UseCaseType>([] { return std::make_shared<UseCaseType>(sl.get<Repository>()); });
}

std::shared_ptr<ApiClient> makeApiClient() {
  const AppHost& host = appHost();
  ApiClient::Options options;
  if (host.services) {
    options = ApiClient::optionsFor(config(), *host.services);
  } else {
    options.baseUrl = config().apiOrigin;
  }
  options.deviceId = deviceIdProvider();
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

RegistryHooks& registryHooks() {
  static RegistryHooks hooks;
  return hooks;
}

void onPaymentVerified() {
  ViewCache& cache = ViewCache::instance();
  cache.remove(QStringLiteral("home"));
  cache.remove(QStringLiteral("explore"));
  cache.remove(QStringLiteral("for_you"));
  if (registryHooks().reloadCart) registryHooks().reloadCart();
}

QCoro::Task<void> configureDependencies() {
  sl.registerLazySingleton<DeviceId>(
      [] { return std::make_shared<DeviceId>(service<platform::Preferences>()); });
  sl.registerLazySingleton<ApiClient>(makeApiClient);
  sl.registerLazySingleton<AuthDataSource>([] {
    RemoteAuthDataSource::Collaborators c;
    c.api = sl.get<ApiClient>();
    c.identity = service<platform::IdentityService>();
    c.google = service<platform::GoogleSignIn>();
    c.messaging = service<platform::MessagingService>();
    c.packageInfo = service<platform::PackageInfo>();
    c.deviceId = deviceIdProvider();
    c.googleClientId = config().googleClientId;
    return std::make_shared<RemoteAuthDataSource>(std::move(c));
  });
  sl.registerLazySingleton<BootDataSource>([] {
    RemoteBootDataSource::Collaborators c;
    c.api = sl.get<ApiClient>();
    c.packageInfo = service<platform::PackageInfo>();
    c.identity = service<platform::IdentityService>();
    c.deviceId = deviceIdProvider();
    c.signOutLocally = [] { return SessionGuard::signOutLocally(); };
    return std::make_shared<RemoteBootDataSource>(std::move(c));
  });
  sl.registerLazySingleton<RewardsService>(
      [] { return std::make_shared<RemoteRewardsService>(sl.get<ApiClient>().get()); });
  sl.registerLazySingleton<PushRegistrar>([] {
    return std::make_shared<FcmPushRegistrar>(sl.get<ApiClient>().get(), service<platform::MessagingService>());
  });
  sl.registerLazySingleton<AuthRepository>(
      [] { return std::make_shared<AuthRepositoryImpl>(sl.get<AuthDataSource>()); });
  sl.registerLazySingleton<BootRepository>(
      [] { return std::make_shared<BootRepositoryImpl>(sl.get<BootDataSource>()); });

  useCase<SignInWithGoogle, AuthRepository>();
  useCase<SignInWithApple, AuthRepository>();
  useCase<SignInWithEmail, AuthRepository>();
  useCase<SetPassword, AuthRepository>();
  useCase<RegisterStudent, AuthRepository>();
  useCase<GetSignedInIdentity, AuthRepository>();
  useCase<RevokeDevice, AuthRepository>();
  useCase<GetRevokeStatus, AuthRepository>();
  useCase<SubmitRevokeRequest, AuthRepository>();
  useCase<ResolveStartDestination, BootRepository>();

  sl.registerFactory<BootCubit>([] { return std::make_shared<BootCubit>(sl.get<ResolveStartDestination>()); });
  sl.registerFactory<LoginCubit>([] {
    return std::make_shared<LoginCubit>(LoginCubit::UseCases{
        sl.get<SignInWithGoogle>(), sl.get<SignInWithApple>(), sl.get<SignInWithEmail>(), sl.get<RevokeDevice>(),
        sl.get<GetRevokeStatus>(), sl.get<SubmitRevokeRequest>()});
  });
  sl.registerFactory<SignUpCubit>(
      [] { return std::make_shared<SignUpCubit>(sl.get<RegisterStudent>(), sl.get<GetSignedInIdentity>()); });

  // Every sign-out clears the cache, and with it the previous student's bookmarks.
  ViewCache::instance().onCleared = [] {
    if (registryHooks().resetBookmarks) registryHooks().resetBookmarks();
  };
  co_return;
}

}  // namespace velmora

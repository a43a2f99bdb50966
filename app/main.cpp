#include "app/main.h"

#include "app/app.h"
#include "app/core/constants/app_constants.h"
#include "app/core/network/device_id.h"
#include "app/features/auth/presentation/cubit/login_cubit.h"
#include "app/core/di/service_locator.h"
#include "app/core/di/injection.h"
#include "app/core/network/api_client.h"
#include "app/core/security/session_guard.h"
#include "app/core/view_state/view_cache.h"
#include "app/core/router/app_router.h"
#include "app/core/router/app_routes.h"
#include "app/core/settings/language_store.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_fonts.h"
#include "app/core/theme/portal_appearance.h"
#include "app/core/theme/theme_controller.h"
#include "app/firebase_options.h"
#include "platform/config/app_config.h"
#include "platform/platform_services.h"
#include "platform/services/firebase_core.h"
#include "platform/services/google_sign_in.h"
#include "platform/services/identity_service.h"
#include "platform/services/preferences.h"

#include <QGuiApplication>

#include <QPointer>
#include <QQmlEngine>
#include <QQuickView>

namespace velmora {

namespace {
AppHost g_host;
}

const AppHost& appHost() { return g_host; }

QCoro::Task<void> main(AppHost host) {
  g_host = host;
  if (host.config) AppConstants::setWebsiteOrigin(host.config->websiteOrigin);

  // Every font ships with the app; nothing is fetched over the network.
  AppFonts::registerAll();

  if (auto* core = host.services ? host.services->get<platform::FirebaseCore>() : nullptr)
    co_await core->initializeApp(DefaultFirebaseOptions::currentPlatform());

  // Theme, then language, before the first view reads a colour or a text.
  auto* preferences = host.services ? host.services->get<platform::Preferences>() : nullptr;
  auto* appearance = new PortalAppearance(new DBusPortalBus, qApp);
  co_await appearance->start();
  co_await ThemeController::load(preferences, appearance);
  AppStrings::use(co_await LanguageStore(preferences).get());

  co_await configureDependencies();

  // A local sign-out leaves Google, then the identity service, then drops every cached page.
  QPointer<platform::GoogleSignIn> google = host.services ? host.services->get<platform::GoogleSignIn>() : nullptr;
  QPointer<platform::IdentityService> identity =
      host.services ? host.services->get<platform::IdentityService>() : nullptr;
  SessionGuard::configure({
      [google]() -> QCoro::Task<void> {
        if (google) co_await google->signOut();
      },
      [identity]() -> QCoro::Task<void> {
        if (identity) co_await identity->signOut();
      },
      [] { ViewCache::instance().clear(); },
  });
  ApiClient::onDeviceMismatch = [] { return SessionGuard::endBecauseOtherDevice(); };

  configureRoutes(appRouter());

  auto* root = new VelmoraApp(
      {identity, [] { return sl.get<ApiClient>(); }, []() -> QCoro::Task<QString> { co_return co_await sl.get<DeviceId>()->get(); },
       [] { return LoginCubit::signInInProgress(); }, [] { return SessionGuard::endBecauseOtherDevice(); }},
      qApp);
  root->followApplicationState();

  if (host.view) {
    QQmlEngine* engine = host.view->engine();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    host.view->setResizeMode(QQuickView::SizeRootObjectToView);
    host.view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Velmora/VelmoraApp.qml")));
  }
  // The app starts at the platform's first location, which the router sends to the splash.
  appRouter().go(QStringLiteral("/"));
  co_return;
}

}  // namespace velmora

#include "app/main.h"

#include "app/core/constants/app_constants.h"
#include "app/core/theme/app_fonts.h"
#include "app/firebase_options.h"
#include "platform/config/app_config.h"
#include "platform/platform_services.h"
#include "platform/services/firebase_core.h"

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

  if (host.view) {
    QQmlEngine* engine = host.view->engine();
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    host.view->setResizeMode(QQuickView::SizeRootObjectToView);
    host.view->setSource(QUrl(QStringLiteral("qrc:/qt/qml/Velmora/VelmoraApp.qml")));
  }
  co_return;
}

}  // namespace velmora

#include "app/main.h"

#include "app/app.h"
#include "app/app_modules.h"
#include "app/core/di/app_context.h"
#include "app/core/di/app_services.h"
#include "app/core/di/injection.h"
#include "app/core/media/remote_pictures.h"
#include "app/core/network/api_client.h"
#include "app/core/router/app_router.h"
#include "app/core/router/app_routes.h"
#include "app/core/router/screen_url.h"
#include "app/core/security/session_guard.h"
#include "app/core/security/sign_in_flag.h"
#include "app/core/settings/language_store.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_fonts.h"
#include "app/core/theme/portal_appearance.h"
#include "app/core/theme/theme_controller.h"
#include "app/core/utils/detached.h"
#include "app/core/utils/ready_gate.h"
#include "app/core/view_state/view_cache.h"
#include "app/core/widgets/shipped_pictures.h"
#include "app/firebase_options.h"
#include "platform/platform_services.h"
#include "platform/services/firebase_core.h"
#include "platform/services/google_sign_in.h"
#include "platform/services/identity_service.h"
#include "platform/services/preferences.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <malloc.h>

#include <functional>
#include <memory>
#include <utility>

namespace velmora {

namespace {
// Off unless asked for (QT_LOGGING_RULES="velmora.startup.info=true"): the start-up benchmark
// watches for the first frame.
Q_LOGGING_CATEGORY(lcStartup, "velmora.startup", QtWarningMsg)

// Reports the first frame and then runs `after`: work the splash does not need waits for it. If
// no frame comes (a window never exposed), `after` runs once the splash's minimum time has passed.
constexpr int kNoFrameMs = 2000;
void onFirstFrame(QQuickView* view, QObject* context, std::function<void()> after) {
  auto reported = std::make_shared<bool>(false);
  auto then = std::make_shared<std::function<void()>>(std::move(after));
  auto runAfter = [then] {
    if (!*then) return;
    auto run = std::exchange(*then, {});
    run();
  };
  QTimer::singleShot(kNoFrameMs, context, runAfter);
  QObject::connect(
      view, &QQuickWindow::frameSwapped, context,
      [reported, runAfter] {
        if (*reported) return;
        *reported = true;
        qCInfo(lcStartup) << "first frame";
        runAfter();
      },
      Qt::QueuedConnection);
}
}  // namespace

QCoro::Task<void> main(AppHost host) {
  auto* app = new AppContext(host, qApp);

  // The splash's logo is read on a worker while the rest starts: the first frame needs it.
  auto pictures = std::make_unique<ShippedPictures>();
  if (host.view) pictures->prefetch(QStringLiteral("assets/images/splash_logo.png"));

  // Every font ships with the app; nothing is fetched over the network. The first frame needs
  // only the splash art's face; the others are registered once it is on screen (at once without
  // a view).
  AppFonts::registerSplashFace();

  // The identity service restores a kept session meanwhile: nothing before the first frame needs
  // it, and the start decision waits for it (the app context's identity gate).
  if (auto* core = app->service<platform::FirebaseCore>()) {
    QPointer<AppContext> guarded(app);
    detached([core, guarded]() -> QCoro::Task<void> {
      auto init = core->initializeApp(DefaultFirebaseOptions::currentPlatform());
      try {
        co_await std::move(init);
      } catch (...) {
        // Nothing kept, or unreadable: the student signs in again.
      }
      if (guarded) guarded->identityReady().open();
    });
  } else {
    app->identityReady().open();
  }

  // Theme and language before the first view reads a colour or a text. The desktop's light or
  // dark preference is asked over D-Bus once the first frame is on screen (connecting to the
  // session bus takes tens of milliseconds, hundreds when the bus must be started) and comes in
  // while the splash shows: the splash has the same colours in every palette, and the theme
  // follows the desktop from here on.
  auto* preferences = app->service<platform::Preferences>();
  auto* appearance = new PortalAppearance(new DBusPortalBus, qApp);
  co_await ThemeController::load(preferences, appearance);
  auto readDesktopScheme = [appearance] { detached(appearance->start()); };
  AppStrings::use(co_await LanguageStore(preferences).get());

  co_await configureDependencies(*app, appModules());

  // A local sign-out leaves Google, then the identity service, then drops every cached page.
  QPointer<platform::GoogleSignIn> google = app->service<platform::GoogleSignIn>();
  QPointer<platform::IdentityService> identity = app->service<platform::IdentityService>();
  app->guard().configure({
      [google]() -> QCoro::Task<void> {
        if (google) co_await google->signOut();
      },
      [identity]() -> QCoro::Task<void> {
        if (identity) co_await identity->signOut();
      },
      [app] { app->cache().clear(); },
  });

  // Every sign-out ends the session its requests were sent in, the profile's own too.
  if (identity)
    QObject::connect(identity, &platform::IdentityService::currentUserChanged, app, [identity, app] {
      if (identity && !identity->currentUser()) app->guard().endSession();
    });

  configureRoutes(*app, appModules());

  // What a page that went held (its pictures, its views, the splash's art) stays with the
  // allocator as free memory until it is handed back: a second after the router has settled on a
  // location it is, as the lesson player does after it goes.
  auto* handBack = new QTimer(app);
  handBack->setSingleShot(true);
  handBack->setInterval(1000);
  QObject::connect(handBack, &QTimer::timeout, [] { malloc_trim(0); });
  QObject::connect(&app->router(), &AppRouter::locationChanged, handBack, qOverload<>(&QTimer::start));

  auto* root = new VelmoraApp(
      {identity, [app] { return app->sl.get<ApiClient>(); }, deviceIdProvider(*app),
       [flag = app->signIn()] { return flag->raised(); }, [app] { return app->guard().endBecauseOtherDevice(); }},
      app);
  root->followApplicationState();

  // The app starts at the platform's first location, which the router sends to the splash: its
  // page (and the start decision with its minimum time) is made now, its screen with the root view.
  app->router().go(QStringLiteral("/"));

  if (host.view) {
    QQmlEngine* engine = host.view->engine();
    app->attach(engine);
    // Every server picture comes through the app's own picture path; nothing QML loads pipelines.
    RemotePictures::install(engine, {.maxBytes = app->config().pictureMaxBytes});
    engine->addImageProvider(QString::fromLatin1(ShippedPictures::kProviderId), pictures.release());
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    host.view->setResizeMode(QQuickView::SizeRootObjectToView);
    // The first frame is the splash art alone, in a root of its own; the root view (routed pages,
    // then the sheet and snack-bar layers) is made once that frame is on screen, and its splash
    // page draws the same art.
    onFirstFrame(host.view, app, [readDesktopScheme, view = QPointer<QQuickView>(host.view)] {
      AppFonts::registerAll();
      if (view) {
        view->setSource(qmlScreen("Velmora.App", "VelmoraApp"));
        if (view->rootObject()) view->rootObject()->setProperty("layersReady", true);
      }
      readDesktopScheme();
    });
    host.view->setSource(qmlScreen("Velmora.Boot", "LaunchScreen"));
  } else {
    AppFonts::registerAll();
    readDesktopScheme();
  }
  co_return;
}

}  // namespace velmora

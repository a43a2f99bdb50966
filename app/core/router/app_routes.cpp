#include "app/core/router/app_routes.h"

#include "app/core/di/service_locator.h"
#include "app/core/router/app_router.h"
#include "app/core/router/placeholder_page.h"
#include "app/core/update/whats_new.h"
#include "app/features/auth/presentation/login_page.h"
#include "app/features/auth/presentation/signup_page.h"
#include "app/features/boot/presentation/splash_page.h"
#include "app/features/legal/presentation/legal_page.h"
#include "app/features/onboarding/presentation/onboarding_page.h"

namespace velmora {

namespace {

const QUrl kPlaceholderScreen(QStringLiteral("qrc:/qt/qml/Velmora/core/router/PlaceholderScreen.qml"));

PageBuilder placeholder(const QString& name) {
  return [name](const RouteMatch& m) {
    return RoutePage{new PlaceholderPage(m.location.text, name), kPlaceholderScreen};
  };
}

RouteDef plain(const char* pattern, const char* page) {
  return {QString::fromLatin1(pattern), RouteKind::Plain, false, placeholder(QString::fromLatin1(page))};
}

RouteDef page(const char* pattern, const char* page, bool framed) {
  return {QString::fromLatin1(pattern), RouteKind::Page, framed, placeholder(QString::fromLatin1(page))};
}

RouteDef tab(const char* pattern, const char* page) {
  return {QString::fromLatin1(pattern), RouteKind::Shell, false, placeholder(QString::fromLatin1(page))};
}

// Until the relaxation exercises exist, every slug shows "Coming soon".
PageBuilder relaxPage() {
  return [](const RouteMatch& m) {
    return RoutePage{new PlaceholderPage(m.location.text, QStringLiteral("Coming soon")), kPlaceholderScreen};
  };
}

// The home tab offers the notes of a newly installed release once, after its first frame.
RouteDef homeTab() {
  return {QStringLiteral("/home"), RouteKind::Shell, false, [](const RouteMatch& m) {
            auto* page = new PlaceholderPage(m.location.text, QStringLiteral("HomePage"));
            page->onShown = [](PlaceholderPage* shown) { maybeShowWhatsNew(shown); };
            return RoutePage{page, kPlaceholderScreen};
          }};
}

}  // namespace

void configureRoutes(AppRouter& router) {
  router.addRoute({QStringLiteral("/splash"), RouteKind::Plain, false, [](const RouteMatch&) {
    return RoutePage{SplashPage::create(), QUrl(QStringLiteral("qrc:/qt/qml/Velmora/features/boot/presentation/SplashPageScreen.qml"))};
  }});
  router.addRoute({QStringLiteral("/login"), RouteKind::Plain, false, [](const RouteMatch&) {
                     return RoutePage{new LoginPage(sl.get<LoginCubit>()),
                                      QUrl(QStringLiteral("qrc:/qt/qml/Velmora/features/auth/presentation/LoginScreen.qml"))};
                   }});
  router.addRoute({QStringLiteral("/signup"), RouteKind::Plain, false, [](const RouteMatch&) {
                     return RoutePage{new SignUpPage(sl.get<SignUpCubit>()),
                                      QUrl(QStringLiteral("qrc:/qt/qml/Velmora/features/auth/presentation/SignUpScreen.qml"))};
                   }});
  router.addRoute({QStringLiteral("/onboarding"), RouteKind::Plain, false, [](const RouteMatch&) {
    return RoutePage{OnboardingPage::create(), QUrl(QStringLiteral("qrc:/qt/qml/Velmora/features/onboarding/presentation/OnboardingScreen.qml"))};
  }});

  router.addShellRoute(homeTab());
  router.addShellRoute(tab("/for-you", "ForYouPage"));
  router.addShellRoute(tab("/support", "SupportPage"));
  router.addShellRoute(tab("/cart", "CartPage"));
  router.addShellRoute(tab("/search", "ExplorePage"));
  router.addShellRoute(tab("/profile", "ProfilePage"));
  router.addShellRoute(tab("/notifications", "NotificationsPage"));

  router.addRoute(page("/subject/:courseId", "SubjectPage", false));
  router.addRoute(page("/subject/roadmap/:courseId/:unitId", "RoadmapPage", false));
  router.addRoute(page("/subject/resources/:courseId/:unitId", "ResourcesPage", false));
  router.addRoute(plain("/bundle", "BundlePage"));
  router.addRoute(page("/cart/payment", "PaymentFlowPage", true));
  router.addRoute(page("/support/payment-chat", "ChatPage", true));
  router.addRoute(page("/profile/mudras", "MudraHistoryPage", false));
  router.addRoute(page("/profile/payment-history", "PaymentHistoryPage", true));
  router.addRoute(page("/profile/payment-history/details", "PaymentDetailsPage", true));
  router.addRoute({QStringLiteral("/relax/:slug"), RouteKind::Page, false, relaxPage()});
  router.addRoute(page("/favourites", "FavouritesPage", true));
  router.addRoute(page("/plan", "PlanPage", true));
  router.addRoute(page("/search/find", "SearchFindPage", true));
  router.addRoute(page("/search/program", "CategoryPage", true));
  router.addRoute(page("/search/category", "CategoryPage", true));
  router.addRoute({QStringLiteral("/profile/terms"), RouteKind::Page, true, [](const RouteMatch&) {
    return RoutePage{LegalPage::create(LegalDocument::terms), QUrl(QStringLiteral("qrc:/qt/qml/Velmora/features/legal/presentation/LegalScreen.qml"))};
  }});
  router.addRoute({QStringLiteral("/profile/privacy"), RouteKind::Page, true, [](const RouteMatch&) {
    return RoutePage{LegalPage::create(LegalDocument::privacy), QUrl(QStringLiteral("qrc:/qt/qml/Velmora/features/legal/presentation/LegalScreen.qml"))};
  }});
  router.addRoute(page("/profile/notification-settings", "NotificationSettingsPage", true));
  router.addRoute(page("/profile/language", "LanguagePage", true));
  router.addRoute(page("/profile/edit", "EditDetailsPage", true));
  router.addRoute(page("/profile/password", "SetPasswordPage", true));
  router.addRoute(page("/profile/my-data", "MyDataPage", true));

  router.setNotFoundBuilder([](const RouteMatch& m) {
    return RoutePage{new PlaceholderPage(m.location.text, QStringLiteral("Page not found")), kPlaceholderScreen};
  });
}

}  // namespace velmora

#include "app/core/router/app_routes.h"

#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/placeholder_page.h"
#include "app/core/router/screen_url.h"
#include "app/core/update/whats_new.h"

namespace velmora {

namespace {

QUrl placeholderScreen() { return qmlScreen("Velmora", "PlaceholderScreen"); }

PageBuilder placeholder(const QString& name) {
  return [name](const RouteMatch& m) { return new PlaceholderPage(m.location.text, name); };
}

RouteDef route(const char* pattern, RouteKind kind, bool framed, const char* page) {
  return {QString::fromLatin1(pattern), kind, framed, placeholderScreen(), placeholder(QString::fromLatin1(page))};
}

RouteDef plain(const char* pattern, const char* page) { return route(pattern, RouteKind::Plain, false, page); }
RouteDef page(const char* pattern, const char* page, bool framed) {
  return route(pattern, RouteKind::Page, framed, page);
}
RouteDef tab(const char* pattern, const char* page) { return route(pattern, RouteKind::Shell, false, page); }

}  // namespace

void configureRoutes(AppContext& app, AppModules modules) {
  AppRouter& router = app.router();
  router.addRoute(plain("/splash", "SplashPage"));
  router.addRoute(plain("/login", "LoginPage"));
  router.addRoute(plain("/signup", "SignUpPage"));
  router.addRoute(plain("/onboarding", "OnboardingPage"));

  // Until home is built, its tab still offers the notes of a newly installed release once,
  // after its first frame.
  RouteDef home = tab("/home", "HomePage");
  home.build = [&app](const RouteMatch& m) {
    auto* page = new PlaceholderPage(m.location.text, QStringLiteral("HomePage"));
    page->onShown = [&app](PlaceholderPage* shown) { maybeShowWhatsNew(app, shown); };
    return page;
  };
  router.addShellRoute(std::move(home));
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
  // Until the relaxation exercises exist, every slug shows "Coming soon".
  RouteDef relax = page("/relax/:slug", "Coming soon", false);
  relax.build = [](const RouteMatch& m) { return new PlaceholderPage(m.location.text, QStringLiteral("Coming soon")); };
  router.addRoute(std::move(relax));
  router.addRoute(page("/favourites", "FavouritesPage", true));
  router.addRoute(page("/plan", "PlanPage", true));
  router.addRoute(page("/search/find", "SearchFindPage", true));
  router.addRoute(page("/search/program", "CategoryPage", true));
  router.addRoute(page("/search/category", "CategoryPage", true));
  router.addRoute(page("/profile/terms", "LegalPage", true));
  router.addRoute(page("/profile/privacy", "LegalPage", true));
  router.addRoute(page("/profile/notification-settings", "NotificationSettingsPage", true));
  router.addRoute(page("/profile/language", "LanguagePage", true));
  router.addRoute(page("/profile/edit", "EditDetailsPage", true));
  router.addRoute(page("/profile/password", "SetPasswordPage", true));
  router.addRoute(page("/profile/my-data", "MyDataPage", true));

  router.setNotFound(placeholderScreen(), [](const RouteMatch& m) {
    return new PlaceholderPage(m.location.text, QStringLiteral("Page not found"));
  });

  for (const AppModule& module : modules)
    if (module.addRoutes) module.addRoutes(app);
}

}  // namespace velmora

#include "app/core/router/app_routes.h"

#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/not_found_page.h"
#include "app/core/router/screen_url.h"

namespace velmora {

namespace {

// The route's shape only: its page and screen come from the feature module that owns it.
RouteDef route(const char* pattern, RouteKind kind, bool framed) {
  return {QString::fromLatin1(pattern), kind, framed};
}

RouteDef plain(const char* pattern) { return route(pattern, RouteKind::Plain, false); }
RouteDef page(const char* pattern, bool framed) { return route(pattern, RouteKind::Page, framed); }
RouteDef tab(const char* pattern) { return route(pattern, RouteKind::Shell, false); }

}  // namespace

void configureRoutes(AppContext& app, AppModules modules) {
  AppRouter& router = app.router();
  router.addRoute(plain("/splash"));
  router.addRoute(plain("/login"));
  router.addRoute(plain("/signup"));
  router.addRoute(plain("/onboarding"));

  router.addShellRoute(tab("/home"));
  router.addShellRoute(tab("/for-you"));
  router.addShellRoute(tab("/support"));
  router.addShellRoute(tab("/cart"));
  router.addShellRoute(tab("/search"));
  router.addShellRoute(tab("/profile"));
  router.addShellRoute(tab("/notifications"));

  router.addRoute(page("/subject/:courseId", false));
  router.addRoute(page("/subject/roadmap/:courseId/:unitId", false));
  router.addRoute(page("/subject/resources/:courseId/:unitId", false));
  router.addRoute(plain("/bundle"));
  router.addRoute(page("/cart/payment", true));
  router.addRoute(page("/support/payment-chat", true));
  router.addRoute(page("/profile/mudras", false));
  router.addRoute(page("/profile/payment-history", true));
  router.addRoute(page("/profile/payment-history/details", true));
  router.addRoute(page("/relax/:slug", false));
  router.addRoute(page("/favourites", true));
  router.addRoute(page("/plan", true));
  router.addRoute(page("/search/find", true));
  router.addRoute(page("/search/program", true));
  router.addRoute(page("/search/category", true));
  router.addRoute(page("/profile/terms", true));
  router.addRoute(page("/profile/privacy", true));
  router.addRoute(page("/profile/notification-settings", true));
  router.addRoute(page("/profile/language", true));
  router.addRoute(page("/profile/edit", true));
  router.addRoute(page("/profile/password", true));
  router.addRoute(page("/profile/my-data", true));

  router.setNotFound(qmlScreen("Velmora", "NotFoundScreen"),
                     [](const RouteMatch& m) { return new NotFoundPage(m.location.text); });

  for (const AppModule& module : modules)
    if (module.addRoutes) module.addRoutes(app);
}

}  // namespace velmora

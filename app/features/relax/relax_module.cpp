#include "app/features/relax/relax_module.h"

#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/features/relax/presentation/relax_page.h"

namespace velmora {

namespace {

void addRoutes(AppContext& app) {
  // Exercises run on the device alone: no registry entries, a fresh state per opening.
  app.router().setPage(
      QStringLiteral("/relax/:slug"), qmlScreen("Velmora.Relax", "RelaxScreen"),
      [&app](const RouteMatch& m) { return new RelaxPage(app.pages(), m.param(QStringLiteral("slug"))); });
}

}  // namespace

AppModule relaxModule() { return {"relax", nullptr, addRoutes}; }

}  // namespace velmora

#include "app/features/legal/legal_module.h"

#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/features/legal/presentation/legal_page.h"
#include "platform/config/app_config.h"
#include "platform/services/webview.h"

namespace velmora {

namespace {

void addRoutes(AppContext& app) {
  for (const LegalDocument document : {LegalDocument::terms, LegalDocument::privacy}) {
    const QString path =
        document == LegalDocument::terms ? QStringLiteral("/profile/terms") : QStringLiteral("/profile/privacy");
    app.router().setPage(path, qmlScreen("Velmora.Legal", "LegalScreen"), [&app, document](const RouteMatch&) {
      const auto* webViews = app.service<platform::WebViewService>();
      return new LegalPage(app.pages(), document, app.config().websiteOrigin, webViews && webViews->available());
    });
  }
}

}  // namespace

AppModule legalModule() { return {"legal", nullptr, addRoutes}; }

}  // namespace velmora

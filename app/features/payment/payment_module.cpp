/*
 * Registers what paying needs and builds the payment route's page. The page and the payment state
 * holder both ask the registry for the `CheckoutLauncher`, a lazy singleton, so the view that
 * draws the dialog and the code that opens it meet on the same object. Its options are read from
 * the app's configuration and services when the launcher is built, not at registration.
 */
#include "app/features/payment/payment_module.h"

#include "app/core/di/app_context.h"
#include "app/core/di/injection.h"
#include "app/core/payments/checkout_launcher.h"
#include "app/core/router/app_router.h"
#include "app/core/router/page_context.h"
#include "app/core/router/screen_url.h"
#include "app/features/payment/presentation/checkout/hosted_checkout.h"
#include "app/features/payment/presentation/cubit/payment_cubit.h"
#include "app/features/payment/presentation/payment_flow_page.h"
#include "platform/config/app_config.h"
#include "platform/services/identity_service.h"
#include "platform/services/webview.h"

#include <QPointer>

namespace velmora {

namespace {

HostedCheckout::Options checkoutOptions(AppContext& app) {
  HostedCheckout::Options options;
  options.websiteOrigin = app.config().websiteOrigin;
  options.gatewayHosts = app.config().checkoutHosts;
  if (auto* identity = app.service<platform::IdentityService>()) {
    // The function is kept beyond this call, so it watches the service instead of holding a bare
    // pointer: once the service is gone it gives no token.
    QPointer<platform::IdentityService> guarded(identity);
    options.idToken = [guarded]() -> QCoro::Task<std::optional<QString>> {
      if (!guarded) co_return std::nullopt;
      co_return co_await guarded->idToken();
    };
  }
  options.openOutside = [&app](const QUrl& url) { app.pages().openLink(url); };
  const auto* webViews = app.service<platform::WebViewService>();
  // A missing service counts as no web views, which makes `HostedCheckout::open` fail before it
  // asks for a token.
  options.webViews = webViews && webViews->available();
  return options;
}

void registerServices(AppContext& app) {
  ServiceLocator& sl = app.sl;
  sl.registerLazySingleton<CheckoutLauncher>([&app] { return std::make_shared<HostedCheckout>(checkoutOptions(app)); });
  sl.registerFactory<PaymentCubit>([&app, &sl] {
    return std::make_shared<PaymentCubit>(sl.get<GetCart>(), sl.get<CreateOrder>(), sl.get<VerifyPayment>(),
                                          sl.get<CheckoutLauncher>(), [&app] { onPaymentVerified(app); });
  });
}

void addRoutes(AppContext& app) {
  app.router().setPage(QStringLiteral("/cart/payment"), qmlScreen("Velmora.Payment", "PaymentFlowScreen"),
                       [&app](const RouteMatch&) {
                         std::shared_ptr<CheckoutLauncher> launcher = app.sl.get<CheckoutLauncher>();
                         // Null when the registered launcher is of another type. The page gets a
                         // bare pointer, which does not keep the launcher alive.
                         auto* checkout = dynamic_cast<HostedCheckout*>(launcher.get());
                         return new PaymentFlowPage(app.pages(), app.sl.get<PaymentCubit>(), checkout);
                       });
}

}  // namespace

AppModule paymentModule() { return {"payment", registerServices, addRoutes}; }

}  // namespace velmora

/*
 * Wires the packages feature into the app: its services go into the locator, and its bundle page
 * into the router. The sheet, the feed and the page receive small functions instead of the
 * services themselves, and each function looks its service up when called. That keeps them free of
 * the API and cart types.
 */
#include "app/features/packages/packages_module.h"

#include "app/core/di/app_context.h"
#include "app/core/network/api_client.h"
#include "app/core/payments/bundle_remover.h"
#include "app/core/payments/packages_sheet.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/features/cart/presentation/cubit/cart_cubit.h"
#include "app/features/packages/data/packages_api.h"
#include "app/features/packages/presentation/bundle_page.h"
#include "app/features/packages/presentation/packages_sheet_opener.h"
#include "app/features/packages/presentation/promotions.h"

namespace velmora {

namespace {

// The factories hold the locator by reference, so it must outlive every service and callback made
// here.
void registerServices(AppContext& app) {
  ServiceLocator& sl = app.sl;
  sl.registerLazySingleton<PackagesApi>([&sl] { return std::make_shared<PackagesApi>(sl.get<ApiClient>()); });
  // Hands out the PackagesApi singleton under its interface, so both registrations share one
  // object.
  sl.registerLazySingleton<BundleRemover>([&sl] { return sl.get<PackagesApi>(); });
  sl.registerLazySingleton<PackagesSheet>([&sl] {
    return std::make_shared<PackagesSheetOpener>(
        [&sl](QString courseId) { return sl.get<PackagesApi>()->coursePackages(std::move(courseId)); },
        [&sl](Course course, qint64 tier) { return sl.get<CartCubit>()->addAtTier(std::move(course), tier); });
  });
  sl.registerLazySingleton<PromotionsFeed>([&sl] {
    return std::make_shared<PromotionsFeed>(
        [&sl](QString surface) { return sl.get<PackagesApi>()->promotions(std::move(surface)); }, Clock::system());
  });
}

// Drops the server's answer, as the page reloads the cart instead. Taking the shared pointer by
// value keeps the service alive until the request ends.
QCoro::Task<void> addBundle(std::shared_ptr<PackagesApi> api, QString modeKey, QStringList ids) {
  auto adding = api->addBundleToCart(std::move(modeKey), std::move(ids));
  co_await std::move(adding);
}

void addRoutes(AppContext& app) {
  app.router().setPage(
      QStringLiteral("/bundle"), qmlScreen("Velmora.Packages", "BundleScreen"), [&app](const RouteMatch&) {
        ServiceLocator& sl = app.sl;
        // Filled by position: fetch the bundles, add one to the cart, reload the cart.
        BundlePage::Calls calls{[&sl] { return sl.get<PackagesApi>()->bundles(); },
                                [&sl](QString mode, QStringList ids) {
                                  return addBundle(sl.get<PackagesApi>(), std::move(mode), std::move(ids));
                                },
                                [&sl] { return sl.get<CartCubit>()->load(); }};
        auto* page = new BundlePage(app.pages(), std::move(calls));
        // The constructor fetches nothing, so loading is started here, before the router gets the
        // page.
        page->load();
        return page;
      });
}

}  // namespace

AppModule packagesModule() { return {"packages", registerServices, addRoutes}; }

}  // namespace velmora

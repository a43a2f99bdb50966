/*
 * Wires the cart feature into the app's service locator and router. Services build on each other
 * from the data source through the repository and use cases up to the cubits. The pages, the
 * `CourseCart` and the payment hook share one `CartCubit`, so a change made through one is seen by
 * the others.
 */
#include "app/features/cart/cart_module.h"

#include "app/core/di/app_context.h"
#include "app/core/network/api_client.h"
#include "app/core/payments/bundle_remover.h"
#include "app/core/payments/course_cart.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/core/utils/detached.h"
#include "app/features/cart/data/cart_repository_impl.h"
#include "app/features/cart/data/remote_cart_data_source.h"
#include "app/features/cart/domain/cart_use_cases.h"
#include "app/features/cart/presentation/cart_page.h"
#include "app/features/cart/presentation/cubit/cart_cubit.h"
#include "app/features/cart/presentation/cubit/payment_history_cubit.h"
#include "app/features/cart/presentation/shared_course_cart.h"

namespace velmora {

namespace {

// The lambdas and the hook keep a reference to the locator, so it must outlive all of them.
void registerServices(AppContext& app) {
  ServiceLocator& sl = app.sl;
  // Dependencies are looked up inside the lambdas, when an instance is first built. The order of
  // these registrations therefore does not matter, and `ApiClient` need not exist yet.
  sl.registerLazySingleton<CartDataSource>(
      [&sl] { return std::make_shared<RemoteCartDataSource>(sl.get<ApiClient>()); });
  sl.registerLazySingleton<CartRepository>(
      [&sl] { return std::make_shared<CartRepositoryImpl>(sl.get<CartDataSource>()); });

  registerUseCase<GetCart, CartRepository>(sl);
  registerUseCase<AddToCart, CartRepository>(sl);
  registerUseCase<AddToCartAtTier, CartRepository>(sl);
  registerUseCase<RemoveCartItem, CartRepository>(sl);
  registerUseCase<ApplyCoupon, CartRepository>(sl);
  registerUseCase<RemoveCoupon, CartRepository>(sl);
  registerUseCase<CreateOrder, CartRepository>(sl);
  registerUseCase<VerifyPayment, CartRepository>(sl);
  registerUseCase<GetPaymentHistory, CartRepository>(sl);
  // Built without a repository, unlike the use cases above, hence its own registration.
  sl.registerLazySingleton<GetPayment>([] { return std::make_shared<GetPayment>(); });

  // One cart for every page that shows or changes it, never closed.
  sl.registerLazySingleton<CartCubit>([&sl] {
    return std::make_shared<CartCubit>(sl.get<GetCart>(), sl.get<AddToCart>(), sl.get<ApplyCoupon>(),
                                       sl.get<RemoveCoupon>(), sl.get<AddToCartAtTier>(), sl.get<RemoveCartItem>());
  });
  sl.registerLazySingleton<CourseCart>([&sl] { return std::make_shared<SharedCourseCart>(sl.get<CartCubit>()); });
  // A factory, not a singleton: each request gets a fresh payment history state.
  sl.registerFactory<PaymentHistoryCubit>(
      [&sl] { return std::make_shared<PaymentHistoryCubit>(sl.get<GetPaymentHistory>()); });

  // A verified payment reloads the cart without waiting.
  app.hooks().reloadCart = [&sl] { detached(sl.get<CartCubit>()->load()); };
}

void addRoutes(AppContext& app) {
  app.router().setPage(QStringLiteral("/cart"), qmlScreen("Velmora.Cart", "CartScreen"), [&app](const RouteMatch&) {
    ServiceLocator& sl = app.sl;
    // Looked up when the page is built, so a remover registered after the route was added is still
    // found. With none registered, the page receives a null pointer.
    std::shared_ptr<BundleRemover> bundles = sl.isRegistered<BundleRemover>() ? sl.get<BundleRemover>() : nullptr;
    return new CartPage(app.pages(), sl.get<CartCubit>(), std::move(bundles));
  });
}

}  // namespace

// Only hands over the two functions; calling this registers nothing by itself.
AppModule cartModule() { return {"cart", registerServices, addRoutes}; }

}  // namespace velmora

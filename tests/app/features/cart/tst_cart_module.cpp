// The cart module's registry entries: in the registry's order, the shared cart one instance for
// every caller (the course pages' view of it included), the payment history new for each page, the
// payments hook and the cart tab's screen.
#include "app/app_modules.h"
#include "app/core/di/app_context.h"
#include "app/core/di/injection.h"
#include "app/core/payments/bundle_remover.h"
#include "app/core/payments/course_cart.h"
#include "app/core/router/app_router.h"
#include "app/core/router/app_routes.h"
#include "app/core/router/screen_url.h"
#include "app/features/cart/data/cart_data_source.h"
#include "app/features/cart/domain/cart_use_cases.h"
#include "app/features/cart/presentation/cubit/cart_cubit.h"
#include "app/features/cart/presentation/cubit/payment_history_cubit.h"
#include "tests/fakes/test_support.h"

#include <QtTest>

#include <algorithm>
#include <typeinfo>

using namespace velmora;

namespace tst_cart_module {

// Each test configures its own AppContext with the full list of app modules, so the cart's entries
// are checked among everybody else's.
class TestCartModule : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the other slots, so no AppContext is created while the real user folders are
  // in use.
  void initTestCase() { test::isolateUserFolders(); }

  void entriesComeInOrderAndAreShared() {
    AppContext app;
    // Configuration is a coroutine. Waiting here runs the event loop until all entries are in, and
    // the checks below depend on that.
    QCoro::waitFor(configureDependencies(app, appModules()));
    // The names must be in registration order, as the vectors are compared element by element.
    const std::vector<std::string> expected = {
        typeid(CartDataSource).name(), typeid(CartRepository).name(),    typeid(GetCart).name(),
        typeid(AddToCart).name(),      typeid(AddToCartAtTier).name(),   typeid(RemoveCartItem).name(),
        typeid(ApplyCoupon).name(),    typeid(RemoveCoupon).name(),      typeid(CreateOrder).name(),
        typeid(VerifyPayment).name(),  typeid(GetPaymentHistory).name(), typeid(GetPayment).name(),
        typeid(CartCubit).name(),
    };
    // Entries outside the expected list are dropped and the rest keep their order. Other modules
    // may register in between, but a missing, repeated or moved cart entry fails.
    std::vector<std::string> order = app.sl.registrationOrder();
    std::erase_if(order, [&](const std::string& name) {
      return std::find(expected.begin(), expected.end(), name) == expected.end();
    });
    QVERIFY(order == expected);

    // These compare pointers: the same instance twice for the shared ones, two different ones for
    // the history.
    QCOMPARE(app.sl.get<CartCubit>(), app.sl.get<CartCubit>());
    QVERIFY(app.sl.get<PaymentHistoryCubit>() != app.sl.get<PaymentHistoryCubit>());
    QCOMPARE(app.sl.get<CourseCart>(), app.sl.get<CourseCart>());
    QVERIFY(app.sl.isRegistered<BundleRemover>());
    // Only shows that the hook is set; it is not called here.
    QVERIFY(app.hooks().reloadCart);
  }

  // Routes are configured without the dependencies, so listing them must not need any service.
  void theCartTabHasItsScreen() {
    AppContext app;
    configureRoutes(app, appModules());
    const auto routes = app.router().routes();
    const auto cart =
        std::find_if(routes.begin(), routes.end(), [](const RouteDef& r) { return r.pattern == "/cart"; });
    // Must come before the iterator is dereferenced below.
    QVERIFY(cart != routes.end());
    QCOMPARE(cart->screen, qmlScreen("Velmora.Cart", "CartScreen"));
  }
};

QTEST_GUILESS_MAIN(TestCartModule)

}  // namespace tst_cart_module

#include "tst_cart_module.moc"

// The app's registry: what is shared, what is made per page, that registering builds nothing, and
// the hooks that join features.
#include "app/app_modules.h"
#include "app/core/di/app_context.h"
#include "app/core/di/injection.h"
#include "app/core/network/api_client.h"
#include "app/core/push/push_registrar.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/auth/presentation/cubit/login_cubit.h"
#include "app/features/boot/presentation/boot_cubit.h"
#include "tests/fakes/test_support.h"

#include <QtTest>

using namespace velmora;

namespace tst_injection {

// Configures whole app contexts with the real feature modules and inspects what the registry hands
// out. Dependencies have to be configured before anything is fetched or a hook is replaced. Each
// test has its own contexts, and the last one checks that two of them stay apart.
class TestInjection : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test::isolateUserFolders(); }

  void lifetimes() {
    AppContext app;
    QCoro::waitFor(configureDependencies(app, appModules()));
    QVERIFY(app.sl.isRegistered<ApiClient>());
    QVERIFY(app.sl.isRegistered<PushRegistrar>());
    auto a = app.sl.get<LoginCubit>();
    auto b = app.sl.get<LoginCubit>();
    // Both pointers are still held here, so different addresses mean two separate objects and not
    // one address used again.
    QVERIFY(a != b);
    QVERIFY(app.sl.get<BootCubit>() != app.sl.get<BootCubit>());
    QCOMPARE(app.sl.get<ApiClient>(), app.sl.get<ApiClient>());
    // Every login state holder raises the app's one sign-in flag.
    QCOMPARE(a->signInInProgress(), false);
  }

  void hooks() {
    AppContext app;
    QCoro::waitFor(configureDependencies(app, appModules()));
    int cartReloads = 0, bookmarkResets = 0;
    // Set after configuring, so that the counters replace whatever hook the modules installed.
    app.hooks().reloadCart = [&] { ++cartReloads; };
    app.hooks().resetBookmarks = [&] { ++bookmarkResets; };
    QStringList removed;
    ViewCache& cache = app.cache();
    std::vector<std::function<void()>> stops;
    // "support" is listened to although it must stay out of the removed list: it shows that a
    // verified payment drops three chosen keys and not the whole cache.
    for (const char* key : {"home", "explore", "for_you", "support"})
      stops.push_back(cache.listen(QString::fromLatin1(key), [&removed, key] { removed << QString::fromLatin1(key); }));
    onPaymentVerified(app);
    QCOMPARE(removed, (QStringList{"home", "explore", "for_you"}));
    QCOMPARE(cartReloads, 1);
    // Clearing the whole cache also has to reset the bookmarks, through the hook counted above.
    cache.clear();
    QCOMPARE(bookmarkResets, 1);
    // The listeners write to a local list that is destroyed before app, so they are detached
    // first.
    for (auto& stop : stops) stop();
  }

  void twoAppsShareNothing() {
    AppContext first;
    AppContext second;
    QCoro::waitFor(configureDependencies(first, appModules()));
    QCoro::waitFor(configureDependencies(second, appModules()));
    QVERIFY(first.sl.get<ApiClient>() != second.sl.get<ApiClient>());
    first.signIn()->set(true);
    QVERIFY(!second.signIn()->raised());
  }
};

QTEST_MAIN(TestInjection)

}  // namespace tst_injection

#include "tst_injection.moc"

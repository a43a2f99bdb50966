// The app's registry: what is shared, what is made per page, and that registering builds nothing.
#include "app/core/di/injection.h"
#include "app/core/di/service_locator.h"
#include "app/core/network/api_client.h"
#include "app/core/push/push_registrar.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/auth/presentation/cubit/login_cubit.h"
#include "app/features/boot/presentation/boot_cubit.h"
#include "tests/fakes/test_support.h"

#include <QtTest>

using namespace velmora;

class TestInjection : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { test::isolateUserFolders(); }

  void lifetimes() {
    sl.reset();
    QCoro::waitFor(configureDependencies());
    QVERIFY(sl.isRegistered<ApiClient>());
    QVERIFY(sl.isRegistered<PushRegistrar>());
    auto a = sl.get<LoginCubit>();
    auto b = sl.get<LoginCubit>();
    QVERIFY(a != b);
    QVERIFY(sl.get<BootCubit>() != sl.get<BootCubit>());
    QCOMPARE(sl.get<ApiClient>(), sl.get<ApiClient>());
    sl.reset();
  }

  void hooks() {
    sl.reset();
    QCoro::waitFor(configureDependencies());
    int cartReloads = 0, bookmarkResets = 0;
    registryHooks().reloadCart = [&] { ++cartReloads; };
    registryHooks().resetBookmarks = [&] { ++bookmarkResets; };
    QStringList removed;
    ViewCache& cache = ViewCache::instance();
    std::vector<std::function<void()>> stops;
    for (const char* key : {"home", "explore", "for_you", "support"})
      stops.push_back(cache.listen(QString::fromLatin1(key), [&removed, key] { removed << QString::fromLatin1(key); }));
    onPaymentVerified();
    QCOMPARE(removed, (QStringList{"home", "explore", "for_you"}));
    QCOMPARE(cartReloads, 1);
    cache.clear();
    QCOMPARE(bookmarkResets, 1);
    for (auto& stop : stops) stop();
    registryHooks() = {};
    sl.reset();
  }
};

QTEST_MAIN(TestInjection)
#include "tst_injection.moc"

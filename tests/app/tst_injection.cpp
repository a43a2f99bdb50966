// The app's registry: what is shared, what is made per page, and that registering builds nothing.
#include "app/core/di/injection.h"
#include "app/core/di/service_locator.h"
#include "app/core/network/api_client.h"
#include "app/core/push/push_registrar.h"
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
};

QTEST_MAIN(TestInjection)
#include "tst_injection.moc"

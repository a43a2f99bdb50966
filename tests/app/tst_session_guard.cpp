// Local sign-out ignores failing steps; forced sign-outs run one at a time.
#include "app/core/di/service_locator.h"
#include "app/core/router/app_router.h"
#include "app/core/router/app_routes.h"
#include "app/core/security/session_guard.h"
#include "app/core/widgets/snack_bar_host.h"
#include "app/features/auth/presentation/cubit/login_cubit.h"
#include "tests/fakes/fake_auth_repository.h"

#include <QCoro/QCoroTimer>
#include <QSignalSpy>
#include <QtTest>

#include <stdexcept>

using namespace velmora;

namespace {
QCoro::Task<void> slowStep(int* calls) {
  ++*calls;
  QTimer t;
  t.start(30);
  co_await t;
}
QCoro::Task<void> failingStep(int* calls) {
  ++*calls;
  throw std::runtime_error("offline");
  co_return;
}
}  // namespace

class TestSessionGuard : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    configureRoutes(appRouter());
    // The login page a forced sign-out lands on takes its state holder from the registry.
    sl.registerFactory<LoginCubit>([] {
      auto repo = std::make_shared<test::FakeAuthRepository>();
      return std::make_shared<LoginCubit>(LoginCubit::UseCases{
          std::make_shared<SignInWithGoogle>(repo), std::make_shared<SignInWithApple>(repo),
          std::make_shared<SignInWithEmail>(repo), std::make_shared<RevokeDevice>(repo),
          std::make_shared<GetRevokeStatus>(repo), std::make_shared<SubmitRevokeRequest>(repo)});
    });
  }

  void localSignOutRunsEveryStepDespiteFailures() {
    int google = 0, identity = 0, cleared = 0;
    SessionGuard::configure({[&] { return failingStep(&google); }, [&] { return failingStep(&identity); },
                             [&] { ++cleared; }});
    QCoro::waitFor(SessionGuard::signOutLocally());
    QCOMPARE(google, 1);
    QCOMPARE(identity, 1);
    QCOMPARE(cleared, 1);
  }

  void concurrentForcedSignOutsRunOnce() {
    int google = 0, identity = 0, cleared = 0;
    SessionGuard::configure({[&] { return slowStep(&google); }, [&] { return slowStep(&identity); },
                             [&] { ++cleared; }});
    SnackBarHost host;
    SessionGuard::messenger() = &host;
    QSignalSpy shown(&host, &SnackBarHost::changed);
    appRouter().go("/home");
    appRouter().pushLocation("/subject/c1");
    QSignalSpy moves(&appRouter(), &AppRouter::locationChanged);

    auto a = SessionGuard::endBecauseOtherDevice();
    auto b = SessionGuard::endBecauseOtherDevice();
    auto c = SessionGuard::endBecauseOtherDevice();
    QVERIFY(SessionGuard::isBusy());
    QTRY_VERIFY(!SessionGuard::isBusy());
    QCOMPARE(google, 1);
    QCOMPARE(identity, 1);
    QCOMPARE(cleared, 1);
    QCOMPARE(moves.count(), 1);
    QCOMPARE(appRouter().location(), QString("/login"));
    QCOMPARE(appRouter().depth(), 1);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(host.message(),
             QString("You were signed out because this account is now signed in on another device."));
    SessionGuard::messenger() = nullptr;
  }

  void withoutMessengerItStillSignsOutAndNavigates() {
    int cleared = 0;
    SessionGuard::configure({{}, {}, [&] { ++cleared; }});
    appRouter().go("/home");
    QCoro::waitFor(SessionGuard::endBecauseOtherDevice());
    QCOMPARE(cleared, 1);
    QCOMPARE(appRouter().location(), QString("/login"));
    QVERIFY(!SessionGuard::isBusy());
  }
};

QTEST_GUILESS_MAIN(TestSessionGuard)
#include "tst_session_guard.moc"

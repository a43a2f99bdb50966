// Local sign-out ignores failing steps; forced sign-outs run one at a time.
#include "app/core/security/session_guard.h"
#include "tests/fakes/fake_page_context.h"

#include <QCoro/QCoroTimer>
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
  void localSignOutRunsEveryStepDespiteFailures() {
    test::FakePageContext pages;
    int google = 0, identity = 0, cleared = 0;
    SessionGuard guard(
        pages, {[&] { return failingStep(&google); }, [&] { return failingStep(&identity); }, [&] { ++cleared; }});
    QCoro::waitFor(guard.signOutLocally());
    QCOMPARE(google, 1);
    QCOMPARE(identity, 1);
    QCOMPARE(cleared, 1);
    QVERIFY(pages.gone.isEmpty());
  }

  void concurrentForcedSignOutsRunOnce() {
    test::FakePageContext pages;
    int google = 0, identity = 0, cleared = 0;
    SessionGuard guard(pages,
                       {[&] { return slowStep(&google); }, [&] { return slowStep(&identity); }, [&] { ++cleared; }});
    auto a = guard.endBecauseOtherDevice();
    auto b = guard.endBecauseOtherDevice();
    auto c = guard.endBecauseOtherDevice();
    QVERIFY(guard.isBusy());
    QTRY_VERIFY(!guard.isBusy());
    QCOMPARE(google, 1);
    QCOMPARE(identity, 1);
    QCOMPARE(cleared, 1);
    QCOMPARE(pages.gone, QStringList{"/login"});
    QCOMPARE(pages.snacks, QStringList{"You were signed out because this account is now signed in on another device."});
  }
};

QTEST_GUILESS_MAIN(TestSessionGuard)
#include "tst_session_guard.moc"

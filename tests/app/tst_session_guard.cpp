// Local sign-out ignores failing steps; forced sign-outs run one at a time, and a device mismatch
// answered to a request of a session that has ended since signs nobody out.
#include "app/core/network/api_client.h"
#include "app/core/network/api_exception.h"
#include "app/core/security/session_guard.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/settle.h"

#include <QCoro/QCoroTimer>
#include <QtTest>

#include <stdexcept>

using namespace velmora;

namespace tst_session_guard {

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

  // Three requests of one session are answered "device_mismatch"; the third answer is handled
  // 600 ms after the others, when the forced sign-out they started has ended. It is an answer of
  // that ended session, not a new device change: one navigation, one message. A request of the
  // next session is still signed out.
  void aLateMismatchOfAnEndedSessionIsIgnored() {
    test::FakeHttpServer server;
    int asked = 0;
    server.on("GET", "/me", [&asked](const test::FakeHttpServer::Request&) {
      auto answer = test::FakeHttpServer::Response::error(409, "device_mismatch", "Signed in elsewhere.");
      if (++asked == 3) answer.delay = std::chrono::milliseconds(600);
      return answer;
    });
    test::FakePageContext pages;
    int google = 0, identity = 0, cleared = 0;
    SessionGuard guard(pages,
                       {[&] { return slowStep(&google); }, [&] { return slowStep(&identity); }, [&] { ++cleared; }});
    ApiClient api({
        .baseUrl = server.origin(),
        .deviceId = []() -> QCoro::Task<QString> { co_return QStringLiteral("d1"); },
        .session = [&guard] { return guard.session(); },
        .onDeviceMismatch = [&guard](quint64 session) { return guard.endBecauseOtherDevice(session); },
    });

    auto a = api.get("/me");
    auto b = api.get("/me");
    auto c = api.get("/me");
    for (auto* call : {&a, &b, &c}) {
      const auto s = test::settle(std::move(*call));
      QVERIFY(s.threw<ApiException>([](const ApiException& e) { QCOMPARE(e.code(), QString("device_mismatch")); }));
    }
    QCOMPARE(asked, 3);
    QTRY_VERIFY(!guard.isBusy());
    QCOMPARE(pages.gone, QStringList{"/login"});
    QCOMPARE(pages.snacks.size(), 1);
    QCOMPARE(identity, 1);

    QVERIFY(test::settle(api.get("/me")).error);
    QTRY_COMPARE(pages.gone, QStringList({"/login", "/login"}));
    QTRY_VERIFY(!guard.isBusy());
    QCOMPARE(pages.snacks.size(), 2);
  }
};

QTEST_GUILESS_MAIN(TestSessionGuard)

}  // namespace tst_session_guard

#include "tst_session_guard.moc"

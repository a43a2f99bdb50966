// The foreground session check: its skips, its outcomes and its silence on failure.
#include "app/app.h"
#include "app/core/network/api_client.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/fake_identity.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;
using test::FakeHttpServer;

// Runs the device check against a local fake server and counts how often the app calls its forced
// callback. Each test builds a fresh Rig, which wires a real API client and app to a fake
// identity, so requests and counts start from zero. A test sets up the server's answer or the skip
// condition first, then settles the check and reads the results.
class TestForegroundCheck : public QObject {
  Q_OBJECT

  struct Rig {
    FakeHttpServer server;
    test::FakeIdentityService identity;
    std::shared_ptr<ApiClient> api;
    bool inProgress = false;
    int forced = 0;
    // Declared last so that it is destroyed first: it holds a pointer to identity and callbacks
    // that read the other members.
    std::unique_ptr<VelmoraApp> app;

    Rig() {
      ApiClient::Options o;
      o.baseUrl = server.origin();
      o.deviceId = []() -> QCoro::Task<QString> { co_return QStringLiteral("0123456789abcdef0123456789abcdef"); };
      o.tokenProvider = []() -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("tok"); };
      o.headerTimeout = std::chrono::milliseconds(2000);
      api = std::make_shared<ApiClient>(std::move(o));
      // The callbacks capture this, so a Rig has to stay where it was built.
      app = std::make_unique<VelmoraApp>(VelmoraApp::Deps{
          &identity, [this] { return api; },
          []() -> QCoro::Task<QString> { co_return QStringLiteral("0123456789abcdef0123456789abcdef"); },
          [this] { return inProgress; },
          [this]() -> QCoro::Task<void> {
            ++forced;
            co_return;
          }});
      // Starts signed in; skipsWithoutRequest clears the user to get the opposite case.
      identity.user = identity.nextUser;
    }
  };

 private slots:
  void outcomes_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("forced");
    QTest::newRow("device_exists") << 200 << "device_exists" << 1;
    QTest::newRow("device_exhausted") << 200 << "device_exhausted" << 1;
    QTest::newRow("signed_in") << 200 << "signed_in" << 0;
    QTest::newRow("needs_sign_up") << 200 << "needs_sign_up" << 0;
    // An outcome the app doesn't know is ignored, even though the answer is a 200.
    QTest::newRow("unknown") << 200 << "what" << 0;
    QTest::newRow("error answer") << 500 << "" << 0;
  }

  void outcomes() {
    QFETCH(int, status);
    QFETCH(QString, outcome);
    QFETCH(int, forced);
    Rig rig;
    if (status == 200)
      rig.server.on("POST", "/auth/session", FakeHttpServer::Response::json({{"outcome", outcome.toStdString()}}));
    else
      rig.server.on("POST", "/auth/session", FakeHttpServer::Response::error(status, "boom", "Boom"));
    test::settle(rig.app->checkDevice());
    QCOMPARE(rig.forced, forced);
    // Exactly one request in every row, so the error answer must not lead to a retry.
    QCOMPARE(rig.server.requests().size(), 1);
    const auto request = rig.server.lastRequest();
    // The device id travels in the body for this call, not in the header.
    QVERIFY(!request.hasHeader("x-device-id"));
    QCOMPARE(request.header("authorization"), QByteArray("Bearer tok"));
    QCOMPARE(QString::fromStdString(request.json().dump()),
             QString(R"({"device_id":"0123456789abcdef0123456789abcdef"})"));
  }

  void skipsWithoutRequest() {
    Rig busy;
    busy.inProgress = true;
    test::settle(busy.app->checkDevice());
    QCOMPARE(busy.server.requests().size(), 0);

    Rig signedOut;
    // The token provider still hands out a token, so it is the missing user that stops the check.
    signedOut.identity.user.reset();
    test::settle(signedOut.app->checkDevice());
    QCOMPARE(signedOut.server.requests().size(), 0);
  }

  void connectionLossIsSilent() {
    Rig rig;
    rig.server.on("POST", "/auth/session",
                  FakeHttpServer::Response::withFault(FakeHttpServer::Response::Fault::CloseWithoutAnswer));
    test::settle(rig.app->checkDevice());
    QCOMPARE(rig.forced, 0);
    // A lost connection must not sign the user out, just as it must not raise the forced count.
    QVERIFY(rig.identity.user.has_value());
  }
};

QTEST_GUILESS_MAIN(TestForegroundCheck)
#include "tst_foreground_check.moc"

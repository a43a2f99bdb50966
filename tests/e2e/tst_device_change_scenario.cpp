// An account already bound to another device: signing in here shows the device-exists sheet, the
// student revokes the other device and reaches home. The real app against the identity emulator
// and the devserver; any QML warning fails the run.
#include "app/core/router/app_router.h"
#include "shell/main_window.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>

using namespace velmora::test;

class TestDeviceChangeScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

  // How many session calls the app has made so far.
  int sessionCalls() {
    const auto requests = httpCall("GET", backend_.devserver().apiOrigin() + "/_dev/requests");
    return int(QString::fromUtf8(requests.body).count("\"/auth/session\""));
  }

  // Opens the account's session from another machine, which then holds the account.
  bool bindToOtherDevice(const QByteArray& idToken) {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(backend_.devserver().apiOrigin() + "/auth/session"));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    request.setRawHeader("authorization", "Bearer " + idToken);
    QNetworkReply* reply = network.post(request, R"({"device_id":"ffffffffffffffffffffffffffffffff"})");
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body.contains("signed_in");
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    QByteArray token;
    QVERIFY(!backend_.createAccount("meera@velmora.test", "meera-secret-1", &token).isEmpty());
    QVERIFY(backend_.seedStudent("meera@velmora.test", "Meera", "21CS1003"));
    QVERIFY(bindToOtherDevice(token));
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  // With the keyboard alone: what is typed while the sheet is up reaches nothing below it (the
  // password stays as it was, Enter signs in no second time); Tab reaches "Revoke device" and
  // Enter presses it.
  void deviceExistsSheetThenRevokeThenHome() {
    QVERIFY(app_.signInWithEmail("meera@velmora.test", "meera-secret-1"));
    QVERIFY(app_.waitFor("revokeButton", 15000));
    QCOMPARE(app_.location(), QString("/login"));
    QVERIFY(app_.waitForSettled("revokeButton"));

    const int sessions = sessionCalls();
    for (const int key : {int(Qt::Key_X), int(Qt::Key_Backspace), int(Qt::Key_Backspace), int(Qt::Key_Return)})
      app_.pressKey(key);
    QQuickItem* password = app_.find("passwordField");
    QCOMPARE(password->property("text").toString(), QString("meera-secret-1"));
    QVERIFY(app_.waitForQuiet());
    QCOMPARE(sessionCalls(), sessions);
    QVERIFY(app_.find("revokeButton")->isVisible());

    app_.pressKey(Qt::Key_Tab);
    QCOMPARE(app_.window()->activeFocusItem(), app_.find("revokeButton"));
    app_.pressKey(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/home"), 15000);
    QVERIFY(app_.waitFor("appSideNav"));
  }
};

VELMORA_E2E_MAIN(TestDeviceChangeScenario)
#include "tst_device_change_scenario.moc"

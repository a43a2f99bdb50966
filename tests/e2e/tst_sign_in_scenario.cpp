// A returning student starts the app, passes the splash, signs in with e-mail and password, and
// lands on home, where the notes of the newly installed build show once: the real app against the identity emulator and
// the devserver, driven with real mouse and keyboard events. Any QML warning fails the run.
#include "app/core/router/app_router.h"
#include "platform/services/package_info.h"
#include "platform/services/preferences.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include <QQuickItem>
#include <QtTest>

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>

using namespace velmora::test;

class TestSignInScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    QVERIFY(!backend_.createAccount("riya@velmora.test", "riya-secret-1").isEmpty());
    QVERIFY(backend_.seedStudent("riya@velmora.test", "Riya", "21CS1001"));
    // An earlier build ran here before, and the server has notes for the running one.
    velmora::platform::Preferences().setString("last_seen_build", "0");
    const QString build = velmora::platform::PackageInfo().buildNumber();
    const auto notes =
        httpCall("PUT", backend_.devserver().apiOrigin() + "/_dev/version",
                 R"({"releases":[{"build":)" + build.toUtf8() +
                     R"(,"version":"9.9","title":"Fresh this term","bullets":["Quizzes load faster"]}]})");
    QCOMPARE(notes.status, 200);
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void splashThenLoginWithEmailThenHome() {
    QCOMPARE(app_.location(), QString("/splash"));
    // Nobody is signed in: after the splash's minimum time the login page shows.
    QVERIFY(app_.waitFor("toEmail", 15000));
    QCOMPARE(app_.location(), QString("/login"));
    QVERIFY(app_.click("toEmail"));
    QVERIFY(app_.waitFor("emailField"));
    QVERIFY(app_.type("emailField", "riya@velmora.test"));
    QVERIFY(app_.type("passwordField", "riya-secret-1"));
    app_.pressKey(Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/home"), 15000);
    QVERIFY(app_.waitFor("appSideNav"));
  }

  void homeShowsTheNewBuildsNotesOnce() {
    QQuickItem* title = app_.waitFor("whatsNewTitle");
    QVERIFY(title);
    QCOMPARE(title->property("text").toString(), QString("Fresh this term"));
    // Let the sheet finish rising before the tap.
    QVERIFY(app_.waitForSettled("gotIt"));
    QVERIFY(app_.click("gotIt"));
    QVERIFY(app_.waitUntilGone("modalSheet"));
    // Back on home later, the notes stay away.
    app_.router().go("/for-you");
    app_.router().go("/home");
    QVERIFY(app_.waitForQuiet());
    QVERIFY(!app_.find("modalSheet")->isVisible());
  }
};

VELMORA_E2E_MAIN(TestSignInScenario)
#include "tst_sign_in_scenario.moc"

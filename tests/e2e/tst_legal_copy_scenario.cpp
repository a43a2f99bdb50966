// Where the web engine cannot start (run as root with its sandbox on), a new student on the
// sign-up screen opens the terms with the keyboard: the shipped copy shows at once, the app goes
// on running, and what was typed on sign-up is still there on the way back. The real app against
// the identity emulator and the devserver; any QML warning fails the run.
#include "app/core/router/app_router.h"
#include "platform/platform_services.h"
#include "platform/services/webview.h"
#include "shell/main_window.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QtTest>

#include <unistd.h>
#include <cstdio>

using namespace velmora::test;

namespace tst_legal_copy_scenario {

class TestLegalCopyScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

  // The control that has the keyboard focus: the focused item or its nearest named ancestor.
  QString focused() const {
    for (QQuickItem* item = app_.window()->activeFocusItem(); item; item = item->parentItem())
      if (!item->objectName().isEmpty() && item->objectName() != "input") return item->objectName();
    return {};
  }
  // Presses Tab until `name` has the focus; false when it never does, or when Tab stops on
  // anything that is not shown on the way.
  bool tabTo(const QString& name) {
    for (int i = 0; i < 20 && focused() != name; ++i) {
      app_.pressKey(Qt::Key_Tab);
      QQuickItem* at = app_.window()->activeFocusItem();
      if (!isShown(at)) {
        qWarning("Tab stopped on %s, which is not shown", qPrintable(focused()));
        return false;
      }
    }
    return focused() == name;
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    const QString email = QStringLiteral("ravi.%1@velmora.test").arg(QRandomGenerator::global()->generate());
    QVERIFY(!backend_.createAccount(email, "ravi-secret-1").isEmpty());
    // The test harness turns the sandbox off for web views; here it stays as the program finds it.
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    auto* webViews = app_.window()->services()->get<velmora::platform::WebViewService>();
    QVERIFY(webViews);
    if (::geteuid() == 0)
      QVERIFY2(!webViews->available(), "as root with the sandbox on, no web view can start");
    else
      webViews->setAvailable(false);  // a user's web engine would start: take it away by hand
    app_.resize(QSize(1280, 800));

    QVERIFY(app_.signInWithEmail(email, "ravi-secret-1"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/signup"), 15000);
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void termsShowTheShippedCopyAndNothingIsLost() {
    QVERIFY(app_.type("nameField", "Ravi"));
    QVERIFY(tabTo("termsLink"));
    app_.pressKey(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/profile/terms"));

    QQuickItem* copy = app_.waitFor("legalCopyText", 5000);
    QVERIFY(copy);
    QVERIFY(copy->property("text").toString().contains("These terms apply to your use of the Velmora study app"));
    QVERIFY(!app_.find("legalWeb"));
    QVERIFY(app_.waitUntilGone("legalSpinner", 1000));

    // Back, with the keyboard: the sign-up form still holds the name.
    QVERIFY(tabTo("backButton"));
    app_.pressKey(Qt::Key_Return);
    QTRY_COMPARE(app_.location(), QString("/signup"));
    QQuickItem* name = app_.waitFor("nameField");
    QVERIFY(name);
    QCOMPARE(name->property("text").toString(), QString("Ravi"));
  }
};

VELMORA_E2E_MAIN(TestLegalCopyScenario)

}  // namespace tst_legal_copy_scenario

#include "tst_legal_copy_scenario.moc"

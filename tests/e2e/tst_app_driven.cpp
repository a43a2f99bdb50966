// The App in process against the identity emulator and the devserver, driven through object names
// with real mouse and keyboard events. Any QML warning fails the run.
#include "app/core/router/app_router.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include "shell/main_window.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

using namespace velmora::test;

namespace tst_app_driven {

class TestAppDriven : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
  }

  void cleanup() { VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_); }

  void theAppShowsItsRootViewAndTakesInput() {
    QVERIFY(app_.waitFor("velmoraApp"));
    app_.resize(QSize(1280, 800));
    // The splash decides first (signed out: the sign-in screen); going elsewhere before it has
    // would be overruled.
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/login"), 60000);
    app_.router().go("/home");
    QVERIFY(app_.waitFor("sideTab3"));
    QVERIFY(app_.click("sideTab3"));
    QTRY_COMPARE(app_.location(), QString("/cart"));
    QVERIFY(!app_.click("noSuchItem"));
  }

  void theWindowFollowsTheNarrowAndWideSizes() {
    for (const QSize size : {QSize(480, 800), QSize(1280, 800)}) {
      app_.resize(size);
      QQuickItem* root = app_.waitFor("velmoraApp");
      QVERIFY(root);
      QCOMPARE(QSizeF(root->width(), root->height()), QSizeF(size));
      // The window's drawn size follows with the next frame.
      QTRY_COMPARE_WITH_TIMEOUT(app_.grab().size() / app_.grab().devicePixelRatio(), size, 10000);
    }
  }
};

VELMORA_E2E_MAIN(TestAppDriven)

}  // namespace tst_app_driven

#include "tst_app_driven.moc"

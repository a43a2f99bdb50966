// A student on the For you tab opens the grounding exercise the way a relax card does, works
// through its five senses with the mouse and the keyboard, and goes back to Velmora from the end
// view. The real app against the identity emulator and the devserver, driven with real mouse and
// keyboard events. Any QML warning fails the run.
#include "app/core/router/app_router.h"
#include "shell/main_window.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include <QDateTime>
#include <QQuickItem>
#include <QtTest>

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>

using namespace velmora::test;

class TestRelaxScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

  QString caption() {
    QQuickItem* button = app_.find("groundingButton");
    for (QQuickItem* child : button ? button->findChildren<QQuickItem*>() : QList<QQuickItem*>())
      if (child->objectName() == "caption") return child->property("text").toString();
    return {};
  }
  bool focusOn(const char* name) {
    for (int i = 0; i < 10; ++i) {
      QQuickItem* focused = app_.window()->activeFocusItem();
      if (focused && focused->objectName() == QLatin1String(name)) return true;
      app_.pressKey(Qt::Key_Tab);
    }
    return false;
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    const QString email = QStringLiteral("relax.%1@velmora.test").arg(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(!backend_.createAccount(email, "relax-secret-1").isEmpty());
    QVERIFY(backend_.seedStudent(email, "Meera", "21CS1003"));
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email, "relax-secret-1"));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void groundingFromForYouToTheEnd() {
    QVERIFY(app_.dismissSheet("gotIt"));
    QVERIFY(app_.click("sideTab1"));
    QTRY_COMPARE(app_.location(), QString("/for-you"));
    // What a relax card of the dashboard does with its slug.
    app_.router().pushLocation("/relax/grounding");
    QTRY_COMPARE(app_.location(), QString("/relax/grounding"));
    QVERIFY(app_.waitForSettled("groundingButton"));
    QCOMPARE(app_.find("groundingHeading")->property("text").toString(), QString("Notice 5 things you can see"));

    // The first sense with the mouse, the rest with the keyboard.
    for (int i = 0; i < 5; ++i) QVERIFY(app_.click("groundingButton"));
    QCOMPARE(caption(), QString("Next"));
    QVERIFY(app_.click("groundingButton"));
    QCOMPARE(app_.find("groundingHeading")->property("text").toString(), QString("Notice 4 things you can feel"));
    QVERIFY(focusOn("groundingButton"));
    for (int i = 0; i < 13; ++i) app_.pressKey(Qt::Key_Space);
    QCOMPARE(caption(), QString("Finish"));
    app_.pressKey(Qt::Key_Return);

    QVERIFY(app_.waitForSettled("backToVelmora"));
    QCOMPARE(app_.find("doneTitle")->property("text").toString(), QString("You’re here."));
    QVERIFY(app_.click("backToVelmora"));
    QTRY_COMPARE(app_.location(), QString("/for-you"));
    QVERIFY(app_.waitUntilGone("groundingGame"));
  }

  void anUnknownExerciseIsComingSoon() {
    app_.router().pushLocation("/relax/yoga_flow");
    QQuickItem* soon = app_.waitFor("comingSoon");
    QVERIFY(soon);
    QCOMPARE(soon->property("text").toString(), QString("Coming soon"));
    app_.router().pop();
    QTRY_COMPARE(app_.location(), QString("/for-you"));
  }
};

VELMORA_E2E_MAIN(TestRelaxScenario)
#include "tst_relax_scenario.moc"

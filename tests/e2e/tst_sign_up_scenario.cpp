// A new student signs in with e-mail and password, is sent to sign-up, registers with a friend's
// invite taken from the clipboard, passes onboarding and reaches home: the real app against the
// identity emulator and the devserver. Any QML warning fails the run.
#include "app/core/router/app_router.h"
#include "shell/main_window.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QtTest>

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <cstdio>

using namespace velmora::test;

namespace {
// The pager keeps both slides alive; the button to press is the one on screen.
QQuickItem* onScreen(QQuickItem* item, const QString& name, const QRectF& window) {
  if (!item || !item->isVisible() || item->opacity() <= 0) return nullptr;
  if (item->objectName() == name) {
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (window.contains(centre)) return item;
  }
  for (QQuickItem* child : item->childItems())
    if (QQuickItem* found = onScreen(child, name, window)) return found;
  return nullptr;
}
}  // namespace

class TestSignUpScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    QVERIFY(!backend_.createAccount("kiran@velmora.test", "kiran-secret-1").isEmpty());
    QGuiApplication::clipboard()->setText(" velmora-invite:ASHA_RAO ");
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void signInThenSignUpThenOnboardingThenHome() {
    QVERIFY(app_.signInWithEmail("kiran@velmora.test", "kiran-secret-1"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/signup"), 15000);

    // The invite was read from the clipboard into the friend field.
    QQuickItem* friendField = app_.waitFor("friendField");
    QVERIFY(friendField);
    QTRY_COMPARE(friendField->property("text").toString(), QString("asha_rao"));
    QVERIFY(app_.type("nameField", "Kiran"));
    QVERIFY(app_.type("rollField", "21CS1002"));
    QVERIFY(app_.click("startButton"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/onboarding"), 15000);

    // Two slides: "Next", then "Start Learning".
    QQuickWindow* window = app_.window();
    const QRectF bounds(QPointF(0, 0), QSizeF(window->size()));
    for (int i = 0; i < 2 && app_.location() == "/onboarding"; ++i) {
      // The pager slides to the next slide: wait until it rests with its button in view.
      QVERIFY(app_.waitForQuiet(5000));
      QQuickItem* button = onScreen(window->contentItem(), "wideButton", bounds);
      QVERIFY(button);
      QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                        button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    }
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/home"), 5000);
    QVERIFY(app_.waitFor("appSideNav"));
  }
};

VELMORA_E2E_MAIN(TestSignUpScenario)
#include "tst_sign_up_scenario.moc"

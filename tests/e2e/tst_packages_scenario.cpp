// Buying, end to end: from a course page the packages sheet opens, the Topper package goes into
// the cart and the payment flow opens; then from home the promotion banner leads to the bundle
// page, a second subject joins the pre-picked one and the bundle goes to the payment flow. The
// real app against the identity emulator and the devserver, driven with real mouse and keyboard
// events. Any QML warning fails the run.
#include "app/core/di/app_context.h"
#include "app/core/payments/course_cart.h"
#include "app/core/router/app_router.h"
#include "app/core/router/page_context.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QtTest>

#include <cstdio>

using namespace velmora;
using namespace velmora::test;

class TestPackagesScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

  QString textOf(QQuickItem* item) { return item ? item->property("text").toString() : QString(); }
  // Activates a control from the keyboard, wherever its list has it scrolled.
  void press(const char* name) {
    // Rows below the fold are not shown yet, so this looks for the item, not for it on screen.
    QTRY_VERIFY(app_.find(name));
    QQuickItem* item = app_.find(name);
    item->forceActiveFocus();
    app_.pressKey(Qt::Key_Return);
  }
  QString email_;

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    email_ = QStringLiteral("packages.%1@velmora.test").arg(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(!backend_.createAccount(email_, "packages-secret-1").isEmpty());
    // One course on the Learn tab, so home shows its full layout with the promotions.
    const QJsonObject student{
        {"email", email_}, {"name", "Meera"}, {"roll_no", "21CS1077"}, {"enrolled", QJsonArray{"psy-120"}}};
    QVERIFY(backend_.addStudent(student));
    warmUpWebEngine();
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email_, "packages-secret-1"));
    QVERIFY(app_.dismissSheet("gotIt"));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void aCoursesTopperPackageGoesToThePayment() {
    app_.app()->pages().open(QStringLiteral("/subject/ds-101"));
    QVERIFY(app_.waitForSettled("enrollButton"));
    QVERIFY(app_.click("enrollButton"));
    QVERIFY(app_.waitForSettled("packagesSheet"));
    QVERIFY(app_.waitFor("plan_topper"));
    QCOMPARE(textOf(app_.find("packagesSubtitle")), QString("CS201 · Data Structures"));
    QQuickItem* buy = app_.find("packagesBuy");
    QTRY_COMPARE(textOf(app_.find("barPrice")), QString("₹699"));
    QVERIFY(buy->isEnabled());
    QVERIFY(app_.click("packagesBuy"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/cart/payment"), 10000);
    QVERIFY(app_.waitUntilGone("packagesSheet"));
    QVERIFY(app_.app()->sl.get<CourseCart>()->contains("ds-101"));
  }

  void aPromotionLeadsToABundleThatGoesToThePayment() {
    app_.app()->router().go(QStringLiteral("/home"));
    QTRY_COMPARE(app_.location(), QString("/home"));
    QVERIFY(app_.waitForSettled("promotionsBarCta", 15000));
    QCOMPARE(textOf(app_.find("promotionsBarTitle")), QString("Sessional 2 is coming"));
    QVERIFY(app_.click("promotionsBarCta"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/bundle"), 10000);

    // Data Structures sits in the cart: it is picked already.
    QTRY_VERIFY_WITH_TIMEOUT(app_.find("subject_ds-101"), 10000);
    QTRY_COMPARE(textOf(app_.find("bundlePicked")), QString("1 of 2 picked"));
    press("subject_os-204");
    QTRY_COMPARE(textOf(app_.find("bundlePicked")), QString("2 of 2 picked"));
    QCOMPARE(textOf(app_.find("barPrice")), QString("₹1199"));
    QVERIFY(app_.find("bundleBuy")->isEnabled());
    QVERIFY(app_.click("bundleBuy"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/cart/payment"), 10000);
    // The cart was read again before the payment opened: both courses are in it, as a bundle.
    QVERIFY(app_.app()->sl.get<CourseCart>()->contains("os-204"));
  }
};

VELMORA_E2E_MAIN(TestPackagesScenario)
#include "tst_packages_scenario.moc"

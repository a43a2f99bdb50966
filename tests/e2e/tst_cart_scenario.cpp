// A student's cart, end to end: from a course page the student enrols, chooses the Topper package
// in the packages sheet and gets it, which puts the course into the cart; closing the checkout
// that opens, the cart tab shows it with the mudras taken off, a bad coupon is refused with the
// server's reason, a good one takes its discount, the coupon comes off again, and removing the
// course leaves the empty cart. The real app against the identity emulator and the devserver,
// driven with real mouse and keyboard events. Any QML warning fails the run.
#include "app/core/di/app_context.h"
#include "app/core/payments/course_cart.h"
#include "app/core/router/app_router.h"
#include "app/core/router/page_context.h"
#include "tests/fakes/app_driver.h"
#include "tests/fakes/e2e_backend.h"
#include "tests/fakes/test_support.h"

#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QtTest>

#include <cstdio>

using namespace velmora;
using namespace velmora::test;

class TestCartScenario : public QObject {
  Q_OBJECT

  E2eBackend backend_;
  std::unique_ptr<WarningGuard> warnings_;
  AppDriver app_;

  QString textOf(const char* name) {
    QQuickItem* item = app_.find(name);
    return item ? item->property("text").toString() : QString();
  }

 private slots:
  void initTestCase() {
    if (!backend_.start()) QFAIL(qPrintable(backend_.error()));
    backend_.applyToThisProcess();
    const QString email = QStringLiteral("cart.%1@velmora.test").arg(QDateTime::currentMSecsSinceEpoch());
    QVERIFY(!backend_.createAccount(email, "cart-secret-1").isEmpty());
    // A student with 240 mudras and an empty cart.
    const QJsonObject student{
        {"email", email}, {"name", "Kiran"}, {"roll_no", "21CS1090"}, {"profile", QJsonObject{{"mudras", 240}}}};
    QVERIFY(backend_.addStudent(student));
    warmUpWebEngine();
    warnings_ = std::make_unique<WarningGuard>();
    QVERIFY(app_.start());
    app_.resize(QSize(1280, 800));
    QVERIFY(app_.signInToHome(email, "cart-secret-1"));
    QVERIFY(app_.dismissSheet("gotIt"));
  }

  void cleanup() {
    if (QTest::currentTestFailed()) std::fprintf(stderr, "%s", qPrintable(backend_.diagnostics()));
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void aCourseGoesIntoTheCartFromItsPage() {
    app_.app()->pages().open(QStringLiteral("/subject/ds-101"));
    QVERIFY(app_.waitForSettled("enrollButton"));
    QVERIFY(app_.click("enrollButton"));
    QVERIFY(app_.waitForSettled("packagesSheet"));
    QVERIFY(app_.waitFor("plan_topper"));
    QVERIFY(app_.click("plan_topper"));
    QTRY_COMPARE(textOf("barPrice"), QString("\u20B9699"));
    QVERIFY(app_.waitForSettled("packagesBuy"));
    QVERIFY(app_.click("packagesBuy"));
    QTRY_COMPARE_WITH_TIMEOUT(app_.location(), QString("/cart/payment"), 10000);
    QVERIFY(app_.waitUntilGone("packagesSheet"));
    QVERIFY(app_.app()->sl.get<CourseCart>()->contains("ds-101"));

    // Not paying now: the checkout opens at once; closing it cancels the payment and leaves the
    // flow, back to the course page; from there home, then the cart tab.
    QVERIFY(app_.waitForSettled("checkoutClose", 15000));
    QVERIFY(app_.click("checkoutClose"));
    QTRY_COMPARE(app_.location(), QString("/subject/ds-101"));
    QVERIFY(app_.waitForSettled("enrollButton"));
    app_.pressKey(Qt::Key_Escape);
    QTRY_COMPARE(app_.location(), QString("/home"));
    QVERIFY(app_.waitForSettled("sideTab3"));
    QVERIFY(app_.click("sideTab3"));
    QTRY_COMPARE(app_.location(), QString("/cart"));
    QVERIFY(app_.waitFor("cartCourse0"));
    QCOMPARE(textOf("courseLineTitle"), QString("Data Structures"));
    // The chip names the Hustler package only; this is the Topper one.
    QVERIFY(!app_.find("tierChip") || !app_.find("tierChip")->isVisible());
    // 240 mudras are ₹24, under a tenth of ₹699.
    QCOMPARE(textOf("mudrasApplied"), QString("(240 mudras applied)"));
    QCOMPARE(textOf("cartTotal"), QString("\u20B9675"));
  }

  void aBadCouponIsRefusedAndAGoodOneApplies() {
    QVERIFY(app_.waitForSettled("applyItHere"));
    QVERIFY(app_.click("applyItHere"));
    QVERIFY(app_.waitForSettled("couponSheet"));
    QVERIFY(app_.type("couponField", "NOPE"));
    QVERIFY(app_.click("applyCouponButton"));
    QTRY_COMPARE(textOf("couponError"), QString("This coupon code isn\u2019t valid."));
    QVERIFY(app_.find("couponSheet")->isVisible());

    // The field keeps what was typed: clear it and type a good code, then apply with the keyboard.
    QVERIFY(app_.click("couponField"));
    app_.pressKey(Qt::Key_End);
    for (int i = 0; i < 4; ++i) app_.pressKey(Qt::Key_Backspace);
    QVERIFY(app_.type("couponField", "sessional10"));
    app_.pressKey(Qt::Key_Tab);
    app_.pressKey(Qt::Key_Return);
    QVERIFY(app_.waitUntilGone("couponOverlay"));
    QVERIFY(app_.waitFor("couponApplied"));
    QCOMPARE(textOf("couponCode"), QString("SESSIONAL10"));
    QCOMPARE(textOf("couponPercent"), QString("(10% discount applied)"));
    QCOMPARE(textOf("couponAmount"), QString("-\u20B970"));
    QCOMPARE(textOf("cartTotal"), QString("\u20B9605"));
  }

  void theCouponAndTheCourseComeOff() {
    QVERIFY(app_.click("removeCoupon"));
    QVERIFY(app_.waitFor("applyItHere"));
    QTRY_COMPARE(textOf("cartTotal"), QString("\u20B9675"));
    QVERIFY(app_.click("removeCourse"));
    QVERIFY(app_.waitFor("cartEmpty"));
    QVERIFY(!app_.app()->sl.get<CourseCart>()->contains("ds-101"));
  }
};

VELMORA_E2E_MAIN(TestCartScenario)
#include "tst_cart_scenario.moc"

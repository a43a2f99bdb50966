// The payment screens in QML: the review in its three looks with the pay button's label and state,
// the in-progress screen (the verify button stays active while leaving), the failure screen, the
// success screen's reveal (tap, upward fling, timer; once only), the keyboard on every control,
// and the payment page switching screens with its state. Any QML warning fails the test.
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/features/payment/presentation/payment_flow_page.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_payment.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace {

Course course(const char* id, const char* title, qint64 price) {
  return Course(
      {.id = id, .code = "CS302", .title = title, .category = "Program core", .description = "D", .price = price});
}

class DrivenCubit : public PaymentCubit {
 public:
  using PaymentCubit::PaymentCubit;
  void set(PaymentState next) { emitState(std::move(next)); }
};

}  // namespace

class TestPaymentView : public QObject {
  Q_OBJECT

  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  QQuickItem* root_ = nullptr;

  QQuickItem* find(const char* name) {
    QQuickItem* found = findItem(root_, name);
    if (!found) qWarning("no item %s", name);
    return found;
  }
  bool shown(const char* name) {
    QQuickItem* item = findItem(root_, name);
    for (QQuickItem* i = item; i; i = i->parentItem())
      if (!i->isVisible()) return false;
    return item != nullptr;
  }
  QString text(const char* name) { return find(name)->property("text").toString(); }
  void click(QQuickItem* at) {
    QTest::mouseClick(window_.get(), Qt::LeftButton, {}, at->mapToScene({at->width() / 2, at->height() / 2}).toPoint());
  }
  void key(int k) { QTest::keyClick(window_.get(), Qt::Key(k)); }

  void show(const char* screen, QVariantMap properties, int width = 480) {
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(width, 800);
    QQmlComponent component(engine_.get(), qmlScreen("Velmora.Payment", screen));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    root_ = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
    QVERIFY(root_);
    root_->setParentItem(window_->contentItem());
    root_->setSize(window_->size());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(test::waitForFrame(window_.get()));
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  }
  void init() { AppStrings::use("en"); }
  void cleanup() {
    delete root_;
    root_ = nullptr;
    window_.reset();
  }

  void review_data() {
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("payEnabled");
    QTest::newRow("reading") << int(PaymentFlowPage::Reading) << false;
    QTest::newRow("unreadable") << int(PaymentFlowPage::Unreadable) << false;
    QTest::newRow("lines") << int(PaymentFlowPage::Lines) << true;
  }
  void review() {
    QFETCH(int, look);
    QFETCH(bool, payEnabled);
    test::WarningGuard guard;
    const bool lines = look == PaymentFlowPage::Lines;
    show("CheckoutReviewScreen",
         {{"look", look},
          {"courses", QVariantList{QVariantMap{{"title", "Data Structures"}, {"price", "₹500"}}}},
          {"subtotal", "₹500"},
          {"couponAmount", lines ? "−₹50" : ""},
          {"mudrasLabel", "Mudras (150)"},
          {"mudrasAmount", ""},
          {"total", "₹450"},
          {"error", look == PaymentFlowPage::Reading ? "" : "No network."},
          {"payLabel", lines ? "Pay ₹450" : "Unlock now"},
          {"payEnabled", payEnabled}});
    QCOMPARE(text("reviewTitle"), QString("Review"));
    QCOMPARE(shown("reviewSpinner"), look == PaymentFlowPage::Reading);
    QCOMPARE(shown("reviewFailure"), look == PaymentFlowPage::Unreadable);
    QCOMPARE(shown("reviewList"), lines);
    if (lines) {
      QVERIFY(shown("reviewCourse") && shown("reviewCoupon") && shown("reviewError"));
      QVERIFY(!shown("reviewMudras"));  // no mudra money: no line
    }
    QQuickItem* pay = find("reviewPay");
    QCOMPARE(pay->property("label").toString(), QString(lines ? "Pay ₹450" : "Unlock now"));
    QCOMPARE(pay->height(), 59.0);  // unscaled
    QSignalSpy pays(root_, SIGNAL(pay()));
    QSignalSpy backs(root_, SIGNAL(back()));
    click(pay);
    QCOMPARE(pays.size(), payEnabled ? 1 : 0);
    // The keyboard: Tab reaches the back arrow, then the pay button when it is enabled.
    findItem(root_, "backButton")->forceActiveFocus();
    key(Qt::Key_Space);
    QCOMPARE(backs.size(), 1);
    key(Qt::Key_Tab);
    QCOMPARE(pay->hasActiveFocus(), payEnabled);
    if (payEnabled) {
      QVERIFY(test::showsFocus(pay));
      key(Qt::Key_Return);
      QCOMPARE(pays.size(), 2);
    }
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void loading() {
    test::WarningGuard guard;
    show("PaymentLoadingScreen", {{"paymentIdLabel", "Payment ID: PAY_1"}});
    QCOMPARE(text("paymentInProgress"), QString("PAYMENT IN PROGRESS"));
    QCOMPARE(text("loadingPaymentId"), QString("Payment ID: PAY_1"));
    QVERIFY(text("loadingNote").contains("<b>best exam preparation experience within 5-10 mins.</b>"));
    QSignalSpy verifies(root_, SIGNAL(verify()));
    QSignalSpy supports(root_, SIGNAL(support()));
    root_->setProperty("leaving", true);
    QQuickItem* verify = find("verifyPayment");
    click(verify);  // still active while leaving
    QCOMPARE(verifies.size(), 1);
    QQuickItem* support = find("paymentSupport");
    QCOMPARE(test::accessibleName(support), QString("Support"));
    support->forceActiveFocus();
    QVERIFY(test::showsFocus(support));
    key(Qt::Key_Return);
    QCOMPARE(supports.size(), 1);
    key(Qt::Key_Tab);
    QVERIFY(verify->hasActiveFocus());
    key(Qt::Key_Space);
    QCOMPARE(verifies.size(), 2);
    // The picture fades and the bar rises.
    QTRY_COMPARE(find("loadingPicture")->opacity(), 0.0);
    QTRY_COMPARE(find("loadingTopBar")->opacity(), 0.0);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void failure() {
    test::WarningGuard guard;
    show("PaymentErrorScreen",
         {{"errorCodeLabel", "Error Code: payment_pending"}, {"paymentIdLabel", "Payment ID: PAY_1"}});
    QCOMPARE(text("errorTitle"), QString("OOPS! Something went wrong"));
    QCOMPARE(text("errorCode"), QString("Error Code: payment_pending"));
    QCOMPARE(text("errorPaymentId"), QString("Payment ID: PAY_1"));
    // The picture fades in last.
    QTRY_COMPARE(find("errorPictureAppear")->property("shown").toBool(), true);
    QSignalSpy retries(root_, SIGNAL(retry()));
    QQuickItem* retry = find("retryPayment");
    // Risen into place.
    QTRY_VERIFY(retry->mapToScene({0, retry->height()}).y() <= 800 - 32);
    click(retry);
    QCOMPARE(retries.size(), 1);
    retry->forceActiveFocus();
    key(Qt::Key_Space);
    QCOMPARE(retries.size(), 2);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void successReveal_data() {
    QTest::addColumn<int>("how");  // 0 tap, 1 fast upward drag, 2 downward drag, 3 slow upward drag, 4 key
    QTest::addColumn<bool>("reveals");
    QTest::newRow("tap") << 0 << true;
    QTest::newRow("fling up") << 1 << true;
    QTest::newRow("drag down") << 2 << false;
    QTest::newRow("slow drag up") << 3 << false;
    QTest::newRow("keyboard") << 4 << true;
  }
  void successReveal() {
    QFETCH(int, how);
    test::WarningGuard guard;
    const QVariantList courses{course("ds", "Data Structures", 500).toVariantMap(),
                               course("os", "Operating Systems", 400).toVariantMap()};
    show("PaymentSuccessScreen",
         {{"paymentIdLabel", "Payment ID: PAY_1"}, {"courses", courses}, {"revealDelay", 600000}});
    QQuickItem* hero = find("successHeroArea");
    QCOMPARE(hero->height(), 800.0);
    QVERIFY(!find("successScroll")->property("interactive").toBool());
    const QPoint middle = hero->mapToScene({hero->width() / 2, 400}).toPoint();
    switch (how) {
      case 0:
        QTest::mouseClick(window_.get(), Qt::LeftButton, {}, middle);
        break;
      case 1:
      case 2:
      case 3: {
        const int dy = how == 2 ? 120 : -120;
        QTest::mousePress(window_.get(), Qt::LeftButton, {}, middle);
        for (int step = 1; step <= 4; ++step)
          QTest::mouseMove(window_.get(), middle + QPoint(0, dy * step / 4), how == 3 ? 250 : 5);
        QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, middle + QPoint(0, dy), how == 3 ? 250 : 5);
        break;
      }
      default:
        find("successHeroKey")->forceActiveFocus();
        key(Qt::Key_Return);
    }
    QFETCH(bool, reveals);
    QCOMPARE(!root_->property("full").toBool(), reveals);
    if (reveals) {
      QTRY_COMPARE(hero->height(), 0.62 * 800);
      QVERIFY(find("successScroll")->property("interactive").toBool());
      QCOMPARE(text("successPaymentId"), QString("Payment ID: PAY_1"));
      QQuickItem* start = find("startLearning");
      QSignalSpy starts(root_, SIGNAL(startLearning()));
      start->forceActiveFocus();
      key(Qt::Key_Space);
      QCOMPARE(starts.size(), 1);
    }
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void successTimeline() {
    test::WarningGuard guard;
    show("PaymentSuccessScreen", {{"paymentIdLabel", "Payment ID: PAY_1"}, {"revealDelay", 2500}});
    QCOMPARE(find("successTexts")->opacity(), 0.0);
    QTRY_COMPARE_WITH_TIMEOUT(find("successTexts")->opacity(), 1.0, 5000);  // 1.9 s, then the fade
    QVERIFY(root_->property("full").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(!root_->property("full").toBool(), 5000);  // the reveal timer
    QTRY_COMPARE(find("swipeHint")->opacity(), 0.0);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The payment page's screen follows its page: the review, then the in-progress screen that
  // stays 750 ms before the failure.
  void flowScreen() {
    test::WarningGuard guard;
    auto repo = std::make_shared<test::FakePaymentRepository>();
    repo->held = true;
    auto clock = std::make_shared<test::FakeClock>();
    auto cubit = std::make_shared<DrivenCubit>(
        std::make_shared<GetCart>(repo), std::make_shared<CreateOrder>(repo), std::make_shared<VerifyPayment>(repo),
        std::make_shared<test::FakeCheckoutLauncher>(), [] {}, clock);
    test::FakePageContext pages;
    PaymentFlowPage page(pages, cubit, nullptr, clock);
    show("PaymentFlowScreen", {{"page", QVariant::fromValue(&page)}});
    QVERIFY(shown("checkoutReviewScreen"));
    cubit->set(PaymentProcessing{"pay_1"});
    QVERIFY(test::waitForFrame(window_.get()));
    QVERIFY(shown("paymentLoadingScreen"));
    cubit->set(PaymentFailed{"payment_failed", "pay_1"});
    QVERIFY(shown("paymentLoadingScreen"));
    QVERIFY(find("paymentLoadingScreen")->property("leaving").toBool());
    clock->advance(std::chrono::milliseconds(750));
    QVERIFY(test::waitForFrame(window_.get()));
    QVERIFY(shown("paymentErrorScreen"));
    QVERIFY(!findItem(root_, "paymentLoadingScreen"));
    delete root_;
    root_ = nullptr;
    repo->releaseAll();
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestPaymentView)
#include "tst_payment_view.moc"

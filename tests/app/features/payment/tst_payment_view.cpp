// The payment screens in QML: the review in its three looks with the pay button's label and state,
// the in-progress screen (the verify button stays active while leaving), the failure screen, the
// success screen's reveal (tap, upward fling, timer; once only), the keyboard on every control,
// and the payment page switching screens with its state. Any QML warning fails the test.
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_colors.h"
#include "app/features/payment/presentation/payment_flow_page.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_payment.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace tst_payment_view {

namespace {

// Only the id, title and price differ between courses; successReveal turns the result into the
// variant maps the QML screen reads.
Course course(const char* id, const char* title, qint64 price) {
  return Course(
      {.id = id, .code = "CS302", .title = title, .category = "Program core", .description = "D", .price = price});
}

class DrivenCubit : public PaymentCubit {
 public:
  using PaymentCubit::PaymentCubit;
  // Lets flowScreen move the real page from state to state without a payment.
  void set(PaymentState next) { emitState(std::move(next)); }
};

}  // namespace

// The tests share one host: each shows its screen in it and cleanup closes it again, so a test
// that needs several screens, or whose screen uses its own locals, has to close it earlier itself.
class TestPaymentView : public QObject {
  Q_OBJECT

  test::ScreenHost host_;

  // The height is fixed at 800 because later checks count on it: the full hero, its 62 percent
  // after the reveal, and the retry button's resting place.
  void show(const char* screen, QVariantMap properties, int width = 480) {
    host_.show("Velmora.Payment", screen, QSize(width, 800), properties);
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  // Runs before each test and each data row, so the English texts compared below do not depend on
  // what ran before.
  void init() { AppStrings::use("en"); }
  // Also runs after a failed check, which leaves the test function early, so the next test starts
  // without an old screen.
  void cleanup() { host_.close(); }

  void review_data() {
    QTest::addColumn<int>("look");
    QTest::addColumn<bool>("payEnabled");
    QTest::newRow("reading") << int(PaymentFlowPage::Reading) << false;
    QTest::newRow("unreadable") << int(PaymentFlowPage::Unreadable) << false;
    QTest::newRow("lines") << int(PaymentFlowPage::Lines) << true;
  }
  void review() {
    // The course, subtotal and total are passed in every look, so whether the list shows has to
    // follow from the look and not from empty data.
    QFETCH(int, look);
    QFETCH(bool, payEnabled);
    // Made before the screen so that warnings raised while it loads count as well.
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
    QCOMPARE(host_.textOf("reviewTitle"), QString("Review"));
    QCOMPARE(host_.visible("reviewSpinner"), look == PaymentFlowPage::Reading);
    QCOMPARE(host_.visible("reviewFailure"), look == PaymentFlowPage::Unreadable);
    QCOMPARE(host_.visible("reviewList"), lines);
    if (lines) {
      QVERIFY(host_.visible("reviewCourse") && host_.visible("reviewCoupon") && host_.visible("reviewError"));
      // The mudras label is set in every row, so it is the empty amount alone that hides this
      // line.
      QVERIFY(!host_.visible("reviewMudras"));  // no mudra money: no line
    }
    QQuickItem* pay = host_.item("reviewPay");
    QCOMPARE(pay->property("label").toString(), QString(lines ? "Pay ₹450" : "Unlock now"));
    QCOMPARE(pay->height(), 59.0);  // unscaled
    // These signals are declared in QML and have no C++ member to point at, hence the string form
    // of the spy.
    QSignalSpy pays(host_.root(), SIGNAL(pay()));
    QSignalSpy backs(host_.root(), SIGNAL(back()));
    // The click is sent in every look; a disabled button has to swallow it.
    host_.click(pay);
    QCOMPARE(pays.size(), payEnabled ? 1 : 0);
    // The keyboard: Tab reaches the back arrow, then the pay button when it is enabled.
    host_.find("backButton")->forceActiveFocus();
    host_.key(Qt::Key_Space);
    QCOMPARE(backs.size(), 1);
    host_.key(Qt::Key_Tab);
    QCOMPARE(pay->hasActiveFocus(), payEnabled);
    if (payEnabled) {
      QVERIFY(test::showsFocus(pay));
      host_.key(Qt::Key_Return);
      // One from the mouse click above and one from the Return key.
      QCOMPARE(pays.size(), 2);
    }
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void loading() {
    test::WarningGuard guard;
    show("PaymentLoadingScreen", {{"paymentIdLabel", "Payment ID: PAY_1"}});
    QCOMPARE(host_.textOf("paymentInProgress"), QString("PAYMENT IN PROGRESS"));
    QCOMPARE(host_.textOf("loadingPaymentId"), QString("Payment ID: PAY_1"));
    // Compares the raw text, so the bold tags have to be in the string itself.
    QVERIFY(host_.textOf("loadingNote").contains("<b>best exam preparation experience within 5-10 mins.</b>"));
    QSignalSpy verifies(host_.root(), SIGNAL(verify()));
    QSignalSpy supports(host_.root(), SIGNAL(support()));
    // Set on the live screen, as happens when a result arrives while it is showing.
    host_.root()->setProperty("leaving", true);
    QQuickItem* verify = host_.item("verifyPayment");
    host_.click(verify);  // still active while leaving
    QCOMPARE(verifies.size(), 1);
    QQuickItem* support = host_.item("paymentSupport");
    QCOMPARE(test::accessibleName(support), QString("Support"));
    support->forceActiveFocus();
    QVERIFY(test::showsFocus(support));
    host_.key(Qt::Key_Return);
    QCOMPARE(supports.size(), 1);
    // The support button comes before the verify button in the Tab order.
    host_.key(Qt::Key_Tab);
    QVERIFY(verify->hasActiveFocus());
    host_.key(Qt::Key_Space);
    QCOMPARE(verifies.size(), 2);
    // The picture fades and the bar rises.
    QTRY_COMPARE(host_.item("loadingPicture")->opacity(), 0.0);
    // These animations run in real time, so the checks poll until the final value is reached
    // instead of reading it once.
    QTRY_COMPARE(host_.item("loadingTopBar")->opacity(), 0.0);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void failure() {
    test::WarningGuard guard;
    show("PaymentErrorScreen",
         {{"errorCodeLabel", "Error Code: payment_pending"}, {"paymentIdLabel", "Payment ID: PAY_1"}});
    QCOMPARE(host_.textOf("errorTitle"), QString("OOPS! Something went wrong"));
    QCOMPARE(host_.textOf("errorCode"), QString("Error Code: payment_pending"));
    QCOMPARE(host_.textOf("errorPaymentId"), QString("Payment ID: PAY_1"));
    // The picture fades in last.
    QTRY_COMPARE(host_.item("errorPictureAppear")->property("shown").toBool(), true);
    QSignalSpy retries(host_.root(), SIGNAL(retry()));
    // The button rises into place, so the click waits until its bottom edge is at y = 768 or
    // higher up, 32 px above the window's lower edge; a click sent earlier could miss it.
    QQuickItem* retry = host_.item("retryPayment");
    // Risen into place.
    QTRY_VERIFY(retry->mapToScene({0, retry->height()}).y() <= 800 - 32);
    host_.click(retry);
    QCOMPARE(retries.size(), 1);
    retry->forceActiveFocus();
    host_.key(Qt::Key_Space);
    QCOMPARE(retries.size(), 2);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The in-progress and failure animations stand on the page's own ground in both palettes (their
  // white ground was a glaring box on the dark page).
  void picturesStandOnThePagesGround() {
    const std::pair<const char*, const char*> screens[] = {{"PaymentLoadingScreen", "loadingPicture"},
                                                           {"PaymentErrorScreen", "errorPicture"}};
    for (const AppPalette* palette : {&AppPalette::velmora(), &AppPalette::dark()}) {
      // Set before the screen is made, so the picture is chosen under the palette being checked.
      AppColors::setPalette(*palette);
      for (const auto& [screen, picture] : screens) {
        test::WarningGuard guard;
        show(screen, {});
        const QUrl source = host_.item(picture)->property("source").toUrl();
        // Turns the resource URL into a path QImage can open: qrc:/a/b becomes :/a/b. For an
        // animated picture this reads the first frame.
        const QImage frame(":" + source.path());
        QVERIFY2(!frame.isNull(), qPrintable(source.toString()));
        // The corner pixel stands for the picture's ground and has to equal the page colour
        // exactly, or the picture's edges would show.
        QCOMPARE(frame.pixelColor(0, 0), AppColors::paper());
        VELMORA_VERIFY_NO_QML_WARNINGS(guard);
        // cleanup runs only once the whole test is over, so each screen is closed here before the
        // next is shown.
        host_.close();
      }
    }
    // The palette is shared by the whole process, so the default goes back for the tests that
    // follow.
    AppColors::setPalette(AppPalette::velmora());
  }

  // The entrances count their delays from the first frame, not from when the screen was made: in
  // a window that draws nothing yet, nothing counts.
  void entrancesWaitForTheFirstFrame() {
    test::WarningGuard guard;
    // A window of its own, because the screen has to exist for a while before the window is shown.
    QQuickWindow window;
    window.resize(480, 800);
    QQmlComponent component(&host_.engine(), qmlScreen("Velmora.Payment", "PaymentErrorScreen"));
    // The caller owns the created screen. Giving it a parent item below only places it in the
    // window and does not hand over ownership, so the unique_ptr stays in charge.
    std::unique_ptr<QQuickItem> screen(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
        {{"errorCodeLabel", "Error Code: payment_failed"}, {"paymentIdLabel", "Payment ID: PAY_1"}})));
    QVERIFY2(screen, qPrintable(component.errorString()));
    screen->setParentItem(window.contentItem());
    screen->setSize(window.size());
    // Gives a countdown that wrongly began at creation the chance to start, so the two checks
    // below mean something.
    test::drainEvents();
    QQuickItem* picture = findItem(screen.get(), "errorPictureAppear");
    QVERIFY(!picture->property("counting").toBool());
    QVERIFY(!picture->property("shown").toBool());
    window.show();
    // Nothing is drawn until the window is exposed, and the countdown needs that first frame.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(picture->property("shown").toBool());
    // Destroyed before the guard is read, so warnings from taking the screen down count too.
    screen.reset();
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
    // A reveal delay of 600,000 ms is ten minutes, so within this test only the gesture or key can
    // cause the reveal.
    show("PaymentSuccessScreen",
         {{"paymentIdLabel", "Payment ID: PAY_1"}, {"courses", courses}, {"revealDelay", 600000}});
    QQuickItem* hero = host_.item("successHeroArea");
    QCOMPARE(hero->height(), 800.0);
    // The page cannot be scrolled until the reveal; otherwise an upward drag could move the
    // content instead.
    QVERIFY(!host_.item("successScroll")->property("interactive").toBool());
    const QPoint middle = hero->mapToScene({hero->width() / 2, 400}).toPoint();
    switch (how) {
      case 0:
        QTest::mouseClick(host_.window(), Qt::LeftButton, {}, middle);
        break;
      case 1:
      case 2:
      case 3: {
        // Both upward drags cover the same 120 px, so only speed separates them: five waits of 5
        // ms make about 25 ms, five of 250 ms about 1.25 s.
        const int dy = how == 2 ? 120 : -120;
        QTest::mousePress(host_.window(), Qt::LeftButton, {}, middle);
        for (int step = 1; step <= 4; ++step)
          QTest::mouseMove(host_.window(), middle + QPoint(0, dy * step / 4), how == 3 ? 250 : 5);
        QTest::mouseRelease(host_.window(), Qt::LeftButton, {}, middle + QPoint(0, dy), how == 3 ? 250 : 5);
        break;
      }
      // The keyboard row: a separate item takes the focus for the hero area, and Return acts like
      // a tap.
      default:
        host_.item("successHeroKey")->forceActiveFocus();
        host_.key(Qt::Key_Return);
    }
    QFETCH(bool, reveals);
    // Read at once, without polling: full changes as soon as the gesture ends, and only the height
    // below is animated.
    QCOMPARE(!host_.root()->property("full").toBool(), reveals);
    if (reveals) {
      // 0.62 × 800 = 496 px once the shrinking has finished.
      QTRY_COMPARE(hero->height(), 0.62 * 800);
      QVERIFY(host_.item("successScroll")->property("interactive").toBool());
      QCOMPARE(host_.textOf("successPaymentId"), QString("Payment ID: PAY_1"));
      QQuickItem* start = host_.item("startLearning");
      QSignalSpy starts(host_.root(), SIGNAL(startLearning()));
      start->forceActiveFocus();
      host_.key(Qt::Key_Space);
      QCOMPARE(starts.size(), 1);
    }
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void successTimeline() {
    test::WarningGuard guard;
    // The delay has to be longer than the 1.9 s and the fade of the texts, because the check after
    // the fade expects the hero to be still full.
    show("PaymentSuccessScreen", {{"paymentIdLabel", "Payment ID: PAY_1"}, {"revealDelay", 2500}});
    QCOMPARE(host_.item("successTexts")->opacity(), 0.0);
    QTRY_COMPARE_WITH_TIMEOUT(host_.item("successTexts")->opacity(), 1.0, 5000);  // 1.9 s, then the fade
    QVERIFY(host_.root()->property("full").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(!host_.root()->property("full").toBool(), 5000);  // the reveal timer
    // Once the hero has given way there is nothing left to swipe, so the hint fades out.
    QTRY_COMPARE(host_.item("swipeHint")->opacity(), 0.0);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The payment page's screen follows its page: the review, then the in-progress screen that
  // stays 750 ms before the failure.
  void flowScreen() {
    test::WarningGuard guard;
    auto repo = std::make_shared<test::FakePaymentRepository>();
    // The cart read stays open, so the page rests on the review until the test sets a state.
    repo->held = true;
    auto clock = std::make_shared<test::FakeClock>();
    auto cubit = std::make_shared<DrivenCubit>(
        std::make_shared<GetCart>(repo), std::make_shared<CreateOrder>(repo), std::make_shared<VerifyPayment>(repo),
        std::make_shared<test::FakeCheckoutLauncher>(), [] {}, clock);
    test::FakePageContext pages;
    // The screen gets only a pointer to this local page, so the page has to outlive the screen.
    PaymentFlowPage page(pages, cubit, nullptr, clock);
    show("PaymentFlowScreen", {{"page", QVariant::fromValue(&page)}});
    QVERIFY(host_.visible("checkoutReviewScreen"));
    cubit->set(PaymentProcessing{"pay_1"});
    QVERIFY(test::waitForFrame(host_.window()));
    QVERIFY(host_.visible("paymentLoadingScreen"));
    cubit->set(PaymentFailed{"payment_failed", "pay_1"});
    // The failure is already set in the cubit, but the page keeps the old screen and only raises
    // its leaving flag.
    QVERIFY(host_.visible("paymentLoadingScreen"));
    QVERIFY(host_.item("paymentLoadingScreen")->property("leaving").toBool());
    clock->advance(std::chrono::milliseconds(750));
    QVERIFY(test::waitForFrame(host_.window()));
    QVERIFY(host_.visible("paymentErrorScreen"));
    // The old screen is really gone from the tree, not just hidden behind the new one.
    QVERIFY(!host_.find("paymentLoadingScreen"));
    // Closed here and not left to cleanup, which runs after the local page has been destroyed and
    // would leave the screen bound to it until then.
    host_.close();
    // Answers the held read while the cubit and page still exist, so no call is left open when the
    // test ends.
    repo->releaseAll();
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

// Unlike the page's own test, this one needs a GUI application, since it opens windows and sends
// them mouse and key events.
QTEST_MAIN(TestPaymentView)

}  // namespace tst_payment_view

#include "tst_payment_view.moc"

// The payment page over a state holder the test drives: which screen shows for each state, the
// 750 ms hold of the payment-in-progress screen before a result (on a fake clock), the review's
// lines and pay button, and where each callback leads.
#include "app/core/strings/app_strings.h"
#include "app/features/payment/presentation/payment_flow_page.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/fake_payment.h"

#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;

// Has to stay at global scope, since the macro specialises a Qt template there; review needs it to
// carry PaymentChoosing through a test data column.
Q_DECLARE_METATYPE(PaymentChoosing)

namespace tst_payment_flow_page {

namespace {

// A payment state holder whose states the test sets; its cart read never answers.
class DrivenCubit : public PaymentCubit {
 public:
  using PaymentCubit::PaymentCubit;
  // Sends the state out directly, so a test can reach any screen without running the steps that
  // would lead to it.
  void set(PaymentState next) { emitState(std::move(next)); }
};

Course course(const char* id, const char* title, qint64 price) {
  return Course(
      {.id = id, .code = "C", .title = title, .category = "Program core", .description = "D", .price = price});
}

// Members are built in the order they are declared, and each one uses those above it: the cubit
// takes the repository and clock, the page takes the page context, the cubit and the same clock.
// Reordering them would hand over something not yet built.
struct Rig {
  std::shared_ptr<test::FakePaymentRepository> repo = [] {
    auto r = std::make_shared<test::FakePaymentRepository>();
    // Set before the page is built, because building the page already sends the cart read; held,
    // that read cannot put a state of its own between those the test sets.
    r->held = true;
    return r;
  }();
  std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
  std::shared_ptr<DrivenCubit> cubit = std::make_shared<DrivenCubit>(
      std::make_shared<GetCart>(repo), std::make_shared<CreateOrder>(repo), std::make_shared<VerifyPayment>(repo),
      std::make_shared<test::FakeCheckoutLauncher>(), [] {}, clock);
  test::FakePageContext pages;
  // The page shares the rig's fake clock, so its hold moves on only when a test calls advance.
  std::unique_ptr<PaymentFlowPage> page = std::make_unique<PaymentFlowPage>(pages, cubit, nullptr, clock);
};

// Holds exactly one course, which hold counts to tell that this record reached the success screen.
const PaymentRecord kRecord{
    .id = "pay_abc", .status = PaymentStatus::successful, .courses = {course("ds", "Data Structures", 500)}};

}  // namespace

class TestPaymentFlowPage : public QObject {
  Q_OBJECT

 private slots:
  // The labels are compared as literal English text, so the language is fixed before the first
  // test.
  void initTestCase() { AppStrings::use(QStringLiteral("en")); }

  void startsTheFlow() {
    Rig rig;
    QCOMPARE(rig.repo->calls, QStringList{"get"});
    QCOMPARE(rig.page->stage(), PaymentFlowPage::Review);
    QCOMPARE(rig.page->reviewLook(), PaymentFlowPage::Reading);
    QCOMPARE(rig.page->payLabel(), QStringLiteral("Unlock now"));
    QVERIFY(!rig.page->payEnabled());
    rig.page.reset();
    // Destroying the page closes the cubit even though the rig still holds a shared pointer to it.
    QVERIFY(rig.cubit->isClosed());
  }

  // In progress → result waits 750 ms with the leaving flag; everything else switches at once.
  void hold() {
    Rig rig;
    rig.cubit->set(PaymentProcessing{});
    QCOMPARE(rig.page->stage(), PaymentFlowPage::Loading);
    rig.cubit->set(PaymentProcessing{"pay_abc"});
    QCOMPARE(rig.page->paymentIdLabel(), QStringLiteral("Payment ID: PAY_ABC"));

    // The result is in, but the stage stays on Loading; only the leaving flag shows that a result
    // is waiting.
    rig.cubit->set(PaymentFailed{"payment_pending", "pay_abc"});
    QCOMPARE(rig.page->stage(), PaymentFlowPage::Loading);
    QVERIFY(rig.page->leaving());
    rig.clock->advance(500ms);
    // A newer result restarts the hold, and it is the one shown when the hold ends.
    rig.cubit->set(PaymentSucceeded{kRecord});
    // 1000 ms have now passed since the failure but only 500 ms since the success, so a hold that
    // had not restarted would already be over.
    rig.clock->advance(500ms);
    QCOMPARE(rig.page->stage(), PaymentFlowPage::Loading);
    // 500 + 250 = 750 ms after the newer result: the hold ends exactly here.
    rig.clock->advance(250ms);
    QCOMPARE(rig.page->stage(), PaymentFlowPage::Success);
    QVERIFY(!rig.page->leaving());
    QCOMPARE(rig.page->paidCourses().size(), 1);

    // Failure to retry: the in-progress screen at once.
    Rig again;
    // This failure does not come from the in-progress screen, so it shows without the clock
    // moving.
    again.cubit->set(PaymentFailed{"payment_failed", "pay_abc"});
    QCOMPARE(again.page->stage(), PaymentFlowPage::Failed);
    QCOMPARE(again.page->errorCodeLabel(), QStringLiteral("Error Code: payment_failed"));
    // A code from the page longer than 100 characters is cut.
    again.cubit->set(PaymentFailed{QString(100, 'c'), "pay_abc"});
    // Exactly 100 characters is still within the limit: nothing is cut and no ellipsis is added.
    QCOMPARE(again.page->errorCodeLabel(), "Error Code: " + QString(100, 'c'));
    // 4 << 20 is 4,194,304 characters; the label keeps the first 100 and ends with an ellipsis
    // (U+2026).
    again.cubit->set(PaymentFailed{QString(4 << 20, 'c'), "pay_abc"});
    QCOMPARE(again.page->errorCodeLabel(), "Error Code: " + QString(100, 'c') + QChar(0x2026));
    again.cubit->set(PaymentProcessing{"pay_abc"});
    QCOMPARE(again.page->stage(), PaymentFlowPage::Loading);
    QVERIFY(!again.page->leaving());
  }

  void leavingDuringTheHold() {
    Rig rig;
    rig.cubit->set(PaymentProcessing{"pay_abc"});
    rig.cubit->set(PaymentSucceeded{kRecord});
    // The one sleeper is the hold. The rig keeps the clock alive after the page is destroyed, so
    // the wait can still wake up and must end without using the page.
    QCOMPARE(rig.clock->sleepers(), 1);
    rig.page.reset();
    rig.clock->advance(1s);  // the hold finds the page gone
    QCOMPARE(rig.clock->sleepers(), 0);
  }

  void cancelledClosesThePage() {
    Rig rig;
    rig.cubit->set(PaymentProcessing{});
    rig.cubit->set(PaymentCancelled{});
    // Cancelling from the in-progress screen is not held: the page is popped once without the
    // clock moving.
    QCOMPARE(rig.pages.popped.size(), 1);
    QCOMPARE(rig.page->stage(), PaymentFlowPage::Cancelled);
  }

  void review_data() {
    QTest::addColumn<PaymentChoosing>("review");
    QTest::addColumn<QStringList>("lines");  // courses, subtotal, coupon, mudras label, mudras, total, error
    QTest::addColumn<QString>("payLabel");
    QTest::addColumn<bool>("payEnabled");

    CartSummary two;
    // The sums for this row: 500 + 400 = 900 subtotal, less the 90 coupon and 15 for mudras,
    // leaves 795.
    two.courses = {course("ds", "Data Structures", 500), course("os", "Operating Systems", 400)};
    two.couponAmount = 90;
    // Ten mudras make one rupee and the remainder is dropped: 157 gives 15 rupees, and the label
    // shows the 150 actually used.
    two.mudrasApplied = 157;  // no mudra discount: 15 rupees, shown as 150 mudras
    QTest::newRow("courses, coupon, mudras")
        << PaymentChoosing{two, std::nullopt} << QStringList{"Data Structures ₹500, Operating Systems ₹400",
                                                             "₹900",
                                                             "−₹90",
                                                             "Mudras (150)",
                                                             "−₹15",
                                                             "₹795",
                                                             ""}
        << "Pay ₹795" << true;

    CartSummary bundle;
    bundle.bundles = {CartBundle{.id = "b", .mode = "topper", .price = 1200}};
    // Zero discounts must give empty texts, not a line reading ₹0. The row also carries an error,
    // which does not disable the pay button as long as there is a cart.
    bundle.couponAmount = 0;
    bundle.mudraDiscount = 0;
    QTest::newRow("a bundle only") << PaymentChoosing{bundle, QStringLiteral("Try later.")}
                                   << QStringList{"", "₹1200", "", "", "", "₹1200", "Try later."} << "Pay ₹1200"
                                   << true;

    CartSummary free = two;
    // 900 − 900 − 15 would be −15, so the total stops at ₹0. With nothing to pay the label turns
    // to "Unlock now", but the button stays enabled.
    free.couponAmount = 900;
    QTest::newRow("discounts cover the price")
        << PaymentChoosing{free, std::nullopt} << QStringList{"Data Structures ₹500, Operating Systems ₹400",
                                                              "₹900",
                                                              "−₹900",
                                                              "Mudras (150)",
                                                              "−₹15",
                                                              "₹0",
                                                              ""}
        << "Unlock now" << true;
    // Same total and label as the free cart above, but with no cart the button is disabled;
    // payEnabled tells the two apart.
    QTest::newRow("unreadable cart") << PaymentChoosing{std::nullopt, QStringLiteral("No network.")}
                                     << QStringList{"", "₹0", "", "", "", "₹0", "No network."} << "Unlock now" << false;
  }
  void review() {
    QFETCH(PaymentChoosing, review);
    Rig rig;
    rig.cubit->set(PaymentProcessing{});
    // The clock is not advanced after this, so the review has to be readable straight away even
    // though the in-progress state came just before.
    rig.cubit->set(review);
    QStringList courses;
    // Flattens each course to "title price" to match the data rows; a bundle adds nothing here, so
    // the bundle row expects an empty string.
    for (const QVariant& c : rig.page->reviewCourses())
      courses << c.toMap().value("title").toString() + " " + c.toMap().value("price").toString();
    const QStringList lines{courses.join(", "),      rig.page->subtotal(),     rig.page->couponAmount(),
                            rig.page->mudrasLabel(), rig.page->mudrasAmount(), rig.page->total(),
                            rig.page->error()};
    QTEST(lines, "lines");
    QTEST(rig.page->payLabel(), "payLabel");
    QTEST(rig.page->payEnabled(), "payEnabled");
    // The look depends on whether there is a cart, not on the error: the bundle row has an error
    // and still shows its lines.
    QCOMPARE(rig.page->reviewLook(), review.summary ? PaymentFlowPage::Lines : PaymentFlowPage::Unreadable);
  }

  void callbacks() {
    Rig rig;
    rig.page->onSupport();
    rig.page->onStartLearning();
    rig.page->onBack();
    QCOMPARE(rig.pages.pushed, QStringList{"/support/payment-chat"});
    QCOMPARE(rig.pages.gone, QStringList{"/home"});
    QCOMPARE(rig.pages.popped.size(), 1);
    // Pay does nothing while the pay button is disabled.
    rig.page->onPay();
    // The cart read is still held, so the button is disabled and the opening read stays the only
    // call.
    QCOMPARE(rig.repo->calls, QStringList{"get"});
  }
};

// No GUI application is needed, because the tests read the page through its C++ getters and never
// open a window.
QTEST_GUILESS_MAIN(TestPaymentFlowPage)

}  // namespace tst_payment_flow_page

#include "tst_payment_flow_page.moc"

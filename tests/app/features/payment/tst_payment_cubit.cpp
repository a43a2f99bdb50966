// The payment flow over a fake repository, a fake checkout and a fake clock: where each road of a
// payment ends, how many verification requests it takes and how long it waits between them, when
// the on-paid callback runs, what retry does after each kind of failure, and that verify presses
// never start a second loop.
#include "app/core/strings/app_strings.h"
#include "app/features/payment/presentation/cubit/payment_cubit.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_payment.h"

#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;
using test::FakeCheckoutLauncher;
using test::FakePaymentRepository;

Q_DECLARE_METATYPE(PaymentState)
Q_DECLARE_METATYPE(CheckoutResult)
Q_DECLARE_METATYPE(QList<CheckoutResult>)

namespace tst_payment_cubit {

namespace {

Course course(const char* id) {
  return Course({.id = id, .code = "C", .title = "T", .category = "Program core", .description = "D", .price = 500});
}

CartSummary cartWith(bool courses, bool bundle) {
  CartSummary cart;
  if (courses) cart.courses = {course("ds")};
  if (bundle) cart.bundles = {CartBundle{.id = "b1", .mode = "hustler", .price = 900, .courses = {course("os")}}};
  cart.couponAmount = 0;
  cart.mudraDiscount = 0;
  return cart;
}

PaymentRecord record(PaymentStatus status) {
  return PaymentRecord{.id = "pay_1", .status = status, .method = "UPI", .courses = {course("ds")}, .subtotal = 500};
}

Result<PaymentRecord> answer(PaymentStatus status) { return Ok{record(status)}; }

PaymentOrder order(bool gateway = true) {
  return PaymentOrder{.paymentId = "pay_1",
                      .amount = 500,
                      .razorpayOrderId = gateway ? std::optional<QString>("order_1") : std::nullopt};
}

struct Rig {
  std::shared_ptr<FakePaymentRepository> repo = std::make_shared<FakePaymentRepository>();
  std::shared_ptr<FakeCheckoutLauncher> checkout = std::make_shared<FakeCheckoutLauncher>();
  std::shared_ptr<test::FakeClock> clock = std::make_shared<test::FakeClock>();
  int paid = 0;
  PaymentState paidBefore;  // the state when the callback ran
  int waits = 0;
  std::shared_ptr<PaymentCubit> cubit = std::make_shared<PaymentCubit>(
      std::make_shared<GetCart>(repo), std::make_shared<CreateOrder>(repo), std::make_shared<VerifyPayment>(repo),
      checkout,
      [this] {
        ++paid;
        paidBefore = cubit->state();
      },
      clock);

  Rig() {
    repo->cartAnswer = Ok{cartWith(true, false)};
    repo->orderAnswer = Ok{order()};
  }
  const PaymentState& state() const { return cubit->state(); }
  int verifications() const { return int(repo->verified.size()); }
  int orders() const { return int(repo->calls.count(QStringLiteral("order"))); }

  // Runs the operation to its end, moving the clock on whenever it waits.
  void run(QCoro::Task<void> task) {
    bool done = false;
    [](QCoro::Task<void> t, bool& flag) -> QCoro::Task<void> {
      co_await std::move(t);
      flag = true;
    }(std::move(task), done);
    for (int i = 0; i < 100 && !done; ++i) {
      test::drainEvents();
      if (done) break;
      if (clock->sleepers() > 0) {
        clock->advance(PaymentCubit::kPollInterval);
        ++waits;
      }
    }
    QVERIFY(done);
  }
};

}  // namespace

class TestPaymentCubit : public QObject {
  Q_OBJECT

 private slots:
  void roads_data() {
    QTest::addColumn<bool>("automatic");  // the cart holds a course
    QTest::addColumn<bool>("gateway");    // the order has a gateway order
    QTest::addColumn<QList<CheckoutResult>>("checkout");
    QTest::addColumn<QList<int>>("answers");  // statuses; -1 is a refused request
    QTest::addColumn<PaymentState>("end");
    QTest::addColumn<int>("verifications");
    QTest::addColumn<int>("waits");
    QTest::addColumn<int>("paid");

    const QList<CheckoutResult> ok{CheckoutResult::successResult()};
    const int pending = int(PaymentStatus::pending), success = int(PaymentStatus::successful),
              failed = int(PaymentStatus::failed);

    QTest::newRow("success at once") << true << true << ok << QList<int>{success}
                                     << PaymentState(PaymentSucceeded{record(PaymentStatus::successful)}) << 1 << 0
                                     << 1;
    QTest::newRow("success on the fourth answer")
        << true << true << ok << QList<int>{pending, pending, pending, success}
        << PaymentState(PaymentSucceeded{record(PaymentStatus::successful)}) << 4 << 3 << 1;
    QTest::newRow("pending to the end") << true << true << ok << QList<int>{pending}
                                        << PaymentState(PaymentFailed{"payment_pending", "pay_1"}) << 6 << 5 << 0;
    QTest::newRow("verified failed") << true << true << ok << QList<int>{failed}
                                     << PaymentState(PaymentFailed{"payment_failed", "pay_1"}) << 1 << 0 << 0;
    QTest::newRow("verification refused") << true << true << ok << QList<int>{-1}
                                          << PaymentState(PaymentFailed{"Payment not found", "pay_1"}) << 1 << 0 << 0;
    QTest::newRow("no gateway order: verified at once")
        << true << false << ok << QList<int>{success}
        << PaymentState(PaymentSucceeded{record(PaymentStatus::successful)}) << 1 << 0 << 1;
    QTest::newRow("checkout failed with a code")
        << true << true << QList<CheckoutResult>{CheckoutResult::failedResult("payment_declined")}
        << QList<int>{success} << PaymentState(PaymentFailed{"payment_declined", "pay_1"}) << 0 << 0 << 0;
    QTest::newRow("checkout failed without a code")
        << true << true << QList<CheckoutResult>{CheckoutResult{}} << QList<int>{success}
        << PaymentState(PaymentFailed{"payment_failed", "pay_1"}) << 0 << 0 << 0;
    QTest::newRow("checkout failure carrying the gateway's values is verified")
        << true << true << QList<CheckoutResult>{CheckoutResult{.razorpayPaymentId = "g1", .signature = "s1"}}
        << QList<int>{success} << PaymentState(PaymentSucceeded{record(PaymentStatus::successful)}) << 1 << 0 << 1;
    QTest::newRow("cancelled after an automatic start")
        << true << true << QList<CheckoutResult>{CheckoutResult::cancelledResult()} << QList<int>{success}
        << PaymentState(PaymentCancelled{}) << 0 << 0 << 0;
    QTest::newRow("bundles only: the review, nothing paid")
        << false << true << ok << QList<int>{success}
        << PaymentState(PaymentChoosing{cartWith(false, true), std::nullopt}) << 0 << 0 << 0;
  }

  void roads() {
    QFETCH(bool, automatic);
    QFETCH(bool, gateway);
    QFETCH(QList<CheckoutResult>, checkout);
    QFETCH(QList<int>, answers);
    Rig rig;
    if (!automatic) rig.repo->cartAnswer = Ok{cartWith(false, true)};
    rig.repo->orderAnswer = Ok{order(gateway)};
    rig.checkout->results = checkout;
    for (int status : answers)
      rig.repo->verifyAnswers << (status < 0 ? Result<PaymentRecord>(Err{ServerFailure("Exception: Payment not found")})
                                             : answer(PaymentStatus(status)));

    rig.run(rig.cubit->start());
    QFETCH(PaymentState, end);
    QCOMPARE(rig.state(), end);
    QTEST(rig.verifications(), "verifications");
    QTEST(rig.waits, "waits");
    QTEST(rig.paid, "paid");
    QCOMPARE(rig.checkout->opened.size(), automatic && gateway ? 1 : 0);
    // The callback ran before the success was shown.
    if (rig.paid) QVERIFY(std::holds_alternative<PaymentProcessing>(rig.paidBefore));
  }

  void startFromTheReview() {
    Rig rig;
    rig.repo->cartAnswer = Ok{cartWith(false, true)};
    rig.run(rig.cubit->start());
    const PaymentState review = rig.state();

    // A checkout closed after a start from the review goes back to the review as it was.
    rig.checkout->results = {CheckoutResult::cancelledResult()};
    rig.run(rig.cubit->pay());
    QCOMPARE(rig.state(), review);

    // An order that cannot be made: the review with the reason, or the default text for none.
    rig.repo->orderAnswer = Err{ServerFailure("Your cart is empty.")};
    rig.run(rig.cubit->pay());
    QCOMPARE(rig.state(), PaymentState(PaymentChoosing{cartWith(false, true), QStringLiteral("Your cart is empty.")}));
    rig.repo->orderAnswer = Err{ServerFailure("")};
    rig.run(rig.cubit->pay());
    QCOMPARE(std::get<PaymentChoosing>(rig.state()).error, AppStrings::weCouldnTStartThePayment());
  }

  void unreadableCart() {
    Rig rig;
    rig.repo->cartAnswer = Err{ServerFailure("Can’t reach Velmora right now.")};
    rig.run(rig.cubit->start());
    QCOMPARE(rig.state(),
             PaymentState(PaymentChoosing{std::nullopt, QStringLiteral("Can’t reach Velmora right now.")}));
    QCOMPARE(rig.orders(), 0);
  }

  // Retry makes a new order when the checkout itself failed or was given up, or when the server
  // verified the payment as failed (that payment is over); a payment still pending or whose
  // verification did not answer is verified again (a second order could charge the student twice).
  void retry_data() {
    QTest::addColumn<bool>("gateway");
    QTest::addColumn<CheckoutResult>("checkout");
    QTest::addColumn<int>("firstAnswer");
    QTest::addColumn<int>("orders");
    QTest::addColumn<int>("checkouts");

    const int pending = int(PaymentStatus::pending), failed = int(PaymentStatus::failed);
    QTest::newRow("checkout failed") << true << CheckoutResult::failedResult("payment_declined") << failed << 2 << 2;
    QTest::newRow("verified failed") << true << CheckoutResult::successResult() << failed << 2 << 2;
    QTest::newRow("stayed pending") << true << CheckoutResult::successResult() << pending << 1 << 1;
    QTest::newRow("verification refused") << true << CheckoutResult::successResult() << -1 << 1 << 1;
    QTest::newRow("no checkout needed, verified failed")
        << false << CheckoutResult::successResult() << failed << 2 << 0;
    QTest::newRow("no checkout needed, stayed pending")
        << false << CheckoutResult::successResult() << pending << 1 << 0;
  }

  void retry() {
    QFETCH(bool, gateway);
    QFETCH(CheckoutResult, checkout);
    QFETCH(int, firstAnswer);
    Rig rig;
    rig.repo->orderAnswer = Ok{order(gateway)};
    rig.checkout->results = {checkout, CheckoutResult::successResult()};
    rig.repo->verifyAnswers = {firstAnswer < 0 ? Result<PaymentRecord>(Err{ServerFailure("busy")})
                                               : answer(PaymentStatus(firstAnswer))};
    rig.run(rig.cubit->start());
    QVERIFY(std::holds_alternative<PaymentFailed>(rig.state()));

    rig.repo->verifyAnswers = {answer(PaymentStatus::successful)};
    rig.run(rig.cubit->retry());
    QCOMPARE(rig.state(), PaymentState(PaymentSucceeded{record(PaymentStatus::successful)}));
    QTEST(rig.orders(), "orders");
    QTEST(int(rig.checkout->opened.size()), "checkouts");
    QCOMPARE(rig.paid, 1);
  }

  // Presses of the verify button: none before the order exists, none while a loop polls, so a
  // payment is confirmed once and the on-paid callback runs once.
  void verifyPresses() {
    Rig rig;
    rig.run(rig.cubit->verify());
    QCOMPARE(rig.verifications(), 0);

    rig.repo->verifyAnswers = {answer(PaymentStatus::pending), answer(PaymentStatus::successful)};
    auto first = rig.cubit->start();
    test::drainEvents();
    QCOMPARE(rig.clock->sleepers(), 1);  // polling: one answer in, waiting for the next
    QVERIFY(rig.cubit->verifying());
    rig.run(rig.cubit->verify());
    rig.run(rig.cubit->verify());
    QCOMPARE(rig.verifications(), 1);

    rig.clock->advance(PaymentCubit::kPollInterval);
    QCOMPARE(rig.verifications(), 2);
    QCOMPARE(rig.state(), PaymentState(PaymentSucceeded{record(PaymentStatus::successful)}));
    QCOMPARE(rig.paid, 1);
    QVERIFY(first.isReady());
  }

  void closedWhilePolling() {
    Rig rig;
    rig.repo->verifyAnswers = {answer(PaymentStatus::pending)};
    auto running = rig.cubit->start();
    test::drainEvents();
    QCOMPARE(rig.verifications(), 1);
    const PaymentState before = rig.state();
    rig.cubit->close();
    rig.clock->advance(PaymentCubit::kPollInterval);
    QCOMPARE(rig.verifications(), 1);
    QCOMPARE(rig.state(), before);
    QVERIFY(running.isReady());
  }

  // The payment id shows once the checkout is done: the processing state with it differs from the
  // one without.
  void processingStates() {
    Rig rig;
    QList<PaymentState> seen;
    QObject::connect(rig.cubit.get(), &CubitBase::stateChanged, [&] { seen << rig.state(); });
    rig.repo->verifyAnswers = {answer(PaymentStatus::successful)};
    rig.run(rig.cubit->start());
    QCOMPARE(seen.value(0), PaymentState(PaymentProcessing{}));
    QCOMPARE(seen.value(1), PaymentState(PaymentProcessing{"pay_1"}));
    QCOMPARE(seen.size(), 3);
    // The checkout and the verification were for the order's payment.
    QCOMPARE(rig.checkout->opened, QStringList{"pay_1"});
    QCOMPARE(rig.repo->verified.value(0), (VerifyPaymentParams{"pay_1", std::nullopt, std::nullopt}));
  }
};

QTEST_GUILESS_MAIN(TestPaymentCubit)

}  // namespace tst_payment_cubit

#include "tst_payment_cubit.moc"

// The cart state holders over a repository with programmed answers: the cart views of each
// answer, the coupon phase machine (with overlapping answers), the failure texts without their
// "Exception: " prefix, the outcomes handed to callers, and the payment history.
#include "app/features/cart/presentation/cubit/cart_cubit.h"
#include "app/features/cart/presentation/cubit/payment_history_cubit.h"
#include "app/features/cart/presentation/shared_course_cart.h"
#include "tests/fakes/fake_cart_repository.h"
#include "tests/fakes/settle.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using test::FakeCartRepository;

namespace tst_cart_cubit {

namespace {

Course course(const char* id, qint64 price = 100) {
  return Course({.id = id, .code = "C", .title = "T", .category = "Program core", .description = "D", .price = price});
}

CartSummary cartOf(QList<Course> courses, QList<CartBundle> bundles = {}) {
  CartSummary cart;
  cart.courses = std::move(courses);
  cart.bundles = std::move(bundles);
  cart.mudrasAvailable = 240;
  cart.mudrasApplied = 100;
  cart.mudraDiscount = 10;
  cart.couponAmount = 0;
  return cart;
}

struct Rig {
  std::shared_ptr<FakeCartRepository> repo = std::make_shared<FakeCartRepository>();
  std::shared_ptr<CartCubit> cubit =
      std::make_shared<CartCubit>(std::make_shared<GetCart>(repo), std::make_shared<AddToCart>(repo),
                                  std::make_shared<ApplyCoupon>(repo), std::make_shared<RemoveCoupon>(repo),
                                  std::make_shared<AddToCartAtTier>(repo), std::make_shared<RemoveCartItem>(repo));

  const CartUiState& state() const { return cubit->state(); }
  template <class T>
  auto run(QCoro::Task<T> task) {
    return test::settle(std::move(task));
  }
};

}  // namespace

class TestCartCubit : public QObject {
  Q_OBJECT

 private slots:
  void cartViews() {
    Rig rig;
    QCOMPARE(rig.state(), CartUiState{});  // loading, sheet hidden

    rig.repo->cartAnswer = Ok{cartOf({})};
    rig.run(rig.cubit->load());
    QCOMPARE(rig.state().cart, ViewState<CartSummary>(ViewEmpty{}));

    const CartSummary onlyBundle = cartOf({}, {CartBundle{.id = "b1", .price = 899}});
    rig.repo->cartAnswer = Ok{onlyBundle};
    rig.run(rig.cubit->load());
    QCOMPARE(rig.state().cart, ViewState<CartSummary>(ViewData<CartSummary>{onlyBundle}));

    // A failed load replaces the cart with the failure, message unchanged; the sheet stays.
    rig.cubit->openCoupon();
    rig.repo->cartAnswer = Err{ServerFailure("Exception: offline")};
    rig.run(rig.cubit->load());
    QCOMPARE(rig.state(), (CartUiState{.cart = ViewFailure{"Exception: offline"}, .coupon = CouponPhase::idle}));
  }

  // `add` replaces the cart either way and hands the outcome on; `addAtTier` and `removeItem`
  // keep the cart on a failure and give its text without the prefix.
  void changesAndTheirOutcomes() {
    Rig rig;
    const CartSummary one = cartOf({course("c1")});
    rig.repo->cartAnswer = Ok{one};
    auto added = rig.run(rig.cubit->add(course("c1")));
    QVERIFY(added.value->isOk());
    QCOMPARE(rig.repo->calls.last(), QString("add c1 2"));
    QCOMPARE(rig.state().cart, ViewState<CartSummary>(ViewData<CartSummary>{one}));

    rig.repo->cartAnswer = Err{ServerFailure("This course doesn\u2019t exist.")};
    added = rig.run(rig.cubit->add(course("zz")));
    QCOMPARE(added.value->failure().message(), QString("This course doesn\u2019t exist."));
    QCOMPARE(rig.state().cart, ViewState<CartSummary>(ViewFailure{"This course doesn\u2019t exist."}));

    rig.repo->cartAnswer = Ok{one};
    rig.run(rig.cubit->load());
    // A refused code leaves an error; any later change clears it but keeps the phase.
    rig.repo->queued = {Err{ServerFailure("Bad code")}};
    rig.run(rig.cubit->applyCoupon("X"));
    QCOMPARE(rig.state().coupon, CouponPhase::error);

    rig.repo->cartAnswer = Err{ServerFailure("Exception: You already own this course.")};
    auto atTier = rig.run(rig.cubit->addAtTier(course("c2"), 3));
    QCOMPARE(*atTier.value, std::optional<QString>("You already own this course."));
    QCOMPARE(rig.repo->calls.last(), QString("add c2 3"));
    QCOMPARE(rig.state(), (CartUiState{.cart = ViewData<CartSummary>{one}, .coupon = CouponPhase::error}));

    auto removed = rig.run(rig.cubit->removeItem("c1"));
    QCOMPARE(*removed.value, std::optional<QString>("You already own this course."));
    QCOMPARE(rig.state().cart, ViewState<CartSummary>(ViewData<CartSummary>{one}));

    rig.repo->cartAnswer = Ok{cartOf({})};
    removed = rig.run(rig.cubit->removeItem("c1"));
    QCOMPARE(*removed.value, std::nullopt);
    QCOMPARE(rig.state().cart, ViewState<CartSummary>(ViewEmpty{}));
  }

  void failureTextDropsTheFirstPrefixOnly_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("at the start") << "Exception: Invalid coupon"
                                  << "Invalid coupon";
    QTest::newRow("inside") << "कूपन Exception: अमान्य"
                            << "कूपन अमान्य";
    QTest::newRow("twice") << "Exception: Exception: x"
                           << "Exception: x";
    QTest::newRow("none") << "Invalid coupon"
                          << "Invalid coupon";
    QTest::newRow("no space after") << "Exception:x"
                                    << "Exception:x";
  }
  void failureTextDropsTheFirstPrefixOnly() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(CartCubit::failureText(message), shown);
  }

  void couponPhases() {
    Rig rig;
    QSignalSpy changes(rig.cubit.get(), &CubitBase::stateChanged);
    // Closing a closed sheet changes nothing.
    rig.cubit->closeCoupon();
    QCOMPARE(changes.count(), 0);

    // Blank codes send nothing and change nothing.
    rig.cubit->openCoupon();
    QCOMPARE(rig.state().coupon, CouponPhase::idle);
    rig.run(rig.cubit->applyCoupon(" \t "));
    rig.run(rig.cubit->applyCoupon(""));
    QVERIFY(rig.repo->calls.isEmpty());
    QCOMPARE(changes.count(), 1);

    // Refused: the error phase with the reason; the code went out with its spaces.
    rig.repo->held = true;
    rig.repo->cartAnswer = Err{ServerFailure("Exception: This coupon has expired.")};
    auto refused = rig.cubit->applyCoupon(" old ");
    QCOMPARE(rig.state().coupon, CouponPhase::applying);
    rig.repo->release(0);
    QVERIFY(test::settle(std::move(refused)).done);
    QCOMPARE(rig.repo->calls, QStringList{"coupon [ old ]"});
    QCOMPARE(rig.state().coupon, CouponPhase::error);
    QCOMPARE(rig.state().couponError, std::optional<QString>("This coupon has expired."));

    // Opening again starts clean.
    rig.cubit->openCoupon();
    QCOMPARE(rig.state().coupon, CouponPhase::idle);
    QCOMPARE(rig.state().couponError, std::nullopt);

    // Closed while applying: a refusal brings the sheet back with the reason...
    auto again = rig.cubit->applyCoupon("OLD");
    rig.cubit->closeCoupon();
    QCOMPARE(rig.state().coupon, CouponPhase::hidden);
    rig.repo->release(1);
    QVERIFY(test::settle(std::move(again)).done);
    QCOMPARE(rig.state().coupon, CouponPhase::error);

    // ...and an acceptance leaves it closed with the new cart.
    CartSummary discounted = cartOf({course("c1")});
    discounted.couponCode = "SAVE10";
    discounted.couponPercent = 10;
    discounted.couponAmount = 10;
    rig.repo->cartAnswer = Ok{discounted};
    auto accepted = rig.cubit->applyCoupon("save10");
    rig.cubit->closeCoupon();
    rig.repo->release(2);
    QVERIFY(test::settle(std::move(accepted)).done);
    QCOMPARE(rig.state(), (CartUiState{.cart = ViewData<CartSummary>{discounted}, .coupon = CouponPhase::hidden}));
  }

  // Overlapping requests: each answer lands on the state of its moment; the last one decides.
  void theLastAnswerDecides() {
    Rig rig;
    rig.repo->held = true;
    const CartSummary older = cartOf({course("a")}), newer = cartOf({course("a"), course("b")});
    rig.repo->queued = {Ok{older}, Ok{newer}};
    auto first = rig.cubit->load();
    auto second = rig.cubit->add(course("b"));
    rig.cubit->openCoupon();
    rig.repo->release(1);
    QCOMPARE(rig.state(), (CartUiState{.cart = ViewData<CartSummary>{newer}, .coupon = CouponPhase::idle}));
    rig.repo->release(0);
    QVERIFY(test::settle(std::move(first)).done && test::settle(std::move(second)).done);
    QCOMPARE(rig.state(), (CartUiState{.cart = ViewData<CartSummary>{older}, .coupon = CouponPhase::idle}));
  }

  // The course pages' view of the cart: what it holds (bundled courses too) and the savings.
  void sharedCourseCart() {
    Rig rig;
    SharedCourseCart cart(rig.cubit);
    QVERIFY(!cart.contains("a"));
    QCOMPARE(cart.savings(), std::nullopt);

    rig.repo->cartAnswer = Ok{cartOf({course("a")}, {CartBundle{.id = "b", .courses = {course("b")}}})};
    QVERIFY(test::settle(cart.add(course("a"))).value->isOk());
    QVERIFY(cart.contains("a") && cart.contains("b") && !cart.contains("c"));
    QCOMPARE(cart.savings(), (CourseCart::Savings{.availableMudras = 240, .mudrasApplied = 100, .discount = 10}));

    // An emptied cart is still a known one.
    rig.repo->cartAnswer = Ok{cartOf({})};
    rig.run(rig.cubit->load());
    QVERIFY(!cart.contains("a"));
    QCOMPARE(cart.savings()->availableMudras, 240);
  }

  void paymentHistory() {
    auto repo = std::make_shared<FakeCartRepository>();
    PaymentHistoryCubit history(std::make_shared<GetPaymentHistory>(repo));
    QCOMPARE(history.state(), ViewState<QList<PaymentRecord>>(ViewLoading{}));
    QVERIFY(test::settle(history.load()).done);
    QCOMPARE(history.state(), ViewState<QList<PaymentRecord>>(ViewEmpty{}));

    const QList<PaymentRecord> two{PaymentRecord{.id = "p2"}, PaymentRecord{.id = "p1"}};
    repo->historyAnswer = Ok{two};
    QVERIFY(test::settle(history.load()).done);
    QCOMPARE(history.state(), ViewState<QList<PaymentRecord>>(ViewData<QList<PaymentRecord>>{two}));

    repo->historyAnswer = Err{ServerFailure("Exception: offline")};
    QVERIFY(test::settle(history.load()).done);
    QCOMPARE(history.state(), ViewState<QList<PaymentRecord>>(ViewFailure{"Exception: offline"}));

    // An answer after the page closed it is dropped.
    repo->held = true;
    repo->historyAnswer = Ok{two};
    auto late = history.load();
    history.close();
    repo->releaseAll();
    QVERIFY(test::settle(std::move(late)).done);
    QCOMPARE(history.state(), ViewState<QList<PaymentRecord>>(ViewFailure{"Exception: offline"}));
  }
};

QTEST_GUILESS_MAIN(TestCartCubit)

}  // namespace tst_cart_cubit

#include "tst_cart_cubit.moc"

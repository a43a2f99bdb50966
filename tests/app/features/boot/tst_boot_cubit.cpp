// The start decision's state holder: the 2-second minimum on a first start, none on a retry, and
// nothing emitted after close.
#include "app/features/boot/presentation/boot_cubit.h"
#include "tests/fakes/fake_clock.h"

#include <QCoro/QCoroSignal>
#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace tst_boot_cubit {

namespace {
// A decision that completes when the test says so.
class HeldDecision : public QObject, public ResolveStartDestination {
  Q_OBJECT
 public:
  HeldDecision() : ResolveStartDestination(nullptr) {}
  std::optional<Result<BootDestination>> next;
  int calls = 0;

  // The loop checks next before waiting and again after each released signal, so a call made when
  // a result is already stored finishes without suspending.
  QCoro::Task<Result<BootDestination>> call(NoParams) override {
    ++calls;
    // The QPointer turns null if this object is destroyed while the coroutine is suspended, which
    // a plain this would not reveal.
    QPointer<HeldDecision> self(this);
    while (self && !self->next) co_await qCoro(this, &HeldDecision::released);
    auto result = *self->next;
    // Consuming the result makes the next call wait for its own release, so a retry cannot pick up
    // the first decision's answer.
    self->next.reset();
    co_return result;
  }
  // The result is stored before the signal because the woken loop tests next. Draining events then
  // lets the resumed coroutine run on, so a test can read the cubit's state right after release.
  void release(Result<BootDestination> result) {
    next = std::move(result);
    emit released();
    test::drainEvents();
  }
 signals:
  void released();
};

const Result<BootDestination> kFailed = Err{ServerFailure("down")};
}  // namespace

class TestBootCubit : public QObject {
  Q_OBJECT

  std::shared_ptr<HeldDecision> decision_;
  std::shared_ptr<test::FakeClock> clock_;
  std::unique_ptr<BootCubit> cubit_;

 private slots:
  void init() {
    decision_ = std::make_shared<HeldDecision>();
    clock_ = std::make_shared<test::FakeClock>();
    cubit_ = std::make_unique<BootCubit>(decision_, clock_);
  }
  // The cubit goes first, while the decision and clock it was built with are still held by the
  // fixture; init replaces those two for the next test.
  void cleanup() { cubit_.reset(); }

  void aQuickDecisionWaitsForTheMinimum_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("login") << true;
    QTest::newRow("failure: unreachable, after the minimum too") << false;
  }
  // The steps add up to just under the limit: 500 ms plus 1,499,999 µs is 1,999,999 µs, so the
  // state must still be empty. The last microsecond reaches 2 s and the held-back decision
  // appears.
  void aQuickDecisionWaitsForTheMinimum() {
    QFETCH(bool, ok);
    const auto want = ok ? BootDestination::login : BootDestination::unreachable;
    auto start = cubit_->start();
    QCOMPARE(cubit_->state(), std::nullopt);
    clock_->advance(500ms);
    // Both arms of the conditional need one type, so the Ok value is wrapped in a Result
    // explicitly to match kFailed.
    decision_->release(ok ? Result<BootDestination>(Ok{BootDestination::login}) : kFailed);
    QCOMPARE(cubit_->state(), std::nullopt);
    clock_->advance(1499999us);
    QCOMPARE(cubit_->state(), std::nullopt);
    clock_->advance(1us);
    QCOMPARE(cubit_->state(), want);
    QVERIFY(start.isReady());
  }

  // At 3 s the minimum has already passed, so the release alone brings the state. The sleeper
  // count of zero shows that no wait on the clock is left behind.
  void aSlowDecisionIsEmittedAtOnce() {
    auto start = cubit_->start();
    clock_->advance(3s);
    decision_->release(Ok{BootDestination::home});
    QCOMPARE(cubit_->state(), BootDestination::home);
    QCOMPARE(clock_->sleepers(), 0);
  }

  void aRetryShowsTheSplashAtOnceAndHasNoMinimum() {
    auto first = cubit_->start();
    decision_->release(kFailed);
    clock_->advance(2s);
    QCOMPARE(cubit_->state(), BootDestination::unreachable);

    // Recording each emitted state catches the brief return to nullopt, which a look at the final
    // state alone would miss.
    QList<std::optional<BootDestination>> seen;
    connect(cubit_.get(), &CubitBase::stateChanged, this, [&] { seen.append(cubit_->state()); });
    auto retry = cubit_->start();
    QCOMPARE(cubit_->state(), std::nullopt);  // the splash comes back at once
    decision_->release(Ok{BootDestination::home});
    QCOMPARE(cubit_->state(), BootDestination::home);  // no clock movement needed
    QCOMPARE(seen, (QList<std::optional<BootDestination>>{std::nullopt, BootDestination::home}));
    QCOMPARE(decision_->calls, 2);
  }

  void closingWhileDecidingEmitsNothing() {
    auto start = cubit_->start();
    // The spy is attached after start, so it counts what is emitted from the close onwards.
    QSignalSpy changes(cubit_.get(), &CubitBase::stateChanged);
    cubit_->close();
    decision_->release(Ok{BootDestination::home});
    clock_->advance(2s);
    QVERIFY(start.isReady());
    QCOMPARE(changes.count(), 0);
    QCOMPARE(cubit_->state(), std::nullopt);
  }

  // The cubit is destroyed while its coroutine is suspended in the decision. The task object and
  // the fixture's decision outlive it, so the release resumes a coroutine whose owner is gone, and
  // the task must still run to its end.
  void droppingTheStateHolderWhileDecidingIsHarmless() {
    auto start = cubit_->start();
    cubit_.reset();
    decision_->release(Ok{BootDestination::home});
    clock_->advance(2s);
    QVERIFY(start.isReady());
  }
};

QTEST_GUILESS_MAIN(TestBootCubit)

}  // namespace tst_boot_cubit

#include "tst_boot_cubit.moc"

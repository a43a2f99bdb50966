// The for-you and plan state holders over fake use cases: the first state from the view cache,
// loading, a silent failed reload, the failure on a first load, a holder closed mid-load, and the
// selected progress series.
#include "app/core/view_state/view_cache.h"
#include "app/features/for_you/presentation/for_you_cubit.h"
#include "app/features/for_you/presentation/plan_cubit.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/settle.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;

namespace {

// The load tests here program a fake use case, build a holder over it and compare the holder's
// whole state around a load. The fakes pass a null dependency to the real base class, which is
// enough because the overridden call() answers from p. Setting p.answer chooses the result,
// p.hold() keeps a call waiting until p.gate is opened, and test::settle runs the task to its end.
// To see a state in mid-load, a test holds first, calls load(), compares, then opens the gate and
// settles.
class FakeGetForYou : public GetForYou {
 public:
  FakeGetForYou() : GetForYou(nullptr) {}
  test::Programmed<ForYouData> p{Ok{ForYouData{}}, nullptr};
  QCoro::Task<Result<ForYouData>> call(NoParams) override { return p.respond(); }
};

class FakeGetStudyPlan : public GetStudyPlan {
 public:
  FakeGetStudyPlan() : GetStudyPlan(nullptr) {}
  test::Programmed<WeekPlan> p{Ok{WeekPlan{}}, nullptr};
  QCoro::Task<Result<WeekPlan>> call(NoParams) override { return p.respond(); }
};

// The streak is the one field set, so two dashboards made here differ by that number alone.
ForYouData dashboardWithStreak(int days) {
  ForYouData d;
  d.streakDays = days;
  return d;
}

}  // namespace

class TestForYouState : public QObject {
  Q_OBJECT

 private slots:
  void aFirstLoadShowsTheDashboardAndCachesIt() {
    ViewCache cache;
    auto use = std::make_shared<FakeGetForYou>();
    use->p.answer = Ok{dashboardWithStreak(5)};
    ForYouCubit cubit(use, cache);
    // With nothing cached the constructor alone gives loading; load() has not been called yet.
    QVERIFY(cubit.state().isLoading());
    QVERIFY(test::settle(cubit.load()).done);
    QCOMPARE(cubit.state(), ForYouState(ViewData<ForYouData>{dashboardWithStreak(5), false}));
    QVERIFY(cache.find<ForYouData>(ForYouCubit::cacheKey));
    // The literal pins the value of cacheKey: the lookup above would still pass if the constant
    // changed.
    QCOMPARE(cache.find<ForYouData>("for_you")->streakDays, 5);
  }

  void aCachedDashboardShowsAtOnceAndRefreshesInPlace() {
    ViewCache cache;
    cache.put(ForYouCubit::cacheKey, dashboardWithStreak(1));
    auto use = std::make_shared<FakeGetForYou>();
    use->p.answer = Ok{dashboardWithStreak(2)};
    use->p.hold();
    ForYouCubit cubit(use, cache);
    QCOMPARE(cubit.state(), ForYouState(ViewData<ForYouData>{dashboardWithStreak(1), false}));
    auto task = cubit.load();
    // The second member of ViewData is the refreshing flag. The old streak of 1 stays on screen
    // while it is true, and the answer brings the 2 with the flag down.
    QCOMPARE(cubit.state(), ForYouState(ViewData<ForYouData>{dashboardWithStreak(1), true}));
    use->p.gate->open();
    QVERIFY(test::settle(std::move(task)).done);
    QCOMPARE(cubit.state(), ForYouState(ViewData<ForYouData>{dashboardWithStreak(2), false}));
  }

  void aFailedReloadKeepsTheDashboardButAFirstLoadShowsTheFailure() {
    ViewCache cache;
    auto use = std::make_shared<FakeGetForYou>();
    use->p.answer = Err{ServerFailure("No connection.")};
    {
      // The holder has its own block, so the cache check after it reads what outlives the holder.
      ForYouCubit cubit(use, cache);
      QVERIFY(test::settle(cubit.load()).done);
      QCOMPARE(cubit.state(), ForYouState(ViewFailure{"No connection."}));
      // A retry leaves the failure on screen until its answer.
      use->p.hold();
      auto retry = cubit.load();
      QVERIFY(cubit.state().isFailure());
      // The answer is swapped while the retry waits at the gate, and the retry still gets the 3:
      // the fake reads its answer after the gate opens, not when it is called.
      use->p.answer = Ok{dashboardWithStreak(3)};
      use->p.gate->open();
      QVERIFY(test::settle(std::move(retry)).done);
      QCOMPARE(cubit.state().data()->streakDays, 3);
      // Without a gate the next load runs to its end unheld.
      use->p.gate.reset();
      use->p.answer = Err{ServerFailure("No connection.")};
      // Made after the first two loads, so it counts the changes of the failed reload alone.
      QSignalSpy changes(&cubit, &CubitBase::stateChanged);
      QVERIFY(test::settle(cubit.load()).done);
      QCOMPARE(cubit.state(), ForYouState(ViewData<ForYouData>{dashboardWithStreak(3), false}));
      QCOMPARE(changes.size(), 2);  // refreshing, then the same data again
    }
    // The failed reload neither removed nor replaced the entry written by the retry.
    QCOMPARE(cache.find<ForYouData>(ForYouCubit::cacheKey)->streakDays, 3);
  }

  void aClosedHolderNeitherEmitsNorWritesTheCache() {
    ViewCache cache;
    cache.put(ForYouCubit::cacheKey, dashboardWithStreak(1));
    auto use = std::make_shared<FakeGetForYou>();
    use->p.answer = Ok{dashboardWithStreak(9)};
    use->p.hold();
    ForYouCubit cubit(use, cache);
    auto task = cubit.load();
    cubit.close();
    // Taken after close() and before the gate opens, so it is the state the late answer of 9 must
    // leave as it was.
    const ForYouState before = cubit.state();
    use->p.gate->open();
    QVERIFY(test::settle(std::move(task)).done);
    QCOMPARE(cubit.state(), before);
    QCOMPARE(cache.find<ForYouData>(ForYouCubit::cacheKey)->streakDays, 1);
  }

  void theSeriesStartsAtAllAndKeepsThePick() {
    ProgressSeriesCubit series;
    QCOMPARE(series.state(), QString("all"));
    QSignalSpy changes(&series, &CubitBase::stateChanged);
    series.select("notes");
    // The second, equal pick changes nothing and so sends no signal, which keeps the count at 1.
    series.select("notes");
    QCOMPARE(series.state(), QString("notes"));
    QCOMPARE(changes.size(), 1);
  }

  void thePlanLoadsWithoutCacheAndDropsALateAnswer() {
    auto use = std::make_shared<FakeGetStudyPlan>();
    WeekPlan plan;
    // Makes this plan differ from a default one, so the last comparison can tell a dropped answer
    // from one that was applied.
    plan.laterTasks = 2;
    use->p.answer = Err{ServerFailure("Something broke.")};
    PlanCubit cubit(use);
    QVERIFY(cubit.state().isLoading());
    QVERIFY(test::settle(cubit.load()).done);
    QCOMPARE(cubit.state(), PlanState(ViewFailure{"Something broke."}));
    use->p.answer = Ok{WeekPlan{}};
    QVERIFY(test::settle(cubit.load()).done);
    // An empty plan is data, never the empty state.
    QCOMPARE(cubit.state(), PlanState(ViewData<WeekPlan>{WeekPlan{}, false}));
    use->p.answer = Ok{plan};
    use->p.hold();
    auto late = cubit.load();
    cubit.close();
    use->p.gate->open();
    QVERIFY(test::settle(std::move(late)).done);
    // The earlier empty plan stands with its refreshing flag down, though a load was still waiting
    // when the holder closed.
    QCOMPARE(cubit.state(), PlanState(ViewData<WeekPlan>{WeekPlan{}, false}));
  }
};

// A core application is enough: the tests need signals and an event loop but no window.
QTEST_GUILESS_MAIN(TestForYouState)
#include "tst_for_you_state.moc"

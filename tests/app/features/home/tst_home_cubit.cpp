// The Learn tab's state holder over a fake use case and its own view cache: the first state from
// the cache, refreshing in place, a failure with and without courses on screen, the empty answer,
// the reload when "home" is removed, push registration on every load, and answers after close.
#include "app/core/push/push_registrar.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/home/presentation/home_cubit.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;
using test::course;

namespace tst_home_cubit {

namespace {

// init() gives each test a fresh fake use case, a registrar that just counts its calls, and an
// empty view cache, and make() builds a HomeCubit over the three. A test programs the answer, may
// put courses under "home", and compares whole states made with data(). The holder reads the cache
// when it is built, so seeding comes before make(); hold() comes before the load() it should
// delay. The same cache is read afterwards to see what the load wrote.
class CountingRegistrar : public PushRegistrar {
 public:
  int calls = 0;
  QCoro::Task<void> registerToken() override {
    ++calls;
    // Makes the body a coroutine; without it there would be no task to return.
    co_return;
  }
};

CoursesByCategory mine() {
  return {{"Program Core", {course("ds", "CS201", "Data Structures", "Program Core", {.progress = 40})}},
          {"University Core", {course("uhv", "UHV100", "Universal Human Values", "University Core")}}};
}

// Shares no category or course with mine(), so a state that holds the wrong answer cannot compare
// equal.
CoursesByCategory other() {
  return {{"Faculty Core", {course("math", "MA150", "Discrete Mathematics", "Faculty Core")}}};
}

// The return type turns ViewData into a HomeState, which gives QCOMPARE the same type on both
// sides.
HomeState data(CoursesByCategory map, bool refreshing = false) {
  return ViewData<CoursesByCategory>{std::move(map), refreshing};
}

}  // namespace

class TestHomeCubit : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeGetCourses> courses_;
  std::shared_ptr<CountingRegistrar> registrar_;
  std::unique_ptr<ViewCache> cache_;

  // The holder writes to this very cache and so must not outlive cache_, which init() replaces;
  // the tests keep the holder in a local.
  std::unique_ptr<HomeCubit> make() { return std::make_unique<HomeCubit>(courses_, registrar_, *cache_); }

 private slots:
  void init() {
    courses_ = std::make_shared<test::FakeGetCourses>();
    registrar_ = std::make_shared<CountingRegistrar>();
    cache_ = std::make_unique<ViewCache>();
  }

  void aFirstLoadAsksForOwnCoursesAndCachesThem() {
    courses_->p.answer = Ok{mine()};
    auto cubit = make();
    QVERIFY(cubit->state().isLoading());
    test::settle(cubit->load());
    QCOMPARE(cubit->state(), data(mine()));
    // Exactly one request was made, and it asked with all set to false.
    QCOMPARE(courses_->params, QList<GetCoursesParams>{{.all = false}});
    QVERIFY(cache_->find<CoursesByCategory>("home"));
    QCOMPARE(*cache_->find<CoursesByCategory>("home"), mine());
    QCOMPARE(registrar_->calls, 1);
  }

  void aRevisitShowsTheCachedCoursesAndRefreshesThem() {
    cache_->put("home", mine());
    courses_->p.answer = Ok{other()};
    courses_->p.hold();
    auto cubit = make();
    QCOMPARE(cubit->state(), data(mine()));
    auto load = cubit->load();
    // The cached courses stay while the flag is up. The gate is what keeps this state long enough
    // to be compared.
    QCOMPARE(cubit->state(), data(mine(), true));
    courses_->p.gate->open();
    test::settle(std::move(load));
    QCOMPARE(cubit->state(), data(other()));
    QCOMPARE(*cache_->find<CoursesByCategory>("home"), other());
  }

  void aFailedRefreshKeepsTheCoursesQuietly() {
    cache_->put("home", mine());
    courses_->p.answer = Err{ServerFailure("Down.")};
    auto cubit = make();
    test::settle(cubit->load());
    // The failure appears nowhere in the state: the courses are as before and the refreshing flag
    // is down again.
    QCOMPARE(cubit->state(), data(mine()));
  }

  void aFailedFirstLoadFailsAndARetryPassesThroughLoading() {
    courses_->p.answer = Err{ServerFailure("Down.")};
    auto cubit = make();
    test::settle(cubit->load());
    QCOMPARE(cubit->state(), HomeState(ViewFailure{"Down."}));
    courses_->p.answer = Ok{mine()};
    courses_->p.hold();
    auto retry = cubit->load();
    // With no courses to keep, this holder drops the failure for loading at once, before the
    // answer is in.
    QVERIFY(cubit->state().isLoading());
    courses_->p.gate->open();
    test::settle(std::move(retry));
    QCOMPARE(cubit->state(), data(mine()));
  }

  void noCoursesIsEmptyAndLeavesTheCacheAlone_data() {
    QTest::addColumn<bool>("withCategories");
    QTest::newRow("no categories") << false;
    QTest::newRow("empty lists") << true;
  }
  void noCoursesIsEmptyAndLeavesTheCacheAlone() {
    QFETCH(bool, withCategories);
    // Categories whose lists are empty count as no courses, just like an answer without
    // categories.
    const CoursesByCategory answer =
        withCategories ? CoursesByCategory{{"Program Core", {}}, {"Faculty Core", {}}} : CoursesByCategory{};
    cache_->put("home", mine());
    courses_->p.answer = Ok{answer};
    auto cubit = make();
    test::settle(cubit->load());
    QCOMPARE(cubit->state(), HomeState(ViewEmpty{}));
    // The next visit shows the earlier courses first.
    QCOMPARE(make()->state(), data(mine()));
  }

  void removingHomeReloadsInPlaceWhileOpen() {
    courses_->p.answer = Ok{mine()};
    auto cubit = make();
    test::settle(cubit->load());
    courses_->p.answer = Ok{other()};
    // Nothing here calls load() again: removing the entry is itself what makes the open holder
    // fetch.
    cache_->remove("home");
    QTRY_COMPARE(cubit->state(), data(other()));
    // One call from load() and one from the removal. The registrar's count rises with them.
    QCOMPARE(courses_->p.calls, 2);
    QCOMPARE(registrar_->calls, 2);

    // Clearing the whole cache calls no listener; a closed holder no longer listens.
    cache_->clear();
    cubit->close();
    cache_->remove("home");
    // Still 2 after both the clear() and the removal that followed close().
    QCOMPARE(courses_->p.calls, 2);
  }

  void answersAfterCloseAreDropped() {
    courses_->p.answer = Ok{mine()};
    courses_->p.hold();
    auto cubit = make();
    auto load = cubit->load();
    cubit->close();
    courses_->p.gate->open();
    test::settle(std::move(load));
    // The cache was empty, so the holder began in loading, and closing it kept it there. The late
    // answer is not cached either.
    QVERIFY(cubit->state().isLoading());
    QVERIFY(!cache_->find<CoursesByCategory>("home"));
  }
};

QTEST_GUILESS_MAIN(TestHomeCubit)

}  // namespace tst_home_cubit

#include "tst_home_cubit.moc"

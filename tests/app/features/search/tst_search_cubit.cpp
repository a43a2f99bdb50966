// The search state holder over fake use cases: the query rules, the two states of a load, the
// view cache entry, and failures with and without data on screen.
#include "app/core/view_state/view_cache.h"
#include "app/features/search/presentation/cubit/search_cubit.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;
using velmora::test::course;

namespace tst_search_cubit {

namespace {

// Five courses in three categories, worded so that each query row below picks out a different set.
// The category names matter too, since a query can match them, and the order here is the order
// that results are expected in.
CoursesByCategory catalogue() {
  return {
      {"Program Core",
       {course("ds", "CS201", "Data Structures", "Program Core"),
        course("os", "CS204", "Operating Systems", "Program Core")}},
      {"Open Elective", {course("psy", "PSY120", "Psychology of Learning", "Open Elective")}},
      {"Management Basket",
       {course("fin", "FIN230", "Financial Accounting", "Management Basket"),
        course("mgmt", "MGT220", "Principles of Management", "Management Basket")}},
  };
}

// Keeps the order and any repeats, so comparing ids also checks how the results are sorted.
QStringList ids(const QList<Course>& courses) {
  QStringList out;
  for (const Course& c : courses) out << c.id();
  return out;
}

}  // namespace

// Each test sets the answers of the fakes, makes a cubit and waits for its load. The cubit writes
// to the cache held here, so the cache has to outlive it; cubits are locals of the tests and are
// gone before init() replaces the cache.
class TestSearchCubit : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeGetCourses> courses_;
  std::shared_ptr<test::FakeGetBranches> branches_;
  std::unique_ptr<ViewCache> cache_;

  // Call this after seeding the cache: a cubit made over a filled cache already has data in its
  // first state.
  std::unique_ptr<SearchCubit> make() { return std::make_unique<SearchCubit>(courses_, branches_, *cache_); }

 private slots:
  // Runs before every test and every data row, so held gates, call counts and cache entries don't
  // carry over.
  void init() {
    courses_ = std::make_shared<test::FakeGetCourses>();
    branches_ = std::make_shared<test::FakeGetBranches>();
    cache_ = std::make_unique<ViewCache>();
  }

  void resultsFollowTheQueryRules_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("title part") << "struct" << QStringList{"ds"};
    // The outer spaces and the case are ignored, so "cs20" is found in CS201 and CS204.
    QTest::newRow("capitals and spaces around, matched in the code") << "  cs20 " << QStringList{"ds", "os"};
    // No title or code contains "basket"; only "Management Basket" does, and it brings in both of
    // its courses.
    QTest::newRow("only the category name matches: the whole category") << "basket" << QStringList{"fin", "mgmt"};
    // Found in Operating, Learning and Accounting, one course from each category.
    QTest::newRow("catalogue order across categories") << "ing" << QStringList{"os", "psy", "fin"};
    // The double space is not folded into one, so "Data Structures" is no match.
    QTest::newRow("inner spaces count") << "data  structures" << QStringList{};
    QTest::newRow("nothing") << "quantum" << QStringList{};
  }
  void resultsFollowTheQueryRules() {
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    // The results are worked out from the state alone, so no cubit or load is needed.
    SearchState state{.data = ViewData<CoursesByCategory>{catalogue()}, .query = query, .branches = {}};
    QCOMPARE(ids(state.results()), expected);
    // Without a loaded catalogue there are no results, whatever the query.
    state.data = ViewFailure{"x"};
    QVERIFY(state.results().isEmpty());
  }

  void aLoadAsksForEverythingAndEmitsProgrammesThenCatalogue() {
    const QList<Branch> programmes{{"cse", "CSE", {course("ds", "CS201", "Data Structures", "Program Core")}}};
    courses_->p.answer = Ok{catalogue()};
    branches_->p.answer = Ok{programmes};
    auto cubit = make();
    QVERIFY(cubit->state().data.isLoading());
    QList<SearchState> seen;
    // Copies the state at each signal; reading it after the load would show only the last one.
    connect(cubit.get(), &CubitBase::stateChanged, this, [&] { seen << cubit->state(); });
    test::settle(cubit->load());
    QCOMPARE(courses_->params, (QList<GetCoursesParams>{{.all = true}}));
    // One change for the programmes, then one for the catalogue, which is still loading in the
    // first.
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].branches, programmes);
    QVERIFY(seen[0].data.isLoading());
    QCOMPARE(seen[1].data, (ViewState<CoursesByCategory>(ViewData<CoursesByCategory>{catalogue(), false})));
    // The load stores the catalogue under the same key that a new cubit reads at its start.
    QCOMPARE(*cache_->find<CoursesByCategory>("explore"), catalogue());
  }

  void bothRequestsAreUnderWayBeforeEitherAnswers() {
    courses_->p.hold();
    branches_->p.hold();
    auto cubit = make();
    auto task = cubit->load();
    // Both gates are still shut here, so a load that awaited the first answer before sending the
    // second request would leave one count at 0.
    QCOMPARE(courses_->p.calls, 1);
    QCOMPARE(branches_->p.calls, 1);
    courses_->p.gate->open();
    branches_->p.gate->open();
    test::settle(std::move(task));
    QVERIFY(cubit->state().data.hasData());
  }

  void aCachedCatalogueShowsAtOnceAndSurvivesAFailedLoad() {
    cache_->put("explore", catalogue());
    auto cubit = make();
    QVERIFY(cubit->state().data.hasData());
    // The first keystrokes find courses before the load has answered.
    cubit->setQuery("CS2");
    QCOMPARE(ids(cubit->state().results()), (QStringList{"ds", "os"}));
    courses_->p.answer = Err{ServerFailure("Offline.")};
    branches_->p.answer = Err{ServerFailure("Offline.")};
    int changes = 0;
    // Connected after setQuery(), so that only changes made by the load are counted.
    connect(cubit.get(), &CubitBase::stateChanged, this, [&] { ++changes; });
    test::settle(cubit->load());
    QCOMPARE(changes, 0);
    QCOMPARE(*cubit->state().data.data(), catalogue());
    // The failed load leaves neither a message nor a refresh mark on the cached data.
    QVERIFY(!cubit->state().data.refreshing());
  }

  void aFailureWithNothingShownIsShownAndARetryKeepsItUntilTheAnswer() {
    courses_->p.answer = Err{ServerFailure("The server is down.")};
    auto cubit = make();
    test::settle(cubit->load());
    QCOMPARE(cubit->state().data.message(), QString("The server is down."));
    QVERIFY(cubit->state().branches.isEmpty());

    courses_->p.answer = Ok{catalogue()};
    // Holding the answer makes the time between the retry and its result visible: the old failure
    // stays, with no return to loading.
    courses_->p.hold();
    auto retry = cubit->load();
    QVERIFY(cubit->state().data.isFailure());
    courses_->p.gate->open();
    test::settle(std::move(retry));
    QVERIFY(cubit->state().data.hasData());
  }

  void aFailedProgrammeListKeepsTheProgrammesShown() {
    const QList<Branch> programmes{{"ece", "ECE", {}}};
    branches_->p.answer = Ok{programmes};
    auto cubit = make();
    test::settle(cubit->load());
    branches_->p.answer = Err{ServerFailure("No.")};
    // The second load fails for the programmes only after the first has filled them in, so an
    // emptied list would show up here.
    test::settle(cubit->load());
    QCOMPARE(cubit->state().branches, programmes);
  }

  void answersAfterCloseAreDropped() {
    courses_->p.hold();
    auto cubit = make();
    auto task = cubit->load();
    // Closed while the request is waiting, so the answer arrives at a cubit that must neither
    // change its state nor fill the cache.
    cubit->close();
    courses_->p.gate->open();
    test::settle(std::move(task));
    QVERIFY(cubit->state().data.isLoading());
    QVERIFY(!cache_->find<CoursesByCategory>("explore"));

    // Gone altogether mid-load: nothing is touched.
    courses_->p.hold();
    cubit = make();
    auto orphan = cubit->load();
    // Destroys the cubit while its load is suspended. The task lives on in the test, and opening
    // the gate resumes it without its owner.
    cubit.reset();
    courses_->p.gate->open();
    test::settle(std::move(orphan));
    QVERIFY(!cache_->find<CoursesByCategory>("explore"));
  }
};

QTEST_GUILESS_MAIN(TestSearchCubit)

}  // namespace tst_search_cubit

#include "tst_search_cubit.moc"

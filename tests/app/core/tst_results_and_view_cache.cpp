// Results and `guard`, view states, and the view cache.
#include "app/core/error/exceptions.h"
#include "app/core/network/api_exception.h"
#include "app/core/usecase/guard.h"
#include "app/core/usecase/use_case.h"
#include "app/core/utils/detached.h"
#include "app/core/view_state/result.h"
#include "app/core/view_state/view_cache.h"
#include "app/core/view_state/view_state.h"
#include "tests/fakes/settle.h"

#include <QCoro/QCoroTimer>

#include <QtTest>

#include <functional>
#include <stdexcept>

using namespace velmora;
using velmora::test::settle;

namespace tst_results_and_view_cache {

namespace {

using Lists = QMap<QString, QStringList>;

// The co_return makes this a coroutine, so what `raise` throws is kept in the task and comes out
// when the task is awaited, not when this function is called. The function is taken by value so
// that the coroutine holds its own copy.
QCoro::Task<int> throwing(std::function<void()> raise) {
  raise();
  co_return 1;
}

// A use case as features write them: one repository, one operation.
struct CountRepository {
  int n = 0;
  QCoro::Task<Result<int>> count() {
    // Counted before anything is awaited and copied into the lambda, so the first call answers 1
    // and the second 2, and the inner task does not refer to the repository.
    const int v = ++n;
    // The task is made before the wait: g++ 12 destroys a lambda's captures twice when the lambda
    // is a temporary inside a co_await.
    auto counted = guard([v]() -> QCoro::Task<int> { co_return v; });
    co_return co_await std::move(counted);
  }
};
class GetCount : public UseCase<int, NoParams> {
 public:
  explicit GetCount(CountRepository& repository) : repository_(repository) {}
  QCoro::Task<Result<int>> call(NoParams) override { return repository_.count(); }

 private:
  // Not owned: the repository has to outlive the use case.
  CountRepository& repository_;
};

}  // namespace

// The tests run tasks through settle(), which reports `done`, `error` and `value` separately, so a
// task that threw can be told from one that answered with a failure. The cache tests need no tasks
// and check each call's effect directly.
class TestResults : public QObject {
  Q_OBJECT

 private slots:
  void guardTurnsWhatIsThrownIntoItsText_data() {
    QTest::addColumn<std::function<void()>>("raise");
    QTest::addColumn<QString>("message");
    // Each lambda is wrapped by hand because a row's value must have exactly the column's type,
    // and a bare lambda has a type of its own.
    QTest::newRow("plain text") << std::function<void()>([] { throw QStringLiteral("Nope."); }) << "Nope.";
    QTest::newRow("network ApiException")
        << std::function<void()>([] { throw ApiException::network(); })
        << QString::fromUtf8("Can\u2019t reach Velmora right now. Check your connection and try again.");
    QTest::newRow("server ApiException") << std::function<void()>([] {
      throw ApiException(409, "taken", "That name is taken.");
    }) << "That name is taken.";
    // Exception and FormatException put their type name before the text; thrown strings,
    // ApiException and standard exceptions give the message alone.
    QTest::newRow("plain exception") << std::function<void()>([] { throw Exception("bad"); }) << "Exception: bad";
    QTest::newRow("format") << std::function<void()>([] { throw FormatException("x"); }) << "FormatException: x";
    QTest::newRow("standard exception") << std::function<void()>([] { throw std::runtime_error("boom"); }) << "boom";
  }
  void guardTurnsWhatIsThrownIntoItsText() {
    QFETCH(std::function<void()>, raise);
    QFETCH(QString, message);
    const auto s = settle(guard(throwing(raise)));
    // The guarded task itself ends without an error; the failure is found only in its value.
    QVERIFY(s.done && !s.error);
    QVERIFY(s.value->isErr());
    QCOMPARE(s.value->failure(), ServerFailure(message));
  }

  // guard takes a function that returns a task as well as a finished task object, and a task
  // without a value gives a Result<void>.
  void guardPassesValuesOn() {
    const auto value = settle(guard([]() -> QCoro::Task<QString> { co_return QStringLiteral("v"); }));
    QCOMPARE(*value.value, Result<QString>(Ok<QString>{"v"}));
    const auto none = settle(guard([]() -> QCoro::Task<void> { co_return; }));
    QVERIFY(none.value->isOk());
    // A function that throws before it returns a task still gives a failure.
    const auto early = settle(guard([]() -> QCoro::Task<int> { throw std::runtime_error("early"); }));
    // The lambda has no co_return, so it is an ordinary function and throws during the call
    // itself. guard has to make that call where it can still catch.
    QCOMPARE(early.value->failure().message(), QString("early"));
  }

  void whenAppliesTheMatchingFunction() {
    const Result<int> ok = Ok{4};
    const Result<int> err = Err{ServerFailure("no")};
    auto describe = [](const Result<int>& r) {
      // The function for failures comes first, the one for values second; for Result<void> the
      // second takes no argument.
      return r.when([](const Failure& f) { return "failed: " + f.message(); },
                    [](int v) { return "got " + QString::number(v); });
    };
    QCOMPARE(describe(ok), QString("got 4"));
    QCOMPARE(describe(err), QString("failed: no"));
    const Result<void> done = Ok<void>{};
    QCOMPARE(done.when([](const Failure&) { return 0; }, [] { return 1; }), 1);
  }

  void useCasesForwardToTheirRepository() {
    CountRepository repo;
    GetCount getCount(repo);
    QCOMPARE(settle(getCount.call(NoParams{})).value->value(), 1);
    QCOMPARE(settle(getCount.call(NoParams{})).value->value(), 2);
  }

  void viewStatesCompareByValue() {
    using S = ViewState<QStringList>;
    // A default-constructed state is the loading one.
    QCOMPARE(S(ViewLoading{}), S());
    QCOMPARE(S(ViewEmpty{}), S(ViewEmpty{}));
    QVERIFY(S(ViewLoading{}) != S(ViewEmpty{}));
    QCOMPARE(S(ViewData<QStringList>{{"a"}}), S(ViewData<QStringList>{{"a"}, false}));
    // The refreshing flag takes part in equality, so the same data with a refresh under way counts
    // as a different state. Left out, the flag is false.
    QVERIFY(S(ViewData<QStringList>{{"a"}, true}) != S(ViewData<QStringList>{{"a"}, false}));
    QVERIFY(S(ViewData<QStringList>{{"a"}}) != S(ViewData<QStringList>{{"b"}}));
    QCOMPARE(S(ViewFailure{"x"}), S(ViewFailure{"x"}));
    QVERIFY(S(ViewFailure{"x"}) != S(ViewFailure{"y"}));
    const S data = ViewData<QStringList>{{"a"}, true};
    QCOMPARE(data.kind(), S::Kind::Data);
    QVERIFY(data.refreshing());
    QCOMPARE(*data.data(), QStringList{"a"});
    QCOMPARE(S(ViewFailure{"x"}).message(), QString("x"));
  }

  void initialShowsStoredDataOfTheRightType() {
    ViewCache cache;
    QVERIFY(cache.initial<Lists>("home").isLoading());
    const Lists lists{{"Program Core", {"c1", "c2"}}};
    cache.put("home", lists);
    // The cache holds the bare value; initial() wraps it as data that is not refreshing.
    QCOMPARE(cache.initial<Lists>("home"), ViewState<Lists>(ViewData<Lists>{lists, false}));
    // Another type under the key counts as missing.
    QVERIFY(cache.initial<QStringList>("home").isLoading());
    cache.clear();
    QVERIFY(cache.initial<Lists>("home").isLoading());
  }

  void removeCallsACopyOfTheKeysListeners() {
    ViewCache cache;
    QStringList calls;
    // Declared before the first listener because that listener captures it by reference; it is
    // assigned only once "b" is registered, before any call can reach it.
    std::function<void()> unregisterB;
    auto unregisterA = cache.listen("home", [&] {
      calls << "a";
      unregisterB();  // still called this round
    });
    unregisterB = cache.listen("home", [&] { calls << "b"; });
    // The returned function is dropped on purpose of the scenario: the registration lasts without
    // it, as the last check shows, and removing "home" does not call it.
    cache.listen("explore", [&] { calls << "explore"; });

    cache.remove("home");  // no entry: listeners still run
    QCOMPARE(calls, QStringList({"a", "b"}));
    cache.remove("home");
    // "b" was unregistered during the first round, so only "a" is added in the second.
    QCOMPARE(calls, QStringList({"a", "b", "a"}));
    unregisterA();
    unregisterA();  // a second call does nothing
    cache.remove("home");
    QCOMPARE(calls.size(), 3);

    cache.put("explore", 1);
    cache.remove("explore");
    QVERIFY(!cache.find<int>("explore"));
    QCOMPARE(calls.last(), QString("explore"));
  }

  void clearCallsOnlyTheClearedHook() {
    // Held by pointer so that the cache can be destroyed before `unregister` is called.
    auto cache = std::make_unique<ViewCache>();
    int listened = 0;
    int cleared = 0;
    auto unregister = cache->listen("home", [&] { ++listened; });
    cache->onCleared = [&] { ++cleared; };
    cache->put("home", 1);
    cache->put("support", QStringList{"t"});
    cache->clear();
    // clear() drops the entries without telling the listeners of their keys; only onCleared hears
    // of it, once for both entries.
    QCOMPARE(listened, 0);
    QCOMPARE(cleared, 1);
    QVERIFY(!cache->find<int>("home"));
    QVERIFY(!cache->find<QStringList>("support"));
    cache.reset();
    unregister();  // after the cache is gone: harmless
  }

  void detachedWorkKeepsItsFailureToItself() {
    // The lambda's captures must outlive its first suspension.
    QStringList steps;
    // The coroutine reaches `steps` and `label` through the lambda object, which is a temporary
    // here, so detached() has to keep that object alive until the work ends.
    detached([&steps, label = QStringLiteral("captured")]() -> QCoro::Task<void> {
      steps << label;
      co_await QCoro::sleepFor(std::chrono::milliseconds(10));
      steps << label;
      throw std::runtime_error("nobody listens");
    });
    // Throws during the call and throws an int, so catching only failed tasks or only standard
    // exceptions would not be enough.
    detached([] { throw 1; });
    // The work runs at once up to its first wait, so one entry is already there; the second
    // appears after the 10 ms sleep.
    QCOMPARE(steps, QStringList{"captured"});
    QTRY_COMPARE(steps, QStringList({"captured", "captured"}));
  }
};

// No window is needed, but the core application's event loop is, for the sleep above.
QTEST_GUILESS_MAIN(TestResults)

}  // namespace tst_results_and_view_cache

#include "tst_results_and_view_cache.moc"

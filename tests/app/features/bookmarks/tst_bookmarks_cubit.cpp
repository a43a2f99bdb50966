// The shared bookmarks over a fake store: changes show at once and are sent once, a refused
// change takes back only itself (also when other changes of the same place are in flight), loads
// keep what is shown when they fail, and a reset forgets everything, answers still on their way
// included. Also the registry's one instance and the cleared-cache hook.
#include "app/app_modules.h"
#include "app/core/di/app_context.h"
#include "app/core/di/injection.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/bookmarks/presentation/bookmarks_cubit.h"
#include "platform/config/app_config.h"
#include "tests/fakes/fake_bookmarks_repository.h"
#include "tests/fakes/fake_http_server.h"
#include "tests/fakes/settle.h"
#include "tests/fakes/test_support.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using test::FakeBookmarksRepository;

namespace tst_bookmarks_cubit {

namespace {

Bookmark page(const QString& marker, const QString& note = "n1") {
  return {.kind = BookmarkKind::notes,
          .courseId = "c1",
          .unitId = "u1",
          .resourceId = note,
          .marker = marker,
          .title = "Page " + marker,
          .subtitle = "Notes • CS201 • Unit 1"};
}
Bookmark video(const QString& id, const QString& second) {
  return {.kind = BookmarkKind::video,
          .courseId = "c1",
          .unitId = "u2",
          .resourceId = id,
          .marker = second,
          .title = "Stacks",
          .subtitle = "0:05 • CS201 • Unit 2"};
}
Bookmark question(const QString& id) {
  return {.kind = BookmarkKind::importantQuestion,
          .courseId = "c1",
          .unitId = "u1",
          .resourceId = id,
          .title = "Define stacks.",
          .subtitle = "Important question • CS201 • Unit 1"};
}

}  // namespace

class TestBookmarksCubit : public QObject {
  Q_OBJECT

  std::shared_ptr<FakeBookmarksRepository> repo_;
  std::unique_ptr<BookmarksCubit> cubit_;

  // Loads `items` as the server's list.
  void start(const QList<Bookmark>& items) {
    repo_->list = items;
    QCoro::waitFor(cubit_->load());
    QCOMPARE(cubit_->state(), (BookmarksState{items, true, false}));
    repo_->forget();
  }
  const QList<Bookmark>& items() const { return cubit_->state().items; }

 private slots:
  void initTestCase() { test::isolateUserFolders(); }
  void init() {
    repo_ = std::make_shared<FakeBookmarksRepository>();
    cubit_ = std::make_unique<BookmarksCubit>(repo_);
  }

  void changesShowAtOnceAndAreSentOnce() {
    QCOMPARE(cubit_->state(), BookmarksState{});
    start({question("q1")});
    QSignalSpy changes(cubit_.get(), &CubitBase::stateChanged);

    // Toggling a page twice: added first and saved, then taken out and deleted.
    cubit_->toggle(page("3"));
    QCOMPARE(items(), (QList<Bookmark>{page("3"), question("q1")}));
    QVERIFY(cubit_->state().has(BookmarkKind::notes, "n1", "3"));
    cubit_->toggle(page("3"));
    QCOMPARE(items(), QList<Bookmark>{question("q1")});
    QCOMPARE(repo_->calls, (QStringList{"save notes|n1|3", "remove notes|n1|3"}));
    QCOMPARE(changes.size(), 2);

    // A place already saved is not added again, even with other titles.
    Bookmark again = question("q1");
    again.title = "Another title";
    cubit_->add(again);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(repo_->calls.size(), 2);

    // Two moments of one video are two bookmarks; removing one leaves the other.
    cubit_->add(video("v1", "5"));
    cubit_->add(video("v1", "75"));
    QCOMPARE(cubit_->state().markers(BookmarkKind::video, "v1"), (QStringList{"75", "5"}));
    cubit_->remove(video("v1", "5"));
    QCOMPARE(items(), (QList<Bookmark>{video("v1", "75"), question("q1")}));
  }

  void removingWhatIsNotHeldStillCounts() {
    QCoro::waitFor(cubit_->remove(page("9")));
    QCOMPARE(cubit_->state(), (BookmarksState{{}, true, false}));
    QCOMPARE(repo_->calls, QStringList{"remove notes|n1|9"});
  }

  void aRefusedChangeIsTakenBack() {
    start({question("q1"), page("1"), question("q2")});
    repo_->held = true;
    cubit_->add(page("12"));
    QCOMPARE(items().first(), page("12"));
    cubit_->remove(page("1"));
    QCOMPARE(items(), (QList<Bookmark>{page("12"), question("q1"), question("q2")}));
    repo_->answer(0, true);
    QCOMPARE(items(), (QList<Bookmark>{question("q1"), question("q2")}));
    repo_->answer(1, true);
    // Back where it was.
    QCOMPARE(items(), (QList<Bookmark>{question("q1"), page("1"), question("q2")}));
    QVERIFY(cubit_->state().loaded);
  }

  // A refusal does not undo other changes: neither one made after it that the server took, nor
  // one of the same place that came later (which decides the place from then on).
  void aRefusalTakesBackOnlyItself_data() {
    QTest::addColumn<QList<Bookmark>>("before");
    QTest::addColumn<QStringList>("steps");   // "+key" add, "-key" remove
    QTest::addColumn<QList<int>>("refused");  // indexes of the calls refused, answered in this order
    QTest::addColumn<QList<Bookmark>>("after");
    const QList<Bookmark> one{question("q1")};
    QTest::newRow("refused add, a later add taken")
        << one << QStringList{"+p1", "+p2"} << QList<int>{0} << QList<Bookmark>{page("2"), question("q1")};
    QTest::newRow("refused remove, a later add taken")
        << one << QStringList{"-q1", "+p2"} << QList<int>{0} << QList<Bookmark>{page("2"), question("q1")};
    QTest::newRow("add then remove, the add refused") << one << QStringList{"+p1", "-p1"} << QList<int>{0} << one;
    QTest::newRow("add then remove, both refused") << one << QStringList{"+p1", "-p1"} << QList<int>{0, 1} << one;
    QTest::newRow("add then remove, remove refused first")
        << one << QStringList{"+p1", "-p1"} << QList<int>{1, 0} << one;
    QTest::newRow("add then remove, the remove refused")
        << one << QStringList{"+p1", "-p1"} << QList<int>{1} << QList<Bookmark>{page("1"), question("q1")};
    QTest::newRow("remove then add, the remove refused") << one << QStringList{"-q1", "+q1"} << QList<int>{0} << one;
    QTest::newRow("remove then add, the add refused")
        << one << QStringList{"-q1", "+q1"} << QList<int>{1} << QList<Bookmark>{};
    QTest::newRow("remove then add, both refused") << one << QStringList{"-q1", "+q1"} << QList<int>{1, 0} << one;
  }
  void aRefusalTakesBackOnlyItself() {
    QFETCH(QList<Bookmark>, before);
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, refused);
    QFETCH(QList<Bookmark>, after);
    start(before);
    repo_->held = true;
    for (const QString& step : steps) {
      const QString key = step.mid(1);
      const Bookmark b = key.startsWith('p') ? page(key.mid(1)) : question(key);
      if (step.startsWith('+'))
        cubit_->add(b);
      else
        cubit_->remove(b);
    }
    QCOMPARE(repo_->calls.size(), steps.size());
    for (int call : refused) repo_->answer(call, true);
    repo_->answerAll(false);
    QCOMPARE(items(), after);
  }

  void loadsKeepWhatIsShownWhenTheyFail() {
    // Nothing changes while a load runs; a first failure shows nothing loaded.
    repo_->held = true;
    QSignalSpy changes(cubit_.get(), &CubitBase::stateChanged);
    cubit_->load();
    QCOMPARE(changes.size(), 0);
    repo_->answer(0, true);
    QCOMPARE(cubit_->state(), (BookmarksState{{}, false, true}));

    repo_->held = false;
    repo_->list = {page("1")};
    QCoro::waitFor(cubit_->load());
    QCOMPARE(cubit_->state(), (BookmarksState{{page("1")}, true, false}));
    repo_->refuseAll = true;
    QCoro::waitFor(cubit_->load());
    QCOMPARE(cubit_->state(), (BookmarksState{{page("1")}, true, true}));
    // A change clears the failure.
    cubit_->add(page("2"));
    QCOMPARE(cubit_->state().failed, false);
  }

  // After a reset (a sign-out) nothing of the previous student comes back: neither a removal the
  // server refuses afterwards nor a load answered afterwards.
  void resetForgetsEverything() {
    start({page("1"), question("q1")});
    repo_->held = true;
    cubit_->remove(page("1"));
    cubit_->load();
    cubit_->reset();
    QCOMPARE(cubit_->state(), BookmarksState{});
    QVERIFY(!cubit_->state().has(BookmarkKind::importantQuestion, "q1", ""));
    repo_->answer(0, true);
    repo_->answer(1, false);
    QCOMPARE(cubit_->state(), BookmarksState{});
  }

  // The registry's one list is what a sign-out (clearing the view cache) empties; the server's
  // late refusal of a change made before does not bring it back.
  void theAppSharesOneListAndSignOutEmptiesIt() {
    test::FakeHttpServer server;
    server.on("PUT", "/bookmarks", test::FakeHttpServer::Response::error(500, "internal", "Refused."));
    platform::AppConfig config = platform::AppConfig::defaults();
    config.apiOrigin = server.origin();
    AppContext app(AppHost{.config = &config});
    QCoro::waitFor(configureDependencies(app, appModules()));
    const auto shared = app.sl.get<BookmarksCubit>();
    QCOMPARE(app.sl.get<BookmarksCubit>(), shared);

    auto saving = shared->add(page("1"));
    QCOMPARE(shared->state().items, QList<Bookmark>{page("1")});
    app.cache().clear();
    QCOMPARE(shared->state(), BookmarksState{});
    QVERIFY(test::settle(std::move(saving)).done);
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(shared->state(), BookmarksState{});
  }
};

QTEST_GUILESS_MAIN(TestBookmarksCubit)

}  // namespace tst_bookmarks_cubit

#include "tst_bookmarks_cubit.moc"

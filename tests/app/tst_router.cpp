// The route table, the redirect, and go / push / pop.
#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/app_routes.h"
#include "app/core/router/not_found_page.h"
#include "app/core/router/screen_url.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTask>
#include <QtTest>

using namespace velmora;

namespace tst_router {

namespace {
// The not-found page's text, else the page's object name.
QString pageText(const AppRouter& r, int i) {
  // The cast gives null for a page of another type, and then the object name stands in, so a test
  // can tell its own page from the not-found one. Row i must hold a page, as the fallback
  // dereferences it.
  auto* p = qobject_cast<NotFoundPage*>(r.pageAt(i));
  return p ? p->text() : r.pageAt(i)->objectName();
}
}  // namespace

// Each test builds its own AppContext and calls configureRoutes before touching the router, so no
// stack or page carries over from one test to the next. Where no modules are passed, locations
// still match but nothing supplies their pages.
class TestRouter : public QObject {
  Q_OBJECT

 private slots:
  // Parameters are flattened into one text, "name=value" joined by ";", so that a row can state
  // any number of them. The kind travels as an int, which a test column takes without a registered
  // enum type.
  void matches_data() {
    QTest::addColumn<QString>("location");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QString>("params");
    QTest::newRow("root") << "/"
                          << "/splash" << int(RouteKind::Plain) << false << "";
    // Only the path is matched, so a query on the root must not stop it from reaching "/splash".
    QTest::newRow("root with query") << "/?x=1"
                                     << "/splash" << int(RouteKind::Plain) << false << "";
    QTest::newRow("empty") << ""
                           << "/splash" << int(RouteKind::Plain) << false << "";
    QTest::newRow("home") << "/home"
                          << "/home" << int(RouteKind::Shell) << false << "";
    QTest::newRow("for-you focus") << "/for-you?focus=relax"
                                   << "/for-you" << int(RouteKind::Shell) << false << "";
    // The path has to be split before its segments are decoded: "c%2F1" is one segment and yields
    // "c/1". Decoding first would give "/subject/c/1", one segment too many for this pattern.
    QTest::newRow("course") << "/subject/c%2F1"
                            << "/subject/:courseId" << int(RouteKind::Page) << false << "courseId=c/1";
    QTest::newRow("roadmap") << "/subject/roadmap/c1/u2"
                             << "/subject/roadmap/:courseId/:unitId" << int(RouteKind::Page) << false
                             << "courseId=c1;unitId=u2";
    QTest::newRow("plan framed") << "/plan"
                                 << "/plan" << int(RouteKind::Page) << true << "";
    QTest::newRow("payment chat framed") << "/support/payment-chat"
                                         << "/support/payment-chat" << int(RouteKind::Page) << true << "";
    QTest::newRow("mudras not framed") << "/profile/mudras"
                                       << "/profile/mudras" << int(RouteKind::Page) << false << "";
    QTest::newRow("relax") << "/relax/box_breathing"
                           << "/relax/:slug" << int(RouteKind::Page) << false << "slug=box_breathing";
    QTest::newRow("trailing slash") << "/cart/"
                                    << "/cart" << int(RouteKind::Shell) << false << "";
  }

  void matches() {
    QFETCH(QString, location);
    QFETCH(QString, pattern);
    QFETCH(int, kind);
    QFETCH(bool, framed);
    QFETCH(QString, params);
    AppContext app;
    configureRoutes(app, {});
    AppRouter& router = app.router();
    const RouteMatch m = router.match(location);
    QVERIFY(m.found);
    QCOMPARE(m.pattern, pattern);
    QCOMPARE(int(m.kind), kind);
    QCOMPARE(m.framed, framed);
    QStringList got;
    // The joined text fixes the order as well as the values, so courseId has to come out before
    // unitId for the roadmap row.
    for (auto it = m.params.begin(); it != m.params.end(); ++it) got << it.key() + "=" + it.value();
    QCOMPARE(got.join(';'), params);
  }

  void unknownLocationsAreNotFound_data() {
    QTest::addColumn<QString>("location");
    QTest::newRow("unknown") << "/nope";
    // A trailing slash is tolerated elsewhere ("/cart/" matches "/cart"), but here nothing is left
    // to fill :courseId, so there is no match.
    QTest::newRow("missing parameter") << "/subject/";
    QTest::newRow("empty segment") << "/subject/roadmap//u1";
    QTest::newRow("too deep") << "/home/x";
    // A location needs its leading slash; the empty text is the exception and counts as the root.
    QTest::newRow("relative") << "home";
  }

  void unknownLocationsAreNotFound() {
    QFETCH(QString, location);
    AppContext app;
    configureRoutes(app, {});
    AppRouter& router = app.router();
    QVERIFY(!router.match(location).found);
    // Going to an unmatched location does not throw and does not leave the stack empty: row 0 gets
    // the not-found page.
    router.go(location);
    QCOMPARE(pageText(router, 0), QString("Page not found"));
  }

  void resourcesQueryIsFormDecoded() {
    AppContext app;
    configureRoutes(app, {});
    AppRouter& router = app.router();
    // Query values follow form rules, where "+" is a space and %3A a colon: "my+notes" reads as
    // "my notes" and "n%3A7%3A12" as "n:7:12".
    RouteMatch m = router.match("/subject/resources/c1/u2?tab=my+notes&open=n%3A7%3A12");
    QCOMPARE(m.param("courseId"), QString("c1"));
    QCOMPARE(m.param("unitId"), QString("u2"));
    QCOMPARE(m.query("tab"), std::optional<QString>("my notes"));
    QCOMPARE(m.query("open"), std::optional<QString>("n:7:12"));
    m = router.match("/subject/resources/c1/u2");
    // An absent key gives no value at all, which callers can tell apart from a key with an empty
    // value.
    QVERIFY(!m.query("tab").has_value());
    QVERIFY(!m.query("open").has_value());
  }

  void redirectOnlyTouchesTheRoot() {
    QCOMPARE(AppRouter::redirect("/"), QString("/splash"));
    QCOMPARE(AppRouter::redirect(""), QString("/splash"));
    // An empty result means that no redirect applies, so the caller keeps the location it asked
    // for.
    QCOMPARE(AppRouter::redirect("/home"), QString());
  }

  void aModuleGivesItsRouteAPageInPlace() {
    AppContext app;
    // The array is static, so it outlives the app context declared above it. The null second
    // member shows that a module may leave that entry out.
    static const AppModule modules[] = {{"test", nullptr, [](AppContext& a) {
                                           // setPage only fills in a route that is already in the
                                           // table and throws for an unknown pattern, as the last
                                           // check shows. The table therefore has to be in place
                                           // before configureRoutes runs the modules.
                                           a.router().setPage("/plan", QUrl("qrc:/plan.qml"), [](const RouteMatch&) {
                                             auto* plan = new QObject;
                                             plan->setObjectName("the plan");
                                             return plan;
                                           });
                                         }}};
    configureRoutes(app, modules);
    const std::vector<RouteDef> routes = app.router().routes();
    // These two checks pin the table's size and the place of "/home"; adding, removing or
    // reordering routes means updating them.
    QCOMPARE(int(routes.size()), 33);
    QCOMPARE(routes[4].pattern, QString("/home"));  // the tab area is the fifth entry
    app.router().go("/plan");
    QCOMPARE(pageText(app.router(), 0), QString("the plan"));
    QCOMPARE(app.router().data(app.router().index(0), AppRouter::ScreenRole).toUrl(), QUrl("qrc:/plan.qml"));
    QVERIFY(app.router().matchAt(0).framed);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, app.router().setPage("/nowhere", {}, {}));
  }

  // The table holds the routes' shape only: a route no module gave a page keeps its kind and
  // frame but shows the not-found page.
  void aRouteNoModuleServedIsNotFound() {
    AppContext app;
    configureRoutes(app, {});
    AppRouter& router = app.router();
    router.go("/plan");
    QVERIFY(router.matchAt(0).found);
    QVERIFY(router.matchAt(0).framed);
    QCOMPARE(pageText(router, 0), QString("Page not found"));
    QCOMPARE(router.data(router.index(0), AppRouter::ScreenRole).toUrl(), qmlScreen("Velmora", "NotFoundScreen"));
  }

  void goReplacesPushStacksPopReturns() {
    AppContext app;
    configureRoutes(app, {});
    AppRouter& router = app.router();
    // The tester watches the model's signals during every later change, so a row inserted or
    // removed without the matching notifications fails the test even if the final depth is right.
    QAbstractItemModelTester tester(&router, QAbstractItemModelTester::FailureReportingMode::QtTest);
    router.go("/");
    QCOMPARE(router.location(), QString("/splash"));
    router.go("/home");
    QCOMPARE(router.depth(), 1);
    QVariant popped;
    bool done = false;
    // The coroutine reaches popped, done and router through the closure's captures, so the named
    // lambda has to live until the task ends. Calling a temporary lambda would leave those
    // captures dangling after the first suspension.
    auto waiter = [&]() -> QCoro::Task<void> {
      popped = co_await router.push("/subject/c1");
      done = true;
    };
    // A QCoro task starts running when it is called, so the push has already happened by the next
    // line and only the wait for its result is open.
    auto task = waiter();
    QCOMPARE(router.depth(), 2);
    QCOMPARE(router.path(), QString("/subject/c1"));
    QVERIFY(!done);
    // The value given to pop becomes the result of the push that opened the page: 42 travels from
    // here into popped.
    router.pop(QVariant(42));
    QTRY_VERIFY(done);
    QCOMPARE(popped.toInt(), 42);
    QCOMPARE(router.location(), QString("/home"));
    router.pop();  // the last page stays
    QCOMPARE(router.depth(), 1);
  }

  void goCompletesPendingPushesWithNothing() {
    AppContext app;
    configureRoutes(app, {});
    AppRouter& router = app.router();
    QAbstractItemModelTester tester(&router, QAbstractItemModelTester::FailureReportingMode::QtTest);
    router.go("/home");
    bool done = false;
    // Starting from a valid value proves that the invalid one checked below came from the router
    // and is not just the variable's default.
    QVariant popped = 1;
    auto waiter = [&]() -> QCoro::Task<void> {
      popped = co_await router.push("/plan");
      done = true;
    };
    auto task = waiter();
    // go replaces the whole stack, including the page whose push is still awaited. That push must
    // complete with an invalid value, or its waiter would hang forever.
    router.go("/cart");
    QTRY_VERIFY(done);
    QVERIFY(!popped.isValid());
    QCOMPARE(router.depth(), 1);
  }

  void samePageKeepsItsStateAnotherQueryBuildsAFreshOne() {
    AppContext app;
    configureRoutes(app, {});
    AppRouter& router = app.router();
    router.go("/home");
    QObject* home = router.pageAt(0);
    router.go("/home");
    QCOMPARE(router.pageAt(0), home);
    router.go("/for-you");
    // QPointer turns null once the old page is deleted, so a fresh page that happens to reuse the
    // same address still compares as different.
    QPointer<QObject> forYou = router.pageAt(0);
    router.go("/for-you?focus=relax");
    QVERIFY(router.pageAt(0) != forYou.data());
  }

  void modelRowsFollowTheStack() {
    AppContext app;
    configureRoutes(app, {});
    AppRouter& router = app.router();
    QAbstractItemModelTester tester(&router, QAbstractItemModelTester::FailureReportingMode::QtTest);
    router.go("/home");
    router.pushLocation("/subject/c1");
    QCOMPARE(router.rowCount(), 2);
    // Rows run from the bottom of the stack to the top: row 0 is "/home" and row 1 the page pushed
    // over it.
    const QModelIndex top = router.index(1);
    QCOMPARE(router.data(top, AppRouter::PathRole).toString(), QString("/subject/c1"));
    QCOMPARE(router.data(router.index(0), AppRouter::ShellRole).toBool(), true);
    QCOMPARE(router.data(top, AppRouter::ShellRole).toBool(), false);
    QVERIFY(router.data(top, AppRouter::PageRole).value<QObject*>());
  }
};

QTEST_GUILESS_MAIN(TestRouter)

}  // namespace tst_router

#include "tst_router.moc"

// The page of "/relax/:slug": a fresh exercise state per page, "Coming soon" for slugs without an
// exercise, the back action, timers stopped with the page; and the route as the app wires it.
#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/app_routes.h"
#include "app/features/relax/presentation/box_state.h"
#include "app/features/relax/presentation/relax_page.h"
#include "app/features/relax/relax_module.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_page_context.h"

#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace tst_relax_page {

class TestRelaxPage : public QObject {
  Q_OBJECT

 private slots:
  void eachPageStartsAFreshExercise() {
    test::FakePageContext pages;
    auto clock = std::make_shared<test::FakeClock>();
    RelaxDeps deps{.clock = clock};
    auto first = std::make_unique<RelaxPage>(pages, "box_breathing", deps);
    QVERIFY(first->known());
    QCOMPARE(first->screen(), QUrl("qrc:/qt/qml/Velmora/Relax/BoxBreathingGame.qml"));
    auto* box = qobject_cast<BoxState*>(first->game());
    QVERIFY(box);
    clock->advance(3s);
    QCOMPARE(box->elapsed(), 3);
    // Leaving stops the exercise; opening it again starts over.
    first.reset();
    QCOMPARE(clock->sleepers(), 1);  // the old wait ends without a tick
    RelaxPage again(pages, "box_breathing", deps);
    QCOMPARE(qobject_cast<BoxState*>(again.game())->elapsed(), 0);
    clock->advance(1s);
    QCOMPARE(qobject_cast<BoxState*>(again.game())->elapsed(), 1);
    QCOMPARE(clock->sleepers(), 1);
  }

  void unknownSlugIsComingSoon() {
    test::FakePageContext pages;
    RelaxPage page(pages, "Grounding");
    QVERIFY(!page.known());
    QVERIFY(page.game() == nullptr);
    QVERIFY(page.screen().isEmpty());
  }

  void backClosesTheExercise() {
    test::FakePageContext pages;
    RelaxPage page(pages, "grounding");
    page.onBack();
    QCOMPARE(pages.popped.size(), 1);
  }

  void theRouteShowsTheExerciseUnframed() {
    AppContext app;
    static const AppModule modules[] = {relaxModule()};
    configureRoutes(app, modules);
    AppRouter& router = app.router();
    router.go("/for-you");
    router.pushLocation("/relax/worry_dump");
    QCOMPARE(router.depth(), 2);
    QVERIFY(!router.matchAt(1).framed);
    QCOMPARE(router.data(router.index(1), AppRouter::ScreenRole).toUrl(),
             QUrl("qrc:/qt/qml/Velmora/Relax/RelaxScreen.qml"));
    auto* page = qobject_cast<RelaxPage*>(router.pageAt(1));
    QVERIFY(page);
    QCOMPARE(page->slug(), QString("worry_dump"));
    QVERIFY(page->known());
    router.pushLocation("/relax/yoga_flow");
    QVERIFY(!qobject_cast<RelaxPage*>(router.pageAt(2))->known());
  }
};

QTEST_GUILESS_MAIN(TestRelaxPage)

}  // namespace tst_relax_page

#include "tst_relax_page.moc"

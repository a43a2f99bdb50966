// The promotions' views on a fake clock: the wide banner moves on every 7 s and wraps; the hero
// pager turns a page every 5 s, back to the hero after the last slide, never while dragged, and
// starts its 5 s afresh once a drag has come to rest; both hold still while the pointer is over
// them or their button has the focus. Any QML warning fails the test.
#include "app/core/di/app_context.h"
#include "app/features/packages/presentation/promotions.h"
#include "app/features/packages/presentation/promotions_timer.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;
using test::findItem;

namespace tst_promotions_view {

namespace {

Promotion promotion(qint64 id, QString title, QColor background) {
  Promotion p;
  p.id = id;
  p.title = std::move(title);
  p.background = background;
  return p;
}

}  // namespace

class TestPromotionsView : public QObject {
  Q_OBJECT

  std::unique_ptr<test::WarningGuard> warnings_;
  std::unique_ptr<AppContext> app_;
  // A host of its own for each test: the app context is attached to its engine.
  std::unique_ptr<test::ScreenHost> host_;
  std::shared_ptr<test::FakeClock> clock_;
  QList<Promotion> answer_;

  // The pointer leaves the window.
  void leave() {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(host_->window(), &event);
  }
  // The pointer stays away: over a pager it would hold it.
  void show(const char* screen, int width, int height) {
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    host_->show("Velmora.Packages", screen, QSize(width, height), QVariantMap());
    leave();
  }
  PromotionsTimer* timer(const char* name) { return host_->root()->findChild<PromotionsTimer*>(name); }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  void init() {
    warnings_.reset();  // one guard at a time
    warnings_ = std::make_unique<test::WarningGuard>();
    clock_ = std::make_shared<test::FakeClock>();
    answer_ = {promotion(1, "First", Qt::darkBlue), promotion(2, "Second", Qt::darkRed),
               promotion(3, "Third", Qt::darkGreen)};
    app_ = std::make_unique<AppContext>();
    app_->sl.registerLazySingleton<PromotionsFeed>([this] {
      return std::make_shared<PromotionsFeed>(
          [this](QString) -> QCoro::Task<QList<Promotion>> { co_return QList<Promotion>(answer_); }, clock_);
    });
    host_ = std::make_unique<test::ScreenHost>();
    app_->attach(&host_->engine());
  }
  void cleanup() {
    host_.reset();
    app_.reset();
    VELMORA_VERIFY_NO_QML_WARNINGS(*warnings_);
  }

  void theBannerMovesOnEverySevenSeconds() {
    show("PromotionsBar", 1200, 72);
    QTRY_COMPARE(host_->root()->property("count").toInt(), 3);
    PromotionsTimer* rotation = timer("promotionsBarTimer");
    QVERIFY(rotation && rotation->ticking());
    QCOMPARE(host_->find("promotionsBarTitle")->property("text").toString(), "First");
    clock_->advance(6999ms);
    QCOMPARE(host_->root()->property("index").toInt(), 0);
    clock_->advance(1ms);
    QCOMPARE(host_->root()->property("index").toInt(), 1);
    QCOMPARE(host_->find("promotionsBarTitle")->property("text").toString(), "Second");
    clock_->advance(7s);
    QCOMPARE(host_->root()->property("index").toInt(), 2);
    clock_->advance(7s);
    QCOMPARE(host_->root()->property("index").toInt(), 0);  // after the last, the first again
    // A clock that jumps moves the banner on once, not once per missed period.
    clock_->advance(30s);
    QCOMPARE(host_->root()->property("index").toInt(), 1);
    clock_->advance(7s);
    QCOMPARE(host_->root()->property("index").toInt(), 2);

    // Hidden, it stands still; shown again, it waits a whole period.
    host_->root()->setVisible(false);
    QVERIFY(!rotation->ticking());
    clock_->advance(20s);
    QCOMPARE(host_->root()->property("index").toInt(), 2);
    host_->root()->setVisible(true);
    clock_->advance(6s);
    QCOMPARE(host_->root()->property("index").toInt(), 2);
    clock_->advance(1s);
    QCOMPARE(host_->root()->property("index").toInt(), 0);
  }

  // A student reading the banner or about to press its button keeps it: the pointer over it or the
  // focus on its button holds it still, and it moves on again a whole period after they leave.
  void theBannerHoldsWhileHoveredOrFocused_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("by");
    QTest::newRow("banner, focus") << "PromotionsBar"
                                   << "focus";
    QTest::newRow("banner, pointer") << "PromotionsBar"
                                     << "pointer";
    QTest::newRow("hero pager, pointer") << "HeroPager"
                                         << "pointer";
  }
  void theBannerHoldsWhileHoveredOrFocused() {
    QFETCH(QString, view);
    QFETCH(QString, by);
    const bool bar = view == "PromotionsBar";
    for (Promotion& p : answer_) p.ctaLabel = "Open " + p.title;
    show(qPrintable(view), bar ? 1200 : 400, bar ? 72 : 300);
    QTRY_COMPARE(host_->root()->property("count").toInt(), 3);
    PromotionsTimer* rotation = timer(bar ? "promotionsBarTimer" : "heroPagerTimer");
    const char* place = bar ? "index" : "current";
    QVERIFY(rotation->ticking());
    if (by == "focus") {
      QTest::keyClick(host_->window(), Qt::Key_Tab);
      QVERIFY(host_->find("promotionsBarCta")->hasActiveFocus());
    } else {
      QTest::mouseMove(host_->window(), QPoint(100, 60));
      QTest::mouseMove(host_->window(), QPoint(120, 70));
    }
    QTRY_VERIFY(!rotation->ticking());
    clock_->advance(30s);
    QCOMPARE(host_->root()->property(place).toInt(), 0);
    if (by == "focus")
      host_->find("promotionsBarCta")->setFocus(false);
    else
      leave();
    QTRY_VERIFY(rotation->ticking());
    clock_->advance(bar ? 7s : 5s);
    QTRY_COMPARE(host_->root()->property(place).toInt(), 1);
  }

  void aSinglePromotionStaysPut() {
    answer_ = answer_.mid(0, 1);
    show("PromotionsBar", 1200, 72);
    QTRY_COMPARE(host_->root()->property("count").toInt(), 1);
    QVERIFY(!timer("promotionsBarTimer")->ticking());
    clock_->advance(30s);
    QCOMPARE(host_->root()->property("index").toInt(), 0);
  }

  void theHeroPagerTurnsEveryFiveSeconds() {
    show("HeroPager", 400, 300);
    QTRY_COMPARE(host_->root()->property("count").toInt(), 3);
    QCOMPARE(host_->root()->property("pages").toInt(), 4);
    QVERIFY(host_->find("heroDots")->isVisible());
    // Page 0 is the hero; each 5 s one page on, and from the last slide back to the hero.
    for (int page : {1, 2, 3, 0, 1}) {
      clock_->advance(4999ms);
      QTest::qWait(0);
      QCOMPARE(host_->root()->property("current").toInt(), page == 0 ? 3 : page - 1);
      clock_->advance(1ms);
      QTRY_COMPARE(host_->root()->property("current").toInt(), page);
      QTRY_VERIFY(!host_->find("heroPages")->property("moving").toBool() &&
                  qFuzzyCompare(host_->root()->property("position").toDouble(), double(page)));
    }
  }

  void aDragHoldsThePagerAndRestartsItsPeriod() {
    show("HeroPager", 400, 300);
    QTRY_COMPARE(host_->root()->property("count").toInt(), 3);
    PromotionsTimer* paging = timer("heroPagerTimer");
    QVERIFY(paging->ticking());
    clock_->advance(3s);

    // A drag stops the timer; the page it settles on is where paging goes on.
    QQuickItem* pages = host_->find("heroPages");
    QPoint at(300, 150);
    QTest::mousePress(host_->window(), Qt::LeftButton, {}, at);
    for (int i = 0; i < 12; ++i) {
      at.rx() -= 20;
      QTest::mouseMove(host_->window(), at, 10);
    }
    QTRY_VERIFY(pages->property("dragging").toBool());
    QVERIFY(!paging->ticking());
    clock_->advance(10s);
    QTest::mouseRelease(host_->window(), Qt::LeftButton, {}, at, 10);
    QTRY_VERIFY(!pages->property("moving").toBool());
    const int settled = host_->root()->property("current").toInt();
    QVERIFY(settled > 0);
    QTRY_VERIFY(qFuzzyCompare(host_->root()->property("position").toDouble(), double(settled)));
    // The pointer still rests on the pager, which holds until it leaves.
    QVERIFY(!paging->ticking());
    leave();
    QTRY_VERIFY(paging->ticking());
    clock_->advance(4999ms);
    QCOMPARE(host_->root()->property("current").toInt(), settled);
    clock_->advance(1ms);
    QTRY_COMPARE(host_->root()->property("current").toInt(), (settled + 1) % 4);
  }

  // Only the slide in view takes a Tab stop, and while its button has the focus the pager holds.
  void onlyTheSlideInViewTakesTheFocusAndHoldsThePager() {
    for (Promotion& p : answer_) p.ctaLabel = "Open " + p.title;
    show("HeroPager", 400, 300);
    QTRY_COMPARE(host_->root()->property("count").toInt(), 3);
    clock_->advance(5s);
    QTRY_COMPARE(host_->root()->property("current").toInt(), 1);
    QTRY_VERIFY(!host_->find("heroPages")->property("moving").toBool());
    QTest::keyClick(host_->window(), Qt::Key_Tab);
    QQuickItem* focused = host_->window()->activeFocusItem();
    QVERIFY(focused && focused->objectName() == "slideCta");
    QCOMPARE(test::accessibleNameProperty(focused), QString("Open First"));
    QTest::keyClick(host_->window(), Qt::Key_Tab);
    QCOMPARE(host_->window()->activeFocusItem(), focused);  // no other slide's button
    QVERIFY(!timer("heroPagerTimer")->ticking());
    clock_->advance(20s);
    QCOMPARE(host_->root()->property("current").toInt(), 1);
    focused->setFocus(false);
    QVERIFY(timer("heroPagerTimer")->ticking());
  }

  void withoutPromotionsOnlyTheHeroStands() {
    answer_.clear();
    show("HeroPager", 400, 300);
    QTest::qWait(0);
    QVERIFY(!timer("heroPagerTimer")->ticking());
    QVERIFY(!host_->find("heroDots")->isVisible());
    QVERIFY(!host_->find("heroPages")->property("interactive").toBool());
  }
};

QTEST_MAIN(TestPromotionsView)

}  // namespace tst_promotions_view

#include "tst_promotions_view.moc"

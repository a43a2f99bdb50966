// The For you dashboard and the weekly plan in QML over their real pages and state holders with
// fake use cases: where the sections stand on narrow and wide windows, taps and keys that lead
// on, the relax focus, the failure view, and the plan's day strip, tasks and exams. Any QML
// warning fails.
#include "app/core/layout/scale.h"
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/for_you/presentation/for_you_page.h"
#include "app/features/for_you/presentation/plan_page.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace tst_for_you_view {

namespace {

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

ForYouData sample() {
  ForYouData d;
  d.hoursToGo = 14;
  d.percent = 38;
  d.avgSessionMinutes = 30;
  d.reviseNow = ReviseNow{"ds", "Data Structures", "CS201", "u2"};
  d.revision = {RevisionItem{"Stacks", "ds", "u2", "important-questions", "20 min", 12, {}},
                RevisionItem{"SQL", "db", "u2", "flashcards", "10 min", std::nullopt, {}}};
  d.history = {HistoryItem{"Arrays", "ds", "35 min", "videos"}, HistoryItem{"Model", "db", "20 min", "questions"}};
  d.progress.days = {"2024-05-06", "2024-05-07"};
  d.progress.series = {{"all", {10, 20}}};
  return d;
}

}  // namespace

class TestForYouView : public QObject {
  Q_OBJECT

  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  std::unique_ptr<QObject> page_;
  QQuickItem* root_ = nullptr;
  test::FakePageContext pages_;
  ViewCache cache_;

  bool shown(const char* name) { return test::isShown(findItem(root_, name)); }
  QPointF at(const char* name) { return findItem(root_, name)->mapToItem(findItem(root_, "forYouBody"), {0, 0}); }
  void click(const char* name) {
    QQuickItem* item = findItem(root_, name);
    QVERIFY2(item, name);
    QTest::mouseClick(window_.get(), Qt::LeftButton, {},
                      item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
  }
  void show(QObject* page, const char* screen, QSize size) {
    page_.reset(page);
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(size);
    QQmlComponent component(engine_.get(), qmlScreen("Velmora.ForYou", screen));
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    root_ = qobject_cast<QQuickItem*>(component.createWithInitialProperties({{"page", QVariant::fromValue(page)}}));
    QVERIFY(root_);
    root_->setParentItem(window_->contentItem());
    root_->setSize(window_->size());
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QVERIFY(test::waitForFrame(window_.get()));
  }
  void showForYou(const ForYouData& data, QSize size, std::optional<QString> focus = std::nullopt) {
    auto use = std::make_shared<FakeGetForYou>();
    use->p.answer = Ok{data};
    show(new ForYouPage(pages_, std::make_shared<ForYouCubit>(use, cache_), std::move(focus)), "ForYouScreen", size);
  }

 private slots:
  void initTestCase() {
    test::prepareViewTest();
    engine_ = std::make_unique<QQmlEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  }
  void init() {
    AppStrings::use("en");
    pages_ = {};
    cache_.clear();
  }
  void cleanup() {
    delete root_;
    root_ = nullptr;
    window_.reset();
    page_.reset();
  }

  void narrowStacksHistoryUnderRelax() {
    test::WarningGuard guard;
    showForYou(sample(), QSize(480, 800));
    QTRY_VERIFY(shown("forYouBody"));
    QVERIFY(test::waitForFrame(window_.get()));
    QVERIFY(shown("forYouProfileButton"));
    QCOMPARE(at("relaxHeading").y(), 892.0);
    QVERIFY(shown("revisionCard0"));
    QVERIFY(shown("revisionRow1"));
    QCOMPARE(findItem(root_, "reviseNowLabel")->property("text").toString(), QString("Data Structures (CS201)"));
    // The built-in relax cards stand in for an empty server list.
    QVERIFY(findItem(root_, "relaxCard0"));
    click("revisionCard0");
    click("forYouProfileButton");
    QCOMPARE(pages_.pushed, (QStringList{"/subject/resources/ds/u2?tab=importantQuestions", "/profile"}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The first visit: the screen is up before the dashboard arrives, and the rows below the
  // essentials move down once it does, in both layouts.
  void rowsFollowADashboardThatArrivesLater_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide") << QSize(1280, 800);
    QTest::newRow("narrow") << QSize(480, 800);
  }
  void rowsFollowADashboardThatArrivesLater() {
    QFETCH(QSize, size);
    test::WarningGuard guard;
    auto use = std::make_shared<FakeGetForYou>();
    use->p.answer = Ok{sample()};
    use->p.hold();
    show(new ForYouPage(pages_, std::make_shared<ForYouCubit>(use, cache_), std::nullopt), "ForYouScreen", size);
    QVERIFY(!shown("relaxHeading"));
    use->p.gate->open();
    QTRY_VERIFY(shown("forYouBody"));
    QVERIFY(test::waitForFrame(window_.get()));
    QCOMPARE(at("relaxHeading").y(), ForYouPage::relaxTop(sample(), size.width() > 600));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void wideSetsHistoryBesideTheEssentials() {
    test::WarningGuard guard;
    ForYouData d = sample();
    d.revision.clear();
    d.history.append(HistoryItem{"Graphs", "ds", "5 min", "flashcards"});
    showForYou(d, QSize(1280, 800));
    QTRY_VERIFY(shown("forYouBody"));
    QVERIFY(test::waitForFrame(window_.get()));
    QVERIFY(!shown("forYouProfileButton"));
    QVERIFY(!shown("revisionCard0"));
    QCOMPARE(at("relaxHeading").y(), 879.0);
    // The chart stands under the relax row, below the window's height: its chips and their gap
    // come first.
    QVERIFY(findItem(root_, "progressChart")->isVisible());
    QCOMPARE(at("progressChart").y(), 879.0 + 287 + 56 + (36 + 16) * Scale::factor());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void keysReachTheChipsAndTheSeries() {
    test::WarningGuard guard;
    showForYou(sample(), QSize(480, 800));
    QTRY_VERIFY(shown("forYouBody"));
    QQuickItem* favourite = findItem(root_, "favouriteChip");
    favourite->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(test::showsFocus(favourite));
    QCOMPARE(test::accessibleName(favourite), QString("Favourite"));
    QTest::keyClick(window_.get(), Qt::Key_Return);
    QTest::keyClick(window_.get(), Qt::Key_Tab);
    QCOMPARE(window_->activeFocusItem(), findItem(root_, "reviseNowRow"));
    QTest::keyClick(window_.get(), Qt::Key_Space);
    QCOMPARE(pages_.pushed, (QStringList{"/favourites", "/subject/resources/ds/u2"}));
    auto* page = static_cast<ForYouPage*>(page_.get());
    findItem(root_, "seriesChip_notes")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window_.get(), Qt::Key_Enter);
    QCOMPARE(page->series(), QString("notes"));
    QCOMPARE(findItem(root_, "progressChart")->property("values").value<QList<double>>(), (QList<double>{0, 0}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theRelaxFocusScrollsOnce() {
    test::WarningGuard guard;
    cache_.put(ForYouCubit::cacheKey, sample());
    showForYou(sample(), QSize(480, 600), QString("relax"));
    QQuickItem* body = findItem(root_, "forYouBody");
    QTRY_COMPARE(body->property("contentY").toDouble(), 892.0 - 70);
    QVERIFY(!static_cast<ForYouPage*>(page_.get())->relaxFocusPending());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aFailureOffersARetry() {
    test::WarningGuard guard;
    auto use = std::make_shared<FakeGetForYou>();
    use->p.answer = Err{ServerFailure("No connection.")};
    show(new ForYouPage(pages_, std::make_shared<ForYouCubit>(use, cache_), std::nullopt), "ForYouScreen",
         QSize(480, 800));
    QTRY_VERIFY(shown("forYouError"));
    use->p.answer = Ok{sample()};
    click("retryButton");
    QTRY_VERIFY(shown("forYouBody"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void thePlanShowsTheSelectedDay() {
    test::WarningGuard guard;
    auto use = std::make_shared<FakeGetStudyPlan>();
    WeekPlan plan;
    plan.days = {PlanDay{"2025-03-14", 10, {PlanTask{"notes", "Read", "ds", "DS", "u2", "n1", 10, 1}}},
                 PlanDay{"2025-03-15", 0, {}}};
    plan.exams = {PlanExam{"ml", "ML", "2025-03-15", 1}};
    use->p.answer = Ok{plan};
    show(new PlanPage(pages_, std::make_shared<PlanCubit>(use)), "PlanScreen", QSize(480, 800));
    QTRY_VERIFY(shown("dayStrip"));
    QVERIFY(test::waitForFrame(window_.get()));
    QVERIFY(shown("planTask0"));
    QVERIFY(!shown("planEmptyDay"));
    click("dayChip1");
    QTRY_VERIFY(shown("planEmptyDay"));
    QVERIFY(!findItem(root_, "planTask0") || !shown("planTask0"));
    findItem(root_, "dayChip0")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(window_.get(), Qt::Key_Space);
    QTRY_VERIFY(shown("planTask0"));
    click("planTask0");
    QCOMPARE(pages_.pushed, QStringList{"/subject/resources/ds/u2?open=notes%3An1%3A"});
    click("backButton");
    QCOMPARE(pages_.popped.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aPlanWithoutDaysHasNoStrip() {
    test::WarningGuard guard;
    auto use = std::make_shared<FakeGetStudyPlan>();
    WeekPlan plan;
    plan.exams = {PlanExam{"ml", "ML", "2025-03-15", 1}};
    use->p.answer = Ok{plan};
    show(new PlanPage(pages_, std::make_shared<PlanCubit>(use)), "PlanScreen", QSize(1280, 800));
    QTRY_VERIFY(shown("planEmptyDay"));
    QVERIFY(!shown("dayStrip"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestForYouView)

}  // namespace tst_for_you_view

#include "tst_for_you_view.moc"

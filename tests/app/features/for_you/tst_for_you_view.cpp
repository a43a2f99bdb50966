// The For you dashboard and the weekly plan in QML over their real pages and state holders with
// fake use cases: where the sections stand on narrow and wide windows, taps and keys that lead
// on, the relax focus, the failure view, and the plan's day strip, tasks and exams. Any QML
// warning fails.
#include "app/core/layout/scale.h"
#include "app/core/strings/app_strings.h"
#include "app/core/theme/app_colors.h"
#include "app/core/theme/app_text.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/for_you/presentation/for_you_page.h"
#include "app/features/for_you/presentation/plan_page.h"
#include "app/features/for_you/presentation/progress_chart.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/test_support.h"
#include "tests/fakes/view_support.h"

#include <QFontMetricsF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace velmora;
using test::findItem;

namespace tst_for_you_view {

namespace {

// The screen tests build a page over a real cubit and a fake use case, let ScreenHost load the
// named QML screen with it, then look items up by name and send clicks and keys. Data runs from
// the fake through the cubit and page to the screen; taps come back as routes recorded in pages_.
// A test waits until an item is shown and then for a frame before it measures, since positions are
// not final earlier. The WarningGuard is made before the screen, so warnings raised while loading
// count too. Page, routes and cache are shared members, which init() and cleanup() empty between
// tests.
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

// The fixed positions in the tests, such as the relax heading at 892, hold for this data; adding
// or removing items can move them. The relax cards are left unset, which lets the narrow test see
// the built-in ones.
ForYouData sample() {
  ForYouData d;
  d.hoursToGo = 14;
  d.percent = 38;
  d.avgSessionMinutes = 30;
  // The ids "ds" and "u2" return in the route the "Revise now" row pushes,
  // /subject/resources/ds/u2.
  d.reviseNow = ReviseNow{"ds", "Data Structures", "CS201", "u2"};
  d.revision = {RevisionItem{"Stacks", "ds", "u2", "important-questions", "20 min", 12, {}},
                RevisionItem{"SQL", "db", "u2", "flashcards", "10 min", std::nullopt, {}}};
  d.history = {HistoryItem{"Arrays", "ds", "35 min", "videos"}, HistoryItem{"Model", "db", "20 min", "questions"}};
  d.progress.days = {"2024-05-06", "2024-05-07"};
  // Just the "all" series has points. Picking another one shows how the chart fills the gap.
  d.progress.series = {{"all", {10, 20}}};
  return d;
}

}  // namespace

class TestForYouView : public QObject {
  Q_OBJECT

  test::ScreenHost host_;
  // Kept as a plain QObject because the dashboard tests and the plan tests store different page
  // types in it.
  std::unique_ptr<QObject> page_;
  test::FakePageContext pages_;
  ViewCache cache_;

  // The item's top left corner measured from forYouBody. The body scrolls, so this equals the
  // place on the page only while it stands at its top, and both items must already exist.
  QPointF at(const char* name) { return host_.find(name)->mapToItem(host_.find("forYouBody"), {0, 0}); }
  // Takes ownership of the page and deletes the one before it. A test that shows two pages must
  // close the host in between, or the open screen loses the page it is bound to.
  void show(QObject* page, const char* screen, QSize size) {
    page_.reset(page);
    host_.show("Velmora.ForYou", screen, size, page);
  }
  // The answer is programmed before the page exists, so no load can miss it. The cubit shares
  // cache_, which means an entry put there beforehand becomes the first state.
  void showForYou(const ForYouData& data, QSize size, std::optional<QString> focus = std::nullopt) {
    auto use = std::make_shared<FakeGetForYou>();
    use->p.answer = Ok{data};
    show(new ForYouPage(pages_, std::make_shared<ForYouCubit>(use, cache_), std::move(focus)), "ForYouScreen", size);
  }

 private slots:
  void initTestCase() { test::prepareViewTest(); }
  // A dashboard left in the cache would turn the next test's first visit into a revisit. The
  // language is set here as well as at the end of the language tests, because a failed check
  // returns before it reaches that last reset.
  void init() {
    AppStrings::use("en");
    pages_ = {};
    cache_.clear();
  }
  // The window goes first, since its QML is bound to the page. Dropping the page here also ends it
  // before pages_ and cache_, which are declared after page_ and so would be destroyed ahead of
  // it.
  void cleanup() {
    host_.close();
    page_.reset();
  }

  void narrowStacksHistoryUnderRelax() {
    test::WarningGuard guard;
    showForYou(sample(), QSize(480, 800));
    QTRY_VERIFY(host_.shown("forYouBody"));
    QVERIFY(test::waitForFrame(host_.window()));
    QVERIFY(host_.shown("forYouProfileButton"));
    // Holds for the sample's two revision items at a width of 480; theRelaxFocusScrollsOnce counts
    // on the same number.
    QCOMPARE(at("relaxHeading").y(), 892.0);
    QVERIFY(host_.shown("revisionCard0"));
    QVERIFY(host_.shown("revisionRow1"));
    QCOMPARE(host_.find("reviseNowLabel")->property("text").toString(), QString("Data Structures (CS201)"));
    // The built-in relax cards stand in for an empty server list.
    QVERIFY(host_.find("relaxCard0"));
    host_.click("revisionCard0");
    host_.click("forYouProfileButton");
    // The card's "important-questions" becomes the tab name importantQuestions in the route.
    QCOMPARE(pages_.pushed, (QStringList{"/subject/resources/ds/u2?tab=importantQuestions", "/profile"}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // Texts laid out from their width in every language: the "Revise now?" arrow after its
  // heading and before the divider, and an essentials title wrapped within its width, whole.
  void textsKeepClearOfTheirNeighbours_data() { test::addLanguageRows(); }
  void textsKeepClearOfTheirNeighbours() {
    QFETCH(QString, language);
    AppStrings::use(language);
    test::WarningGuard guard;
    ForYouData d = sample();
    // Long enough to need a second line in its card, which the lineCount check below asks for.
    d.revision[0].title = "Stacks and queues";
    showForYou(d, QSize(480, 800));
    QTRY_VERIFY(host_.shown("forYouBody"));
    QVERIFY(test::waitForFrame(host_.window()));
    QQuickItem* heading = host_.find("reviseNowHeading");
    QQuickItem* arrow = host_.find("reviseNowArrow");
    // contentWidth is the width of the text itself, which can differ from the item's width. The
    // end is mapped into the arrow's parent so that both x values have the same origin.
    const double headingEnd =
        heading->mapToItem(arrow->parentItem(), {heading->property("contentWidth").toReal(), 0}).x();
    QVERIFY2(arrow->x() >= headingEnd, qPrintable(QString("%1 < %2").arg(arrow->x()).arg(headingEnd)));
    // The last 110 of the row stay free of the arrow: in a parent 440 wide it must end by 330.
    QVERIFY(arrow->x() + arrow->width() <= arrow->parentItem()->width() - 110);
    QQuickItem* title = host_.find("essentialsTitle");
    QCOMPARE(title->property("text").toString(), QString("Stacks and queues"));
    // An elided text would also stay within its width, so this and the line count together show
    // that the title wrapped and lost nothing.
    QVERIFY(!title->property("truncated").toBool());
    QVERIFY(title->property("lineCount").toInt() >= 2);
    AppStrings::use("en");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // The essentials card's coin sits on a white disc in both palettes: its icon stays dark on it.
  void theCoinReadsInBothPalettes() {
    for (const AppPalette* palette : {&AppPalette::velmora(), &AppPalette::dark()}) {
      // One guard for each palette, so a warning is reported in the turn that caused it.
      test::WarningGuard guard;
      AppColors::setPalette(*palette);
      showForYou(sample(), QSize(480, 800));
      QTRY_VERIFY(host_.shown("revisionCard0"));
      const auto ink = host_.find("essentialsCoin")->property("color").value<QColor>();
      // Measured against plain white under both palettes, because the disc does not change with
      // them.
      const double contrast = AppColors::contrastRatio(ink, Qt::white);
      QVERIFY2(contrast >= 3, qPrintable(QString::number(contrast)));
      VELMORA_VERIFY_NO_QML_WARNINGS(guard);
      // The next turn replaces the page, so the screen that uses it has to be closed first.
      host_.close();
    }
    // The palette outlives the test and init() does not set it, so it is put back for the tests
    // that follow.
    AppColors::setPalette(AppPalette::velmora());
  }

  // The chart's guide labels fit their column in every language: the design's 70 in English,
  // wider for the Hindi and Telugu labels, which name the English level too.
  void theChartsGuideLabelsFit_data() { test::addLanguageRows(); }
  void theChartsGuideLabelsFit() {
    QFETCH(QString, language);
    AppStrings::use(language);
    // Column and labels are measured with the same font, so the comparison holds for whatever font
    // the machine supplies.
    const QFont font = AppText::sans(12, {.weight = 300}).font();
    const double column = progress_chart::guideColumn(font, 1.0);
    for (const QString& label : progress_chart::guideLabels())
      QVERIFY2(QFontMetricsF(font).horizontalAdvance(label) < column, qPrintable(label));
    if (language == "en") QCOMPARE(column, progress_chart::labelWidth);
    AppStrings::use("en");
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
    // Built by hand rather than through showForYou(), because the test needs the gate to delay the
    // answer.
    auto use = std::make_shared<FakeGetForYou>();
    use->p.answer = Ok{sample()};
    use->p.hold();
    show(new ForYouPage(pages_, std::make_shared<ForYouCubit>(use, cache_), std::nullopt), "ForYouScreen", size);
    // The answer is still held, so the screen is up with no sections in it.
    QVERIFY(!host_.shown("relaxHeading"));
    use->p.gate->open();
    QTRY_VERIFY(host_.shown("forYouBody"));
    QVERIFY(test::waitForFrame(host_.window()));
    // The page's own formula gives the expected place for the same data. Widths over 600 count as
    // wide here, so 1280 passes true and 480 passes false.
    QCOMPARE(at("relaxHeading").y(), ForYouPage::relaxTop(sample(), size.width() > 600));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void wideSetsHistoryBesideTheEssentials() {
    test::WarningGuard guard;
    ForYouData d = sample();
    d.revision.clear();
    // Makes three history rows beside an essentials column without revision cards; the 879 below
    // belongs to this mix.
    d.history.append(HistoryItem{"Graphs", "ds", "5 min", "flashcards"});
    showForYou(d, QSize(1280, 800));
    QTRY_VERIFY(host_.shown("forYouBody"));
    QVERIFY(test::waitForFrame(host_.window()));
    QVERIFY(!host_.shown("forYouProfileButton"));
    QVERIFY(!host_.shown("revisionCard0"));
    QCOMPARE(at("relaxHeading").y(), 879.0);
    // The chart stands under the relax row, below the window's height: its chips and their gap
    // come first.
    QVERIFY(host_.find("progressChart")->isVisible());
    // The sum goes down the page from the relax heading: 879, then 287 and 56, then 36 and 16
    // scaled. At a factor of 1 that is 1274, well below the 800 of the window, which is why the
    // check above asks isVisible() and not shown().
    QCOMPARE(at("progressChart").y(), 879.0 + 287 + 56 + (36 + 16) * Scale::factor());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void keysReachTheChipsAndTheSeries() {
    test::WarningGuard guard;
    showForYou(sample(), QSize(480, 800));
    QTRY_VERIFY(host_.shown("forYouBody"));
    QQuickItem* favourite = host_.find("favouriteChip");
    // The Tab reason makes this keyboard focus, which Qt Quick controls show; focus from a mouse
    // click would not count as such.
    favourite->forceActiveFocus(Qt::TabFocusReason);
    QVERIFY(test::showsFocus(favourite));
    QCOMPARE(test::accessibleName(favourite), QString("Favourite"));
    QTest::keyClick(host_.window(), Qt::Key_Return);
    QTest::keyClick(host_.window(), Qt::Key_Tab);
    QCOMPARE(host_.window()->activeFocusItem(), host_.find("reviseNowRow"));
    QTest::keyClick(host_.window(), Qt::Key_Space);
    // Return on the chip gave the first route and Space on the row the second, so both keys
    // activate.
    QCOMPARE(pages_.pushed, (QStringList{"/favourites", "/subject/resources/ds/u2"}));
    // showForYou() stored a ForYouPage in page_, so the static cast holds.
    auto* page = static_cast<ForYouPage*>(page_.get());
    host_.find("seriesChip_notes")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(host_.window(), Qt::Key_Enter);
    QCOMPARE(page->series(), QString("notes"));
    // The sample has no "notes" series, and the chart gets a zero for each of its two days instead
    // of an empty list.
    QCOMPARE(host_.find("progressChart")->property("values").value<QList<double>>(), (QList<double>{0, 0}));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void theRelaxFocusScrollsOnce() {
    test::WarningGuard guard;
    // With the dashboard cached, the sections are there from the first state, and the load then
    // brings the same data again.
    cache_.put(ForYouCubit::cacheKey, sample());
    showForYou(sample(), QSize(480, 600), QString("relax"));
    QQuickItem* body = host_.find("forYouBody");
    // The relax heading's 892 less 70 gives a scroll position of 822. The scroll may come some
    // time after the screen is shown, hence the retrying comparison.
    QTRY_COMPARE(body->property("contentY").toDouble(), 892.0 - 70);
    // The request is spent by the scroll, so a later change of the data finds none pending.
    QVERIFY(!static_cast<ForYouPage*>(page_.get())->relaxFocusPending());
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aFailureOffersARetry() {
    test::WarningGuard guard;
    auto use = std::make_shared<FakeGetForYou>();
    use->p.answer = Err{ServerFailure("No connection.")};
    show(new ForYouPage(pages_, std::make_shared<ForYouCubit>(use, cache_), std::nullopt), "ForYouScreen",
         QSize(480, 800));
    QTRY_VERIFY(host_.shown("forYouError"));
    // Swapped before the click, because the retry takes the answer that is programmed when it
    // runs.
    use->p.answer = Ok{sample()};
    host_.click("retryButton");
    QTRY_VERIFY(host_.shown("forYouBody"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void thePlanShowsTheSelectedDay() {
    test::WarningGuard guard;
    auto use = std::make_shared<FakeGetStudyPlan>();
    WeekPlan plan;
    // One day has a task and the next has none, so moving between them shows both the task list
    // and the empty-day view.
    plan.days = {PlanDay{"2025-03-14", 10, {PlanTask{"notes", "Read", "ds", "DS", "u2", "n1", 10, 1}}},
                 PlanDay{"2025-03-15", 0, {}}};
    plan.exams = {PlanExam{"ml", "ML", "2025-03-15", 1}};
    use->p.answer = Ok{plan};
    show(new PlanPage(pages_, std::make_shared<PlanCubit>(use)), "PlanScreen", QSize(480, 800));
    QTRY_VERIFY(host_.shown("dayStrip"));
    QVERIFY(test::waitForFrame(host_.window()));
    QVERIFY(host_.shown("planTask0"));
    QVERIFY(!host_.shown("planEmptyDay"));
    host_.click("dayChip1");
    QTRY_VERIFY(host_.shown("planEmptyDay"));
    // The row may be destroyed or just hidden when the day changes; either passes.
    QVERIFY(!host_.find("planTask0") || !host_.shown("planTask0"));
    // The strip takes the arrows: Right to the next day, Left back, then Space shows it.
    host_.find("dayChip0")->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(host_.window(), Qt::Key_Right);
    QCOMPARE(host_.window()->activeFocusItem(), host_.find("dayChip1"));
    QTest::keyClick(host_.window(), Qt::Key_Left);
    QCOMPARE(host_.window()->activeFocusItem(), host_.find("dayChip0"));
    QTest::keyClick(host_.window(), Qt::Key_Space);
    QTRY_VERIFY(host_.shown("planTask0"));
    host_.click("planTask0");
    // The value of open is notes:n1: with its colons percent-encoded. Nothing follows the last
    // colon for this task.
    QCOMPARE(pages_.pushed, QStringList{"/subject/resources/ds/u2?open=notes%3An1%3A"});
    host_.click("backButton");
    QCOMPARE(pages_.popped.size(), 1);
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  // A task's course line shows whole in every language: the Hindi and Telugu forms put the
  // minutes on a second line.
  void aTaskLineShowsWhole_data() { test::addLanguageRows(); }
  void aTaskLineShowsWhole() {
    QFETCH(QString, language);
    AppStrings::use(language);
    test::WarningGuard guard;
    auto use = std::make_shared<FakeGetStudyPlan>();
    WeekPlan plan;
    plan.days = {PlanDay{"2025-03-14", 25, {PlanTask{"notes", "Read", "ds", "Data Structures", "u2", "n1", 25, 1}}}};
    use->p.answer = Ok{plan};
    show(new PlanPage(pages_, std::make_shared<PlanCubit>(use)), "PlanScreen", QSize(480, 800));
    QTRY_VERIFY(host_.shown("planTask0"));
    QVERIFY(test::waitForFrame(host_.window()));
    QQuickItem* line = host_.find("planTaskLine");
    // The digits are looked for by themselves because the words around them change with the
    // language.
    QVERIFY(line->property("text").toString().contains("25"));
    QVERIFY(!line->property("truncated").toBool());
    AppStrings::use("en");
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }

  void aPlanWithoutDaysHasNoStrip() {
    test::WarningGuard guard;
    auto use = std::make_shared<FakeGetStudyPlan>();
    WeekPlan plan;
    // An exam on a date does not make a day: the plan still shows its empty view and no strip.
    plan.exams = {PlanExam{"ml", "ML", "2025-03-15", 1}};
    use->p.answer = Ok{plan};
    show(new PlanPage(pages_, std::make_shared<PlanCubit>(use)), "PlanScreen", QSize(1280, 800));
    QTRY_VERIFY(host_.shown("planEmptyDay"));
    QVERIFY(!host_.shown("dayStrip"));
    VELMORA_VERIFY_NO_QML_WARNINGS(guard);
  }
};

QTEST_MAIN(TestForYouView)

}  // namespace tst_for_you_view

#include "tst_for_you_view.moc"

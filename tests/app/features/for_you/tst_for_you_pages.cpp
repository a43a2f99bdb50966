// The for-you and plan pages without QML: where each part of the dashboard leads (ids made path
// segments, unsafe slugs and ids open nothing), the relax heading's place, the relax focus taken
// once, the chart's arithmetic, and the plan's day selection, texts and activity locations.
#include "app/core/media/remote_pictures.h"
#include "app/core/strings/app_strings.h"
#include "app/core/view_state/view_cache.h"
#include "app/features/for_you/presentation/for_you_page.h"
#include "app/features/for_you/presentation/plan_dates.h"
#include "app/features/for_you/presentation/plan_page.h"
#include "app/features/for_you/presentation/progress_chart.h"
#include "tests/fakes/fake_catalogue.h"
#include "tests/fakes/fake_page_context.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;
namespace tst_for_you_pages {

namespace pc = velmora::progress_chart;

namespace {

// Stands in for the use case. `call` is overridden to answer from `p`, so the base can be given a
// null repository.
class FakeGetForYou : public GetForYou {
 public:
  FakeGetForYou() : GetForYou(nullptr) {}
  // Succeeds with an empty dashboard unless a test sets another answer, which has to be done
  // before the page loads.
  test::Programmed<ForYouData> p{Ok{ForYouData{}}, nullptr};
  QCoro::Task<Result<ForYouData>> call(NoParams) override { return p.respond(); }
};

class FakeGetStudyPlan : public GetStudyPlan {
 public:
  FakeGetStudyPlan() : GetStudyPlan(nullptr) {}
  test::Programmed<WeekPlan> p{Ok{WeekPlan{}}, nullptr};
  QCoro::Task<Result<WeekPlan>> call(NoParams) override { return p.respond(); }
};

// The default course id contains a space, so every route built from it also shows the id being
// encoded as "ds%20101". There is no user count, no avatars and no duration.
RevisionItem revision(QString kind, QString course = "ds 101", QString unit = "u2") {
  return {"T", std::move(course), std::move(unit), std::move(kind), "", std::nullopt, {}};
}

// Ten minutes and one resource per task. The day totals in the tests below are set separately and
// need not add up from these.
PlanTask task(QString kind, QString resource = "r1") {
  return {std::move(kind), "Do it", "ds", "Data Structures", "u2", std::move(resource), 10, 1};
}

}  // namespace

// Drives the page objects directly, with programmed use cases below them and a recording page
// context beside them. The cache and the context are shared by all tests in the class and reset by
// `init`.
class TestForYouPages : public QObject {
  Q_OBJECT

  ViewCache cache_;
  // Records the locations that the pages push, in order, which is how the tests see where an
  // action leads.
  test::FakePageContext pages_;

  // Builds a page on the given data and waits up to two seconds for it to show that data, so
  // callers can read or act on it at once.
  std::unique_ptr<ForYouPage> forYou(const ForYouData& data, std::optional<QString> focus = std::nullopt) {
    auto use = std::make_shared<FakeGetForYou>();
    use->p.answer = Ok{data};
    auto page = std::make_unique<ForYouPage>(pages_, std::make_shared<ForYouCubit>(use, cache_), std::move(focus));
    // QTRY_VERIFY contains a plain `return;`, which does not compile in a function that returns a
    // value, so the check is called directly. A failure is recorded, but the page is still
    // returned.
    QTest::qVerify(QTest::qWaitFor([&page] { return page->look() == ForYouPage::Data; }, 2000),
                   "page->look() == ForYouPage::Data", "", __FILE__, __LINE__);
    return page;
  }

 private slots:
  // Qt Test runs this before each test function and each data row. Clearing the cache keeps a
  // dashboard left by one test from reaching the next one's page.
  void init() {
    AppStrings::use("en");
    pages_ = {};
    cache_.clear();
  }

  // The `open` value has three parts joined by colons, encoded as %3A. Revision items name no
  // resource, so the last two parts stay empty. An unknown kind opens the unit without a query.
  void revisionItemsOpenTheirUnit_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("location");
    QTest::newRow("important questions") << "important-questions"
                                         << "/subject/resources/ds%20101/u2?tab=importantQuestions";
    QTest::newRow("flash cards") << "flashcards"
                                 << "/subject/resources/ds%20101/u2?open=flashcards%3A%3A";
    QTest::newRow("mind maps") << "mindmaps"
                               << "/subject/resources/ds%20101/u2?open=mindmap%3A%3A";
    QTest::newRow("anything else") << "videos"
                                   << "/subject/resources/ds%20101/u2";
  }
  void revisionItemsOpenTheirUnit() {
    QFETCH(QString, kind);
    QFETCH(QString, location);
    QCOMPARE(ForYouPage::revisionRoute(revision(kind)), std::optional<QString>(location));
  }

  // Fires eleven actions and compares the whole push history once at the end. The three that must
  // do nothing are visible as gaps in that list.
  void actionsLeadWhereTheyShould() {
    ForYouData d;
    // The first field and the last make up the path. Their slash and space must be encoded, giving
    // "ds%2F101/u%202", or the id would split into two segments. "CS201" belongs to the label and
    // does not appear in the route.
    d.reviseNow = ReviseNow{"ds/101", "Data Structures", "CS201", "u 2"};
    d.revision = {revision("flashcards"), revision("mindmaps", ".."), revision("videos")};
    d.relax = {StudyItem{"Box", "Calm", "2 min", "", "box_breathing"}, StudyItem{"Odd", "x", "1 min", "", "a/b"},
               StudyItem{"None", "x", "1 min", "", ""}};
    auto page = forYou(d);
    page->onReviseNow();
    page->onRevision(0);
    page->onRevision(1);  // ".." cannot be a segment: nothing
    page->onRevision(2);
    page->onRevision(3);  // not shown: nothing
    page->onRelax(0);
    // A slug with a slash is encoded and stays one segment, unlike "..", which is refused because
    // encoding leaves dots as they are.
    page->onRelax(1);
    page->onRelax(2);  // no slug: nothing
    page->onFavourites();
    page->onFullPlan();
    page->onProfile();
    QCOMPARE(pages_.pushed,
             (QStringList{"/subject/resources/ds%2F101/u%202", "/subject/resources/ds%20101/u2?open=flashcards%3A%3A",
                          "/subject/resources/ds%20101/u2", "/relax/box_breathing", "/relax/a%2Fb", "/favourites",
                          "/plan", "/profile"}));
  }

  // Covers two ways of having nowhere to go: a target without a unit id, which keeps its title as
  // the label, and no target at all, which shows the invitation to enrol. With the third field
  // empty, the label also drops its brackets.
  void reviseNowWithoutAUnitDoesNothing() {
    ForYouData d;
    d.reviseNow = ReviseNow{"ds", "Data Structures", "", ""};
    auto page = forYou(d);
    page->onReviseNow();
    QVERIFY(pages_.pushed.isEmpty());
    QCOMPARE(page->dashboard().value("reviseLabel").toString(), QString("Data Structures"));
    page = forYou(ForYouData{});
    page->onReviseNow();
    QVERIFY(pages_.pushed.isEmpty());
    QCOMPARE(page->dashboard().value("reviseLabel").toString(), QString("Enrol in a course to get a revision plan"));
  }

  // An empty image falls back to a bundled picture named after the slug, provided the slug's
  // characters are allowed: an underscore passes, a dash or a path does not. An https image goes
  // through `RemotePictures`.
  void relaxPicturesNeverNameAnotherFile_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("slug");
    QTest::addColumn<QUrl>("picture");
    QTest::newRow("the slug's own") << ""
                                    << "box_breathing" << QUrl("qrc:/assets/images/relax_box_breathing.png");
    QTest::newRow("a slug with a dash") << ""
                                        << "box-breathing" << QUrl();
    QTest::newRow("a slug climbing out") << ""
                                         << "../secret" << QUrl();
    QTest::newRow("a web picture") << "https://img.test/a.png"
                                   << "x" << RemotePictures::url(QUrl("https://img.test/a.png"));
    // A refused image gives an empty URL and does not fall back to the slug, although
    // "box_breathing" has a picture of its own. The same goes for the qrc address in the next row.
    QTest::newRow("a local file") << "file:///etc/passwd"
                                  << "box_breathing" << QUrl();
    QTest::newRow("an app picture named by the server") << "qrc:/assets/images/relax_box_breathing.png"
                                                        << "box_breathing" << QUrl();
    QTest::newRow("plain http elsewhere") << "http://img.test/a.png"
                                          << "x" << QUrl();
  }
  void relaxPicturesNeverNameAnotherFile() {
    QFETCH(QString, image);
    QFETCH(QString, slug);
    QFETCH(QUrl, picture);
    QCOMPARE(ForYouPage::relaxPicture(StudyItem{"t", "s", "k", image, slug}), picture);
  }

  // The heading's position is computed from the data and the layout, without any QML. With five
  // history rows the narrow heading stands at 714, while three rows take the wide one from 715 to
  // 879. With revision items it is 892 in both layouts shown.
  void theRelaxHeadingFollowsWhatStandsAboveIt_data() {
    QTest::addColumn<int>("revision");
    QTest::addColumn<int>("history");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<double>("top");
    QTest::newRow("narrow, no revision") << 0 << 5 << false << 714.0;
    QTest::newRow("narrow, revision") << 2 << 0 << false << 892.0;
    QTest::newRow("wide, revision, five history rows") << 2 << 5 << true << 892.0;
    QTest::newRow("wide, no revision, three history rows") << 0 << 3 << true << 879.0;
    QTest::newRow("wide, nothing") << 0 << 0 << true << 715.0;
  }
  void theRelaxHeadingFollowsWhatStandsAboveIt() {
    QFETCH(int, revision);
    QFETCH(int, history);
    QFETCH(bool, wide);
    QFETCH(double, top);
    ForYouData d;
    // Default-made items are enough, because the rows vary nothing but how many there are.
    d.revision = QList<RevisionItem>(revision);
    d.history = QList<HistoryItem>(history);
    QCOMPARE(ForYouPage::relaxTop(d, wide), top);
  }

  // A page opened with "relax" has a focus pending until `relaxFocused` reports it done. A later
  // reload must not raise it again, or a refresh would pull the reader back to that section.
  void theRelaxFocusIsTakenOnceAndOnlyWhenAsked() {
    auto plain = forYou(ForYouData{});
    QVERIFY(!plain->relaxFocusPending());
    // The second page opens with a dashboard already in the cache, and the request to focus has to
    // hold in that case too.
    cache_.put(ForYouCubit::cacheKey, ForYouData{});
    auto focused = forYou(ForYouData{}, QString("relax"));
    QVERIFY(focused->relaxFocusPending());
    focused->relaxFocused();
    QVERIFY(!focused->relaxFocusPending());
    focused->onRetry();
    // Waits for the reload to finish, since checking earlier would miss a focus raised again by
    // the new data.
    QTRY_VERIFY(!focused->refreshing());
    QVERIFY(!focused->relaxFocusPending());
  }

  // The average decides both texts: 120 minutes left still shows a dash while the average is 0,
  // and appears as "120 minutes" once the average is 30.
  void statsShowADashWithoutSessions() {
    ForYouData d;
    d.minutesLeft = 120;
    d.avgSessionMinutes = 0;
    auto page = forYou(d);
    QCOMPARE(page->dashboard().value("minutesLeft").toString(), QString("–"));
    QCOMPARE(page->dashboard().value("avgSession").toString(), QString("–"));
    d.avgSessionMinutes = 30;
    page = forYou(d);
    QCOMPARE(page->dashboard().value("minutesLeft").toString(), QString("120 minutes"));
  }

  // One avatar with a count is padded with empty strings to three places, so the view has a fixed
  // number to fill. A missing count becomes -1, which cannot be mistaken for a real number of
  // users.
  void usedByShowsThreeAvatarsOnlyWithACount() {
    ForYouData d;
    RevisionItem first = revision("flashcards");
    first.usedBy = 12;
    first.usedByAvatars = {"https://img.test/a.png"};
    RevisionItem second = revision("flashcards");
    second.usedByAvatars = {"https://img.test/b.png"};
    d.revision = {first, second};
    auto page = forYou(d);
    const QVariantMap dash = page->dashboard();
    QCOMPARE(dash.value("first").toMap().value("usedBy").toInt(), 12);
    QCOMPARE(dash.value("first").toMap().value("avatars").toStringList(),
             (QStringList{"https://img.test/a.png", "", ""}));
    QCOMPARE(dash.value("second").toMap().value("usedBy").toInt(), -1);
    QCOMPARE(dash.value("second").toMap().value("line").toString(), QString("T • ds 101"));
  }

  // Starts on the "all" series. Choosing one without data gives a zero for each of the two days
  // rather than an empty chart, and the fourth chip, at index 3, becomes the selected one.
  void theChartFollowsTheSelectedSeries() {
    ForYouData d;
    d.progress.days = {"2024-05-06", "2024-05-07"};
    d.progress.series = {{"all", {1, 2}}};
    auto page = forYou(d);
    QCOMPARE(page->chartValues(), (QList<double>{1, 2}));
    page->onSeries("quizzes");
    QCOMPARE(page->series(), QString("quizzes"));
    QCOMPARE(page->chartValues(), (QList<double>{0, 0}));
    QCOMPARE(page->seriesChips().at(3).toMap().value("selected").toBool(), true);
  }

  // The scale is the largest value but at least 30, and a bar's height is value / scale * 134. For
  // 15 on a scale of 60 that is 33.5. Zero and negative values get a stub of 4.
  void barHeights_data() {
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<int>("days");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QList<double>>("heights");
    QTest::newRow("all zero") << QList<double>{0, 0, 0} << 3 << 30.0 << QList<double>{4, 4, 4};
    QTest::newRow("a rising week") << QList<double>{15, 30, 60} << 3 << 60.0 << QList<double>{33.5, 67, 134};
    // The plain formula gives 1 / 30 * 134, about 4.5. The expected 8 shows a higher minimum for
    // positive values, so a little work can be told from none.
    QTest::newRow("one small value") << QList<double>{1} << 1 << 30.0 << QList<double>{8};
    QTest::newRow("a negative value") << QList<double>{-5, 10} << 2 << 30.0 << QList<double>{4, 134.0 / 3};
    QTest::newRow("a shorter series") << QList<double>{45} << 3 << 45.0 << QList<double>{134, 4, 4};
    // The 90 lies beyond the single day shown but still sets the scale, so the visible bar is 15 /
    // 90 of 134.
    QTest::newRow("values past the days") << QList<double>{15, 90} << 1 << 90.0 << QList<double>{134.0 / 6};
  }
  void barHeights() {
    QFETCH(QList<double>, values);
    QFETCH(int, days);
    QFETCH(double, scale);
    QFETCH(QList<double>, heights);
    QCOMPARE(pc::scaleMax(values), scale);
    // Asking for a day past the end of a short series reads as zero and draws the stub. QCOMPARE
    // allows a small relative difference between doubles, which the thirds and sixths need.
    for (int i = 0; i < days; ++i) QCOMPARE(pc::barHeight(pc::valueAt(values, i), scale), heights.at(i));
  }

  // Both helpers take the date from the front of the text, with or without a time. Text that is no
  // date gives an empty initial, while the short form returns it unchanged so that something can
  // still be shown.
  void dayLabels_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("shortDate");
    QTest::newRow("a Monday") << "2024-05-06"
                              << "M"
                              << "6 May";
    QTest::newRow("a Tuesday with a time") << "2024-05-07T09:30:00Z"
                                           << "T"
                                           << "7 May";
    // The expected label is the date as written, 12 May, although the time is close to midnight
    // and carries an offset.
    QTest::newRow("a Sunday with an offset") << "2024-05-12T23:30:00+05:30"
                                             << "S"
                                             << "12 May";
    QTest::newRow("a word") << "soon"
                            << ""
                            << "soon";
    // Has the right shape but no such day exists, so it is treated like the word above and not
    // moved on to March.
    QTest::newRow("not a day") << "2024-02-30"
                               << ""
                               << "2024-02-30";
  }
  void dayLabels() {
    QFETCH(QString, day);
    QFETCH(QString, initial);
    QFETCH(QString, shortDate);
    QCOMPARE(pc::weekdayInitial(day), initial);
    QCOMPARE(velmora::shortDate(day), shortDate);
  }

  // Here the second part of `open` carries the task's resource id, as in "notes:r1:". Flash cards
  // leave it empty even though the task has one. The plan spells "important_questions" with an
  // underscore, and an unknown kind falls back to the quiz tab, unlike revision items.
  void planTasksOpenTheirResource_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("location");
    const QString unit = "/subject/resources/ds/u2";
    QTest::newRow("notes") << "notes" << unit + "?open=notes%3Ar1%3A";
    QTest::newRow("video") << "video" << unit + "?open=video%3Ar1%3A";
    QTest::newRow("mind map") << "mindmap" << unit + "?open=mindmap%3Ar1%3A";
    QTest::newRow("flash cards ignore the id") << "flashcards" << unit + "?open=flashcards%3A%3A";
    QTest::newRow("important questions") << "important_questions" << unit + "?tab=importantQuestions";
    QTest::newRow("quiz") << "quiz" << unit + "?tab=quiz";
    QTest::newRow("anything else") << "essay" << unit + "?tab=quiz";
  }
  void planTasksOpenTheirResource() {
    QFETCH(QString, kind);
    QFETCH(QString, location);
    QCOMPARE(PlanPage::routeFor(task(kind)), std::optional<QString>(location));
  }

  // Walks through three days: one with tasks, one with nothing but an exam, and one whose date
  // cannot be read. Each selection changes the summary, tasks, banner and closing text together.
  void theSelectedDayDrivesWhatIsShown() {
    auto use = std::make_shared<FakeGetStudyPlan>();
    WeekPlan plan;
    PlanTask questions = task("important_questions");
    questions.resources = 5;
    plan.days = {PlanDay{"2025-03-14", 30, {task("notes"), questions}}, PlanDay{"2025-03-15", 0, {}},
                 PlanDay{"bad", 10, {task("video")}}};
    plan.laterTasks = 3;
    plan.laterMinutes = 40;
    // The first exam falls on the second day of the plan, the other outside it. The days left are
    // given separately from the dates, which lets the checks below tell which of the two a text
    // uses.
    plan.exams = {PlanExam{"ml", "Machine Learning", "2025-03-15", 1}, PlanExam{"ds", "DS", "2025-04-01", 0}};
    use->p.answer = Ok{plan};
    PlanPage page(pages_, std::make_shared<PlanCubit>(use));
    QTRY_COMPARE(page.look(), PlanPage::Data);
    QCOMPARE(page.shownDay(), 0);
    const QVariantList days = page.days();
    // The first day is called "Today" by its place in the list, as the fixed date shows, so the
    // test does not depend on the clock. Later days get their weekday.
    QCOMPARE(days.at(0).toMap().value("label").toString(), QString("Today"));
    QCOMPARE(days.at(0).toMap().value("number").toString(), QString("14"));
    QCOMPARE(days.at(0).toMap().value("dot").toInt(), int(PlanPage::TaskDot));
    QCOMPARE(days.at(1).toMap().value("label").toString(), QString("Sat"));
    QCOMPARE(days.at(1).toMap().value("dot").toInt(), int(PlanPage::ExamDot));
    // An unreadable date leaves the label and number blank, but the day stays in the list and can
    // be selected.
    QCOMPARE(days.at(2).toMap().value("label").toString(), QString());
    QCOMPARE(days.at(2).toMap().value("number").toString(), QString());
    // The minutes are the day's own 30, not the 20 that its two tasks add up to.
    QCOMPARE(page.summary(), QString("2 things • about 30 min"));
    QCOMPARE(page.tasks().at(0).toMap().value("line").toString(), QString("Data Structures • 10 min"));
    // The count of 5 is shown for the questions, while the notes task above lists just course and
    // minutes.
    QCOMPARE(page.tasks().at(1).toMap().value("line").toString(), QString("Data Structures • 5 questions • 10 min"));
    QVERIFY(page.banners().isEmpty());
    // What is left after the week is held back until the last day is selected, so it is empty here
    // although three tasks remain.
    QVERIFY(page.laterText().isEmpty());
    // The wording follows the days left, not the date: 1 gives the singular "1 day to go" and 0
    // gives "today", even with a date in April.
    QCOMPARE(page.examLines(), (QStringList{"Machine Learning: 15 Mar (1 day to go)", "DS: 1 Apr (today)"}));

    page.onSelect(1);
    // The banner depends on the exam's date matching the selected day, so it says "today" although
    // the exam has one day left.
    QCOMPARE(page.banners(), QStringList{"Machine Learning exam today. Good luck!"});
    QCOMPARE(page.emptyText(), QString("Nothing planned for this day."));
    QVERIFY(page.tasks().isEmpty());

    page.onSelect(2);
    QCOMPARE(page.laterText(), QString("3 more things (about 40 min) are left after this week."));
    // The index counts within the selected day, so 0 opens the third day's video and not the first
    // day's notes.
    page.onOpen(0);
    QCOMPARE(pages_.pushed, QStringList{"/subject/resources/ds/u2?open=video%3Ar1%3A"});

    // A shorter plan after a retry shows its own last day; the choice itself is kept.
    plan.days.removeLast();
    use->p.answer = Ok{plan};
    page.onRetry();
    // Day 2 is still the choice, but it is past the end of the two remaining days, so day 1 is
    // shown. That is now the last day, which is why the closing text appears for it.
    QTRY_COMPARE(page.shownDay(), 1);
    QCOMPARE(page.laterText(), QString("3 more things (about 40 min) are left after this week."));
  }

  // With no days there is nothing to select, which `shownDay` reports as -1. The empty text is the
  // one for a finished plan, not the one for a free day, and the exams are still listed. Opening a
  // task at index 0 must then push nothing.
  void aPlanWithoutDaysShowsTheEmptyTextAndTheExams() {
    auto use = std::make_shared<FakeGetStudyPlan>();
    WeekPlan plan;
    plan.exams = {PlanExam{"ds", "DS", "2025-04-01", 3}};
    use->p.answer = Ok{plan};
    PlanPage page(pages_, std::make_shared<PlanCubit>(use));
    QTRY_COMPARE(page.look(), PlanPage::Data);
    QCOMPARE(page.shownDay(), -1);
    QVERIFY(page.days().isEmpty());
    QCOMPARE(page.emptyText(), QString("You’ve opened everything you can study right now. Nice work."));
    QVERIFY(page.summary().isEmpty());
    QVERIFY(page.laterText().isEmpty());
    QCOMPARE(page.examLines(), QStringList{"DS: 1 Apr (3 days to go)"});
    page.onOpen(0);
    QVERIFY(pages_.pushed.isEmpty());
  }
};

QTEST_MAIN(TestForYouPages)

}  // namespace tst_for_you_pages

#include "tst_for_you_pages.moc"

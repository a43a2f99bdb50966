// The for-you data layer against a fake server: the two requests on the wire, how each member of
// the dashboard and of the weekly plan reads (rounding, text forms, optional members), and the
// malformed answers that fail the whole read.
#include "app/core/strings/app_strings.h"
#include "app/features/for_you/data/for_you_json.h"
#include "app/features/for_you/data/for_you_repository_impl.h"
#include "app/features/for_you/data/remote_for_you_data_source.h"
#include "app/features/for_you/domain/for_you_use_cases.h"
#include "tests/app/features/data_rig.h"
#include "tests/fakes/settle.h"

#include <QtTest>

using namespace velmora;
using test::FakeHttpServer;
using Response = FakeHttpServer::Response;

namespace {

// JSON written with single quotes (moc misreads raw strings).
Json jsonOf(const char* text) { return Json::parse(QByteArray(text).replace('\'', '"').toStdString()); }

// A complete dashboard with `extra` members added or replacing the defaults (an object's text
// without its braces).
Json dashboard(const char* extra = "") {
  // The three lists start empty, and `revise_now` and `progress` are left out on purpose: they are
  // optional, and the "both missing" row below relies on their absence here.
  Json base = jsonOf(
      "{'hours_to_go': 7, 'percent': 38, 'streak_days': 5, 'total_minutes': 1260, "
      "'sessions_completed': 42, 'minutes_left': 840, 'to_master': 23, 'avg_session_minutes': 30, "
      "'revision': [], 'relax': [], 'history': []}");
  if (*extra) {
    const Json more = jsonOf((std::string("{") + extra + "}").c_str());
    // Replacement works on whole top-level members, with no merging inside them. An extra
    // `progress` must therefore carry every inner member the test wants to read.
    for (const auto& [k, v] : more.items()) base[k] = v;
  }
  return base;
}

// Takes the object by value, so the caller's copy keeps the member. Erasing differs from setting
// null: the reader then reports "got nothing" for a required member.
Json withoutMember(Json j, const char* key) {
  j.erase(key);
  return j;
}

// Real data source, repository and use cases stacked on the rig's fake server. Members are
// initialised in the order they are declared, each from the one before it (`api` comes from the
// base), so they must not be reordered.
struct ForYouRig : test::DataRig {
  std::shared_ptr<RemoteForYouDataSource> source = std::make_shared<RemoteForYouDataSource>(api);
  std::shared_ptr<ForYouRepositoryImpl> repository = std::make_shared<ForYouRepositoryImpl>(source);
  GetForYou getForYou{repository};
  GetStudyPlan getPlan{repository};

  // Signed in from the start, because the request test expects a Bearer token in the authorization
  // header.
  ForYouRig() { signIn(); }

  // Runs a use case's task to its end and hands back its result, so the test bodies can stay free
  // of coroutines.
  template <class T>
  static Result<T> settled(QCoro::Task<Result<T>> task) {
    auto s = test::settle(std::move(task));
    // A task that has not finished has no value to dereference. Turning it into a failure makes an
    // `isOk` check fail, and in the malformed-answer tests the text "still running" cannot match
    // the expected message.
    if (!s.done) return Err{ServerFailure("still running")};
    return *s.value;
  }
};

}  // namespace

class TestForYouData : public QObject {
  Q_OBJECT

 private slots:
  // The label texts compared below are English, and the language is shared by the whole run. A
  // test that changes it has to set it back.
  void initTestCase() { AppStrings::use("en"); }

  // Calls each use case once and then looks at what reached the server. Both answers have to be
  // readable, since a read that fails would stop the test before the requests are examined.
  void twoGetsWithTheUsualHeaders() {
    ForYouRig rig;
    rig.server.on("GET", "/for-you", Response::json(dashboard()));
    rig.server.on("GET", "/for-you/plan",
                  Response::json(jsonOf("{'days': [], 'later_tasks': 0, 'later_minutes': 0, 'exams': []}")));
    QVERIFY(ForYouRig::settled(rig.getForYou.call()).isOk());
    QVERIFY(ForYouRig::settled(rig.getPlan.call()).isOk());
    for (const char* path : {"/for-you", "/for-you/plan"}) {
      const auto requests = rig.requestsTo(path);
      // A failed QCOMPARE leaves the test function, so the indexing below is not reached with an
      // empty list. The count also shows that one call sends one request.
      QCOMPARE(requests.size(), 1);
      QCOMPARE(requests[0].method, QByteArray("GET"));
      QVERIFY(requests[0].query.isEmpty());
      QVERIFY(requests[0].header("authorization").startsWith("Bearer "));
      QCOMPARE(requests[0].header("x-device-id"), test::DataRig::deviceId.toLatin1());
    }
  }

  // Reads one dashboard that mixes complete, missing, null and wrongly typed members, to pin which
  // of them are converted, which get a default and which stay absent.
  void aFullDashboardReadsInOrder() {
    const ForYouData d = forYouFromJson(dashboard(
        "'hours_to_go': 2.5, 'percent': -2.5,"
        "'revision': [{'title': 'Stacks', 'course_id': 'CS201', 'unit_id': 'u07b', 'kind': 'flashcards',"
        "  'duration': 20, 'used_by': 4.4, 'used_by_avatars': ['a.png', 5, null]},"
        " {'title': 'SQL', 'course_id': 'db', 'unit_id': 'intro', 'kind': 'mindmaps', 'used_by': null}],"
        "'relax': [{'title': 'Box', 'subtitle': 'Calm', 'kind': '2 min', 'slug': 7},"
        " {'title': 'Worry', 'subtitle': 'Out', 'kind': '3 min', 'image': 'https://img.test/w.png', 'slug': null}],"
        "'revise_now': {'title': 'Data Structures'},"
        "'history': [{'title': 'Arrays', 'course_id': 'ds', 'duration': '35 min', 'kind': 'videos'}],"
        "'progress': {'days': ['2024-05-06', 2], 'series': {'all': [3, 4.5]}}"));
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3. `used_by` is rounded as
    // well, from 4.4 to 4.
    QCOMPARE(d.hoursToGo, 3);
    QCOMPARE(d.percent, -3);
    QCOMPARE(d.avgSessionMinutes, 30);
    QCOMPARE(d.revision.size(), 2);
    const RevisionItem& first = d.revision[0];
    // A numeric duration is turned into text, while a missing one gives an empty string, as the
    // second item shows.
    QCOMPARE(first.duration, QString("20"));
    QCOMPARE(first.usedBy.value_or(-1), 4);
    // Elements that are not text are kept in their JSON text form rather than dropped, so the list
    // keeps its length and null becomes the word "null".
    QCOMPARE(first.usedByAvatars, (QStringList{"a.png", "5", "null"}));
    // The label takes the digits of the unit id as written: "u07b" keeps its leading zero and
    // loses the letter after it. An id without digits, such as "intro", gives the bare word.
    QCOMPARE(first.unitLabel(), QString("Unit 07"));
    QCOMPARE(d.revision[1].duration, QString());
    QVERIFY(!d.revision[1].usedBy.has_value());
    QVERIFY(d.revision[1].usedByAvatars.isEmpty());
    QCOMPARE(d.revision[1].unitLabel(), QString("Unit"));
    // A missing image and a null slug both read as empty text, unlike the avatars above, where
    // null becomes "null". The number 7 becomes the slug "7".
    QCOMPARE(d.relax[0], (StudyItem{"Box", "Calm", "2 min", "", "7"}));
    QCOMPARE(d.relax[1], (StudyItem{"Worry", "Out", "3 min", "https://img.test/w.png", ""}));
    QVERIFY(d.reviseNow.has_value());
    // The title alone is enough for a target. The first and third fields then hold the word
    // "null", which shows up in the label, while the missing unit id is empty, which the page
    // takes as nothing to open.
    QCOMPARE(*d.reviseNow, (ReviseNow{"null", "Data Structures", "null", ""}));
    QCOMPARE(d.reviseNow->label(), QString("Data Structures (null)"));
    QCOMPARE(d.history[0].subtitle(), QString("ds • 35 min"));
    QCOMPARE(d.progress.days, (QStringList{"2024-05-06", "2"}));
    QCOMPARE(d.progress.of("all"), (QList<double>{3.0, 4.5}));
    // A series the server did not send reads as zeros, two here to match the two days, so a chart
    // can draw it without a special case.
    QCOMPARE(d.progress.of("notes"), (QList<double>{0.0, 0.0}));
  }

  // The bare word is translated, but a label with a number reads "Unit 12" even while Hindi is
  // selected.
  void theUnitLabelFollowsTheLanguage() {
    RevisionItem item;
    item.unitId = "intro";
    AppStrings::use("hi");
    QCOMPARE(item.unitLabel(), AppStrings::unit2());
    // Without this check the comparison above would also pass if the language had not changed,
    // because both sides would be the English word.
    QVERIFY(item.unitLabel() != QString("Unit"));
    item.unitId = "u12-3";
    QCOMPARE(item.unitLabel(), QString("Unit 12"));
    AppStrings::use("en");
  }

  // These two members are lenient at their top level: a value that is not an object counts as
  // absent instead of failing the read. An empty object is still an object, so `'revise_now': {}`
  // gives a target.
  void reviseNowAndProgressTakeAnyValue_data() {
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<bool>("hasTarget");
    QTest::addColumn<int>("days");
    QTest::newRow("both missing") << QByteArray("") << false << 0;
    QTest::newRow("null") << QByteArray("'revise_now': null, 'progress': null") << false << 0;
    QTest::newRow("a string and an array") << QByteArray("'revise_now': 'ds', 'progress': [1]") << false << 0;
    QTest::newRow("an array target") << QByteArray("'revise_now': []") << false << 0;
    QTest::newRow("an object, empty progress") << QByteArray("'revise_now': {}, 'progress': {}") << true << 0;
    QTest::newRow("one day") << QByteArray("'progress': {'days': ['2024-05-06'], 'series': {'all': [3]}}") << false
                             << 1;
  }
  void reviseNowAndProgressTakeAnyValue() {
    QFETCH(QByteArray, extra);
    QFETCH(bool, hasTarget);
    QFETCH(int, days);
    // Parses directly without a server, since the rows concern the reader alone. The empty `extra`
    // of the first row leaves the default dashboard unchanged.
    const ForYouData d = forYouFromJson(dashboard(extra.constData()));
    QCOMPARE(d.reviseNow.has_value(), hasTarget);
    QCOMPARE(d.progress.days.size(), days);
  }

  void aMalformedDashboardFailsAsAWhole_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("message");
    // The reverse of `jsonOf`: double quotes become single ones so that the test body can turn
    // them back. This holds as long as no value in the rows contains a quote of either kind.
    const auto dump = [](const Json& j) { return QByteArray::fromStdString(j.dump()).replace('"', '\''); };
    // The answer itself is reported under the name "for-you". A bad list element further down is
    // reported under the name of its list, such as "revision".
    QTest::newRow("a list") << QByteArray("[]") << "Expected an object for \"for-you\", got a list";
    QTest::newRow("no hours") << dump(withoutMember(dashboard(), "hours_to_go"))
                              << "Expected a number for \"hours_to_go\", got nothing";
    QTest::newRow("hours as text") << dump(dashboard("'hours_to_go': '7'"))
                                   << "Expected a number for \"hours_to_go\", got text";
    QTest::newRow("no history") << dump(withoutMember(dashboard(), "history"))
                                << "Expected a list for \"history\", got nothing";
    QTest::newRow("a revision element that is text")
        << dump(dashboard("'revision': ['x']")) << "Expected an object for \"revision\", got text";
    // Text is not converted to a number, even when it looks like one. Null is accepted for this
    // member, as the full dashboard shows.
    QTest::newRow("used_by as text")
        << dump(
               dashboard("'revision': [{'title': 't', 'course_id': 'c', 'unit_id': 'u', 'kind': 'k', 'used_by': '4'}]"))
        << "Expected a number for \"used_by\", got text";
    // Leaving the avatars out gives an empty list, but a present value of the wrong type fails the
    // read.
    QTest::newRow("avatars as an object")
        << dump(dashboard("'revision': [{'title': 't', 'course_id': 'c', 'unit_id': 'u', 'kind': 'k', "
                          "'used_by_avatars': {}}]"))
        << "Expected a list for \"used_by_avatars\", got an object";
    // `subtitle` is required in a relax item, whereas `image` may be missing.
    QTest::newRow("a relax item without subtitle")
        << dump(dashboard("'relax': [{'title': 't', 'kind': 'k'}]")) << "Expected text for \"subtitle\", got nothing";
    // Series values have a message of their own that names the series and quotes the offending
    // value, since the member name alone would not locate it.
    QTest::newRow("a text among the values")
        << dump(dashboard("'progress': {'days': ['a'], 'series': {'all': [1, 'x']}}"))
        << "Expected a number in the series \"all\", got x";
    // The leniency towards `progress` ends at its outer type. Once it is an object, a wrongly
    // typed `series` or `days` inside it fails the whole dashboard.
    QTest::newRow("series as a list") << dump(dashboard("'progress': {'series': [1]}"))
                                      << "Expected an object for \"series\", got a list";
    QTest::newRow("days as text") << dump(dashboard("'progress': {'days': 'mon'}"))
                                  << "Expected a list for \"days\", got text";
  }
  // Sends each answer through server, data source, repository and use case, so it also shows that
  // the reader's message arrives unchanged as a failure result.
  void aMalformedDashboardFailsAsAWhole() {
    QFETCH(QByteArray, answer);
    QFETCH(QString, message);
    ForYouRig rig;
    rig.server.on("GET", "/for-you", Response::json(jsonOf(answer.constData())));
    const auto result = ForYouRig::settled(rig.getForYou.call());
    QVERIFY(result.isErr());
    QCOMPARE(result.failure().message(), message);
  }

  // The tasks go from complete to sparse. Minutes and resource counts are rounded like the
  // dashboard's numbers: 12.5 gives 13, 2.6 gives 3 and 40.5 gives 41.
  void aPlanReadsWithItsDefaults() {
    const WeekPlan plan = weekPlanFromJson(
        jsonOf("{'days': [{'date': '2025-03-14', 'minutes': 12.5, 'tasks': ["
               "  {'kind': 'important_questions', 'title': 'Practise', 'course_id': 'db', 'course_title': 'DBMS',"
               "   'unit_id': 'u2', 'resource_id': '', 'minutes': 20, 'resources': 2.6},"
               "  {'kind': 'notes', 'title': 'Read', 'course_id': 'ds', 'course_title': 'DS', 'unit_id': 'u1',"
               "   'resource_id': 'n1', 'minutes': 5, 'resources': null},"
               "  {'kind': 3, 'title': 'Quiz', 'course_id': 'ds', 'unit_id': 'u1', 'minutes': 4}]},"
               " {'minutes': 0, 'tasks': []}],"
               " 'later_tasks': 3, 'later_minutes': 40.5,"
               " 'exams': [{'course_id': 'ds', 'course_title': 'DS', 'date': '2025-03-20', 'days_left': 6}]}"));
    QCOMPARE(plan.days.size(), 2);
    QCOMPARE(plan.days[0].minutes, 13);
    QCOMPARE(plan.days[0].tasks[0].resources, 3);
    // A null count reads as 1, and so does the missing count of the third task.
    QCOMPARE(plan.days[0].tasks[1].resources, 1);
    // Missing texts in a task read as the word "null", here the course title and the resource id,
    // and the numeric kind 3 becomes "3". An empty `resource_id`, as in the first task, is a
    // different case from a missing one.
    const PlanTask third{"3", "Quiz", "ds", "null", "u1", "null", 4, 1};
    QCOMPARE(plan.days[0].tasks[2], third);
    QCOMPARE(plan.days[1].date, QString("null"));
    QCOMPARE(plan.laterMinutes, 41);
    QCOMPARE(plan.exams, (QList<PlanExam>{{"ds", "DS", "2025-03-20", 6}}));
  }

  // Each row breaks one required member. Day and task minutes share the same message, so the rows
  // are arranged to tell them apart: one has a day with no tasks, the other a day whose own
  // minutes are present.
  void aMalformedPlanFailsAsAWhole_data() {
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("a list") << QByteArray("[]") << "Expected an object for \"plan\", got a list";
    QTest::newRow("no days") << QByteArray("{'later_tasks': 0, 'later_minutes': 0, 'exams': []}")
                             << "Expected a list for \"days\", got nothing";
    QTest::newRow("a day without minutes")
        << QByteArray("{'days': [{'date': 'd', 'tasks': []}], 'later_tasks': 0, 'later_minutes': 0, 'exams': []}")
        << "Expected a number for \"minutes\", got nothing";
    QTest::newRow("a task without minutes")
        << QByteArray(
               "{'days': [{'date': 'd', 'minutes': 1, 'tasks': [{'kind': 'notes'}]}], 'later_tasks': 0, "
               "'later_minutes': 0, 'exams': []}")
        << "Expected a number for \"minutes\", got nothing";
    // Null or nothing would give the default of 1 here, but text is refused.
    QTest::newRow("resources as text")
        << QByteArray(
               "{'days': [{'date': 'd', 'minutes': 1, 'tasks': [{'minutes': 1, 'resources': '2'}]}], "
               "'later_tasks': 0, 'later_minutes': 0, 'exams': []}")
        << "Expected a number for \"resources\", got text";
    QTest::newRow("no later_tasks") << QByteArray("{'days': [], 'later_minutes': 0, 'exams': []}")
                                    << "Expected a number for \"later_tasks\", got nothing";
    QTest::newRow("an exam without days_left")
        << QByteArray("{'days': [], 'later_tasks': 0, 'later_minutes': 0, 'exams': [{'date': 'd'}]}")
        << "Expected a number for \"days_left\", got nothing";
  }
  // Takes the same full path as the dashboard's malformed answers, through the plan use case and
  // its own address.
  void aMalformedPlanFailsAsAWhole() {
    QFETCH(QByteArray, answer);
    QFETCH(QString, message);
    ForYouRig rig;
    rig.server.on("GET", "/for-you/plan", Response::json(jsonOf(answer.constData())));
    const auto result = ForYouRig::settled(rig.getPlan.call());
    QVERIFY(result.isErr());
    QCOMPARE(result.failure().message(), message);
  }

  // Exams alone leave a plan empty, because the question is whether there is work to do. Work
  // beyond the listed days counts even when the days hold no tasks.
  void isEmptyCountsTasksAndWhatIsLeftButNotExams_data() {
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("later");
    QTest::addColumn<bool>("exam");
    QTest::addColumn<bool>("empty");
    QTest::newRow("nothing at all") << 0 << 0 << false << true;
    QTest::newRow("only an exam") << 0 << 0 << true << true;
    QTest::newRow("work after the week") << 0 << 2 << false << false;
    QTest::newRow("a task") << 1 << 0 << false << false;
  }
  void isEmptyCountsTasksAndWhatIsLeftButNotExams() {
    QFETCH(int, tasks);
    QFETCH(int, later);
    QFETCH(bool, exam);
    QFETCH(bool, empty);
    WeekPlan plan;
    // The first day is without tasks in every row and the tasks go into the second, so looking at
    // the first day alone would give the wrong answer for "a task".
    plan.days = {PlanDay{"d1", 0, {}}, PlanDay{"d2", 0, QList<PlanTask>(tasks)}};
    plan.laterTasks = later;
    if (exam) plan.exams = {PlanExam{"c", "C", "d1", 0}};
    QCOMPARE(plan.isEmpty(), empty);
  }
};

// No windows are needed, so a core application is enough. The moc include has to follow the class,
// which is declared in this source file.
QTEST_GUILESS_MAIN(TestForYouData)
#include "tst_for_you_data.moc"

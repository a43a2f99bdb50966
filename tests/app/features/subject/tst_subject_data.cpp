// The courses data layer against a fake server: each call's method, path (ids encoded as single
// segments), query, headers and body; the results the repository gives for answers, error
// answers, a dead connection and unreadable answers; the use cases' records reaching the right
// arguments; and the bookmarks store, which throws instead.
#include "app/core/network/api_exception.h"
#include "app/features/bookmarks/data/remote_bookmarks_repository.h"
#include "app/features/subject/data/remote_subject_data_source.h"
#include "app/features/subject/data/subject_repository_impl.h"
#include "app/features/subject/domain/subject_use_cases.h"
#include "tests/app/features/data_rig.h"
#include "tests/fakes/settle.h"

#include <QtTest>

#include <functional>

using namespace velmora;
using test::FakeHttpServer;
using Response = FakeHttpServer::Response;

namespace tst_subject_data {

namespace {

// Runs the repository and the bookmarks store over a real client against a fake HTTP server, so a
// single call passes through path encoding, sending, reading and the turning of errors into
// messages. SubjectRig ties these together, signed in and with a fixed clock. The use cases are
// tested apart from the network, over RecordingRepository, which logs the arguments that reach it.
// Repository calls go through SubjectRig::run() and give a Result, while the bookmarks calls are
// settled directly so that their exceptions can be examined.
const QDateTime kNow(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);

// Every single quote becomes a double one, so {'a':1} reads as {"a":1}. A text given here can't
// contain an apostrophe.
Json jsonOf(const char* text) { return Json::parse(QByteArray(text).replace('\'', '"').toStdString()); }

// Expected JSON text written with single quotes (moc misreads raw strings).
QByteArray q(const char* text) { return QByteArray(text).replace('\'', '"'); }

// The id is the only part that varies, so several courses made here fall into the same category.
Json course(const char* id = "c1") {
  Json c = jsonOf(
      "{'code': 'CS101', 'title': 'Data Structures', 'category': 'program-core',"
      " 'description': 'Lists.', 'price': 499}");
  c["id"] = id;
  return c;
}

Json unit() { return jsonOf("{'id': 'u1', 'index': 1, 'title': 'Arrays'}"); }

// The base is built before the members, so its api is ready when the source and the bookmarks
// store take it. The repository needs the source and so comes after it.
struct SubjectRig : test::DataRig {
  // The clock always gives kNow, so labels such as "2 min ago" don't depend on when the test runs.
  std::shared_ptr<RemoteSubjectDataSource> source = std::make_shared<RemoteSubjectDataSource>(api, [] { return kNow; });
  std::shared_ptr<SubjectRepositoryImpl> repository = std::make_shared<SubjectRepositoryImpl>(source);
  RemoteBookmarksRepository bookmarks{api};

  // Signed in from the start, because each request is expected to carry the token.
  SubjectRig() { signIn(); }

  // Waits for the task and hands back its result. One that doesn't finish has no value to take, so
  // it becomes a failure with its own text and shows up in the comparison.
  template <class T>
  Result<T> run(QCoro::Task<Result<T>> task) {
    auto s = test::settle(std::move(task));
    if (!s.done) return Err{ServerFailure("still running")};
    return *s.value;
  }
  // Gives "ok" for success and the message for a failure, so a test compares one string whatever
  // type the call returns, and a mismatch shows the real error.
  template <class T>
  static QString messageOf(const Result<T>& r) {
    return r.isErr() ? r.failure().message() : QStringLiteral("ok");
  }
};

// A repository that records what reached it, for the use cases.
class RecordingRepository : public SubjectRepository {
 public:
  QStringList calls;
  // Kept apart from the log, whose quiz line has only the ids and the seconds.
  QuizAnswers answers;

  QCoro::Task<Result<CoursesByCategory>> getCoursesByCategory(bool all) override {
    // A bool is written as a number here, so asking for all courses logs "courses 1".
    calls << QString("courses %1").arg(all);
    co_return Ok(CoursesByCategory{});
  }
  QCoro::Task<Result<QList<Branch>>> getBranches() override {
    calls << "branches";
    co_return Ok(QList<Branch>{});
  }
  QCoro::Task<Result<void>> enroll(QString courseId) override { return done("enroll " + courseId); }
  QCoro::Task<Result<SubjectDetail>> getSubject(QString courseId) override {
    calls << "subject " + courseId;
    // A failure spares building a whole detail. The use case test checks only that the task
    // finishes and what was logged.
    co_return Err{ServerFailure("none")};
  }
  QCoro::Task<Result<UnitResources>> getUnitResources(QString courseId, QString unitId) override {
    calls << "unit " + courseId + " " + unitId;
    co_return Err{ServerFailure("none")};
  }
  QCoro::Task<Result<void>> submitReview(QString courseId, int rating, QString comment) override {
    return done(QString("review %1 %2 %3").arg(courseId).arg(rating).arg(comment));
  }
  QCoro::Task<Result<void>> reportReview(QString courseId, QString reviewId, QString reason) override {
    return done("report " + courseId + " " + reviewId + " " + reason);
  }
  QCoro::Task<Result<void>> blockReviewer(QString courseId, QString reviewId) override {
    return done("block " + courseId + " " + reviewId);
  }
  QCoro::Task<Result<ActivityProgress>> reportActivity(ResourceActivity a) override {
    // Only the resource id is logged, so the other fields of an activity are not covered by the
    // use case test.
    calls << "activity " + a.resourceId;
    co_return Ok(ActivityProgress{});
  }
  QCoro::Task<Result<QuizResult>> submitQuiz(QString courseId, QString unitId, QuizAnswers a, int seconds) override {
    // The two ids are filled in by one call and the seconds by the next, giving "quiz c1 u1 30".
    calls << QString("quiz %1 %2 %3").arg(courseId, unitId).arg(seconds);
    answers = a;
    co_return Ok(QuizResult{});
  }
  QCoro::Task<Result<QList<QuizQuestion>>> getQuiz(QString courseId, QString unitId) override {
    calls << "get quiz " + courseId + " " + unitId;
    co_return Ok(QList<QuizQuestion>{});
  }
  QCoro::Task<Result<QList<SuggestionSubject>>> getSuggestionOptions() override {
    calls << "options";
    co_return Ok(QList<SuggestionSubject>{});
  }
  QCoro::Task<Result<void>> suggestCourses(QStringList subjects, QString text) override {
    return done("suggest " + subjects.join(",") + " " + text);
  }

 private:
  // Shared by the calls that return no value. The text is taken by value so that the coroutine
  // owns its copy.
  QCoro::Task<Result<void>> done(QString call) {
    calls << call;
    co_return Ok<void>{};
  }
};

}  // namespace

class TestSubjectData : public QObject {
  Q_OBJECT

 private slots:
  // Every call: method, path as sent, query, body, and that each carries the student's token and
  // device. Ids with "/", "?", "#", spaces or "%" stay inside their one segment.
  void requestsOnTheWire_data() {
    // The key of the call to make, looked up in the map in the test below.
    QTest::addColumn<QString>("call");
    QTest::addColumn<QByteArray>("method");
    // The path and query exactly as sent, still encoded.
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("body");  // empty for none

    // The scope is sent only for the student's own courses; asking for all of them leaves the
    // query out.
    QTest::newRow("my courses") << "courses-mine" << QByteArray("GET") << QByteArray("/courses?scope=enrolled")
                                << QByteArray();
    QTest::newRow("all courses") << "courses-all" << QByteArray("GET") << QByteArray("/courses") << QByteArray();
    QTest::newRow("branches") << "branches" << QByteArray("GET") << QByteArray("/branches") << QByteArray();
    // The id is "c 1/2": the space becomes %20 and the slash %2F, so it stays one segment.
    QTest::newRow("enroll") << "enroll" << QByteArray("POST") << QByteArray("/courses/c%201%2F2/enroll")
                            << QByteArray();
    QTest::newRow("detail") << "subject" << QByteArray("GET") << QByteArray("/courses/c%201%2F2") << QByteArray();
    // In "u?1#" the question mark would start a query and the hash a fragment, so they are sent as
    // %3F and %23.
    QTest::newRow("unit") << "unit" << QByteArray("GET") << QByteArray("/courses/c%201%2F2/units/u%3F1%23")
                          << QByteArray();
    QTest::newRow("review") << "review" << QByteArray("POST") << QByteArray("/courses/c%201%2F2/reviews")
                            << q("{'rating':4,'comment':'Clear'}");
    // The dots in "r/../x" stay as they are. With the slashes around them encoded they are no
    // longer a segment of their own and can't lead to a parent path.
    QTest::newRow("report") << "report" << QByteArray("POST")
                            << QByteArray("/courses/c%201%2F2/reviews/r%2F..%2Fx/report") << q("{'reason':'Spam'}");
    QTest::newRow("block") << "block" << QByteArray("POST") << QByteArray("/courses/c%201%2F2/reviews/r%2F..%2Fx/block")
                           << QByteArray();
    // Ids in a body are sent as they are, without path encoding. The test doesn't set completed,
    // so false is its default.
    QTest::newRow("activity") << "activity" << QByteArray("POST") << QByteArray("/activities")
                              << q("{'course_id':'c "
                                   "1/"
                                   "2','unit_id':'u?1#','resource_id':'n1','resource_type':'notes','name':'Notes','"
                                   "seconds':42,'completed':false}");
    // The answers go out in the order given, q2 before q1, and are not sorted by question.
    QTest::newRow("quiz attempt")
        << "attempt" << QByteArray("POST") << QByteArray("/courses/c%201%2F2/units/u%3F1%23/quiz/attempts")
        << q("{'answers':[{'question_id':'q2','option_index':1},{'question_id':'q1','option_index':3}],'seconds':61}");
    QTest::newRow("quiz") << "quiz" << QByteArray("GET") << QByteArray("/courses/c%201%2F2/units/u%3F1%23/quiz")
                          << QByteArray();
    QTest::newRow("options") << "options" << QByteArray("GET") << QByteArray("/course-suggestions/options")
                             << QByteArray();
    // An empty list of subjects is still sent as [], not left out.
    QTest::newRow("suggest") << "suggest" << QByteArray("POST") << QByteArray("/course-suggestions")
                             << q("{'subjects':[],'text':'Compilers'}");
  }
  void requestsOnTheWire() {
    QFETCH(QString, call);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, body);

    SubjectRig rig;
    // Chosen to hold the characters that would break a path if they went out unencoded.
    const QString courseId = "c 1/2", unitId = "u?1#", reviewId = "r/../x";
    FakeHttpServer& s = rig.server;
    // All the routes are set for each row, though the row uses only one. They are written with
    // decoded ids; the encoded form is checked on the request itself.
    s.on("GET", "/courses", Response::json(Json::array({course()})));
    s.on("GET", "/branches", Response::json(Json::array()));
    s.on("POST", "/courses/c 1/2/enroll", Response::empty());
    // About the least a course answer may hold: units and reviews can be missing, but the plan
    // can't, as failuresBecomeMessages() shows.
    Json detail{{"course", course()}, {"plan", jsonOf("{'name': 'P', 'tag': 'T', 'features': [], 'price': 1}")}};
    s.on("GET", "/courses/c 1/2", Response::json(detail));
    s.on("GET", "/courses/c 1/2/units/u?1#", Response::json(Json{{"course", course()}, {"unit", unit()}}));
    s.on("POST", "/courses/c 1/2/reviews", Response::empty());
    // A call without a value accepts an answer with a body and ignores what is in it.
    s.on("POST", "/courses/c 1/2/reviews/r/../x/report", Response::json(Json{{"ok", true}}));
    s.on("POST", "/courses/c 1/2/reviews/r/../x/block", Response::empty(200));
    s.on("POST", "/activities",
         Response::json(jsonOf("{'course_id': 'c', 'unit_id': 'u', 'course_progress': 1, 'unit_progress': 2}")));
    s.on("POST", "/courses/c 1/2/units/u?1#/quiz/attempts",
         Response::json(jsonOf("{'attempt_no': 1, 'score_percent': 50, 'correct': 1, 'total': 2}")));
    s.on("GET", "/courses/c 1/2/units/u?1#/quiz", Response::json(jsonOf("{'quiz': []}")));
    s.on("GET", "/course-suggestions/options", Response::json(jsonOf("{'subjects': []}")));
    s.on("POST", "/course-suggestions", Response::empty());

    SubjectRepository& r = *rig.repository;
    // Each entry makes its call only when it is invoked, so building the map sends nothing. A row
    // whose key is missing here makes at() throw.
    const std::map<QString, std::function<QString()>> calls = {
        {"courses-mine", [&] { return SubjectRig::messageOf(rig.run(r.getCoursesByCategory(false))); }},
        {"courses-all", [&] { return SubjectRig::messageOf(rig.run(r.getCoursesByCategory(true))); }},
        {"branches", [&] { return SubjectRig::messageOf(rig.run(r.getBranches())); }},
        {"enroll", [&] { return SubjectRig::messageOf(rig.run(r.enroll(courseId))); }},
        {"subject", [&] { return SubjectRig::messageOf(rig.run(r.getSubject(courseId))); }},
        {"unit", [&] { return SubjectRig::messageOf(rig.run(r.getUnitResources(courseId, unitId))); }},
        {"review", [&] { return SubjectRig::messageOf(rig.run(r.submitReview(courseId, 4, "Clear"))); }},
        {"report", [&] { return SubjectRig::messageOf(rig.run(r.reportReview(courseId, reviewId, "Spam"))); }},
        {"block", [&] { return SubjectRig::messageOf(rig.run(r.blockReviewer(courseId, reviewId))); }},
        {"activity",
         [&] {
           return SubjectRig::messageOf(rig.run(r.reportActivity({.courseId = courseId,
                                                                  .unitId = unitId,
                                                                  .resourceId = "n1",
                                                                  .resourceType = "notes",
                                                                  .name = "Notes",
                                                                  .seconds = 42})));
         }},
        {"attempt",
         [&] {
           return SubjectRig::messageOf(rig.run(r.submitQuiz(courseId, unitId, {{"q2", 1}, {"q1", 3}}, 61)));
         }},
        {"quiz", [&] { return SubjectRig::messageOf(rig.run(r.getQuiz(courseId, unitId))); }},
        {"options", [&] { return SubjectRig::messageOf(rig.run(r.getSuggestionOptions())); }},
        {"suggest", [&] { return SubjectRig::messageOf(rig.run(r.suggestCourses({}, "Compilers"))); }},
    };
    // Checked before the request, so a call that failed early shows its message and not just a
    // wrong request count.
    QCOMPARE(calls.at(call)(), QString("ok"));

    // Exactly one request: no repeat, and no second call to fetch something more.
    QCOMPARE(s.requests().size(), 1);
    const auto request = s.lastRequest();
    QCOMPARE(request.method, method);
    QCOMPARE(request.target, target);
    QCOMPARE(request.header("authorization"), QByteArray("Bearer id-token-1"));
    QCOMPARE(request.header("x-device-id"), test::DataRig::deviceId.toUtf8());
    // An empty column means that no body may be sent at all. Otherwise the bytes must match,
    // including the order of the keys.
    if (body.isEmpty())
      QVERIFY2(request.body.isEmpty(), request.body.constData());
    else
      QCOMPARE(request.body, body);
  }

  void answersBecomeValues() {
    SubjectRig rig;
    // Both courses have the same category, so the answer becomes one group holding two courses.
    rig.server.on("GET", "/courses", Response::json(Json::array({course("a"), course("b")})));
    const auto courses = rig.run(rig.repository->getCoursesByCategory(true));
    QVERIFY(courses.isOk());
    QCOMPARE(courses.value().size(), 1);
    QCOMPARE(courses.value()[0].courses.size(), 2);

    // The review was written at 11:58 and the fixed clock says 12:00, which gives the label of two
    // minutes checked below.
    Json detail{{"course", course()},
                {"plan", jsonOf("{'name': 'P', 'tag': 'T', 'features': [], 'price': 1}")},
                {"reviews", jsonOf("[{'id': 'r', 'author': 'A', 'rating': 4, 'comment': 'C',"
                                   " 'created_at': '2026-12-16T11:58:00Z'}]")}};
    rig.server.on("GET", "/courses/c1", Response::json(detail));
    const auto subject = rig.run(rig.repository->getSubject("c1"));
    QVERIFY2(subject.isOk(), qPrintable(SubjectRig::messageOf(subject)));
    // The label is fixed against the data source's clock when the answer is read.
    QCOMPARE(subject.value().reviews[0].createdLabel, QString("2 min ago"));

    // The rewards are optional: the activity answer in requestsOnTheWire() has none and is read
    // without error.
    rig.server.on("POST", "/activities",
                  Response::json(jsonOf("{'course_id': 'c1', 'unit_id': 'u1', 'course_progress': 40, 'unit_progress':"
                                        " 75, 'mudras_earned': [{'amount': 10, 'reason': 'Notes'}]}")));
    const auto progress = rig.run(rig.repository->reportActivity({.courseId = "c1", .unitId = "u1"}));
    QVERIFY(progress.isOk());
    // The inner parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    QCOMPARE(progress.value().mudrasEarned, QList<MudraReward>{(MudraReward{10, "Notes"})});
  }

  // What the student is shown when a call fails: the server's message, the client's network text,
  // or the reading error; an id that cannot be a segment fails before anything is sent.
  void failuresBecomeMessages() {
    SubjectRig rig;
    // The student sees the server's own sentence, not the status or the error code.
    rig.server.on("GET", "/courses/gone", Response::error(404, "not_found", "This course doesn\u2019t exist."));
    QCOMPARE(SubjectRig::messageOf(rig.run(rig.repository->getSubject("gone"))),
             QString("This course doesn\u2019t exist."));

    // The connection ends without an answer, so there is no server message and the client's own
    // text is used.
    rig.server.on("POST", "/courses/c1/enroll", Response::withFault(Response::Fault::CloseWithoutAnswer));
    QCOMPARE(SubjectRig::messageOf(rig.run(rig.repository->enroll("c1"))),
             QString("Can\u2019t reach Velmora right now. Check your connection and try again."));

    // Both progress numbers are missing. Reading stops at the first, so the message names
    // course_progress only.
    rig.server.on("POST", "/activities", Response::json(jsonOf("{'course_id': 'c1', 'unit_id': 'u1'}")));
    QCOMPARE(SubjectRig::messageOf(rig.run(rig.repository->reportActivity({.courseId = "c1", .unitId = "u1"}))),
             QString("Expected a number for \"course_progress\", got nothing"));

    // The same rule for a nested object: an answer without its plan is refused as a whole, not
    // shown in part.
    rig.server.on("GET", "/courses/c1", Response::json(Json{{"course", course()}}));
    QCOMPARE(SubjectRig::messageOf(rig.run(rig.repository->getSubject("c1"))),
             QString("Expected an object for \"plan\", got nothing"));

    // The calls above did send requests. The log is emptied so that the check after the loop
    // counts only those made with bad ids.
    rig.server.clearRequests();
    // An empty id would leave an empty segment, and "." and ".." have a special meaning in a path
    // that encoding can't remove, since a dot is not an escaped character.
    for (const QString& id : {QString(), QString("."), QString("..")}) {
      QCOMPARE(SubjectRig::messageOf(rig.run(rig.repository->getSubject(id))),
               QString("Something went wrong. Try again."));
      // The bad id is now in the second place, as a unit and then as a review, while the course id
      // is a good one.
      QVERIFY(rig.run(rig.repository->getUnitResources("c1", id)).isErr());
      QVERIFY(rig.run(rig.repository->reportReview("c1", id, "Spam")).isErr());
    }
    // Nine calls failed in the loop, and none of them reached the server.
    QVERIFY(rig.server.requests().isEmpty());
  }

  void useCasesHandRecordsOnInOrder() {
    auto repository = std::make_shared<RecordingRepository>();
    // Takes a task of any type and asks only whether it finished, because some of the recorder's
    // answers are failures on purpose.
    auto run = [](auto task) { return test::settle(std::move(task)).done; };
    QVERIFY(run(GetCourses(repository).call({.all = true})));
    QVERIFY(run(GetBranches(repository).call()));
    QVERIFY(run(EnrollCourse(repository).call("c1")));
    QVERIFY(run(GetSubject(repository).call("c1")));
    QVERIFY(run(GetUnitResources(repository).call({.courseId = "c1", .unitId = "u1"})));
    // The record lists the comment before the course id, while the repository takes course,
    // rating, comment. Two of these are strings, so a swap would compile and only the log would
    // show it.
    QVERIFY(run(SubmitReview(repository).call({.comment = "Clear", .courseId = "c1", .rating = 5})));
    // Here all three fields are strings, and the reason stands before the review id in the record
    // but after it in the repository's call.
    QVERIFY(run(ReportReview(repository).call({.courseId = "c1", .reason = "Spam", .reviewId = "r1"})));
    QVERIFY(run(BlockReviewer(repository).call({.courseId = "c1", .reviewId = "r1"})));
    QVERIFY(run(ReportActivity(repository).call({.resourceId = "n1"})));
    QVERIFY(run(SubmitQuiz(repository)
                    .call({.answers = {{"q3", 0}, {"q1", 2}}, .courseId = "c1", .seconds = 30, .unitId = "u1"})));
    QVERIFY(run(GetQuiz(repository).call({.courseId = "c1", .unitId = "u2"})));
    QVERIFY(run(GetSuggestionOptions(repository).call()));
    QVERIFY(run(SuggestCourses(repository).call({.subjects = {"A", "B"}, .text = "More"})));
    // One entry for each use case, in the order called. Each entry has its arguments in the
    // repository's order, not the record's.
    QCOMPARE(repository->calls, (QStringList{"courses 1", "branches", "enroll c1", "subject c1", "unit c1 u1",
                                             "review c1 5 Clear", "report c1 r1 Spam", "block c1 r1", "activity n1",
                                             "quiz c1 u1 30", "get quiz c1 u2", "options", "suggest A,B More"}));
    // The answers keep the order they were given in, q3 before q1.
    QCOMPARE(repository->answers, (QuizAnswers{{"q3", 0}, {"q1", 2}}));
  }

  // The bookmarks store throws what went wrong; the state holder above it catches.
  void bookmarksOnTheWire() {
    SubjectRig rig;
    // The answer has no subtitle and is still accepted. The marker is text, even when it looks
    // like a number.
    rig.server.on("GET", "/bookmarks",
                  Response::json(jsonOf("[{'kind': 'video', 'course_id': 'c1', 'unit_id': 'u1', 'resource_id': 'v1',"
                                        " 'marker': '95', 'title': 'Queries'}]")));
    rig.server.on("PUT", "/bookmarks", Response::empty());
    rig.server.on("DELETE", "/bookmarks", Response::empty());

    const auto all = test::settle(rig.bookmarks.all());
    // Both are checked before the value is used: the task might not have finished, or might have
    // thrown.
    QVERIFY(all.done && !all.error);
    QCOMPARE(all.value->size(), 1);
    QCOMPARE(all.value->first().marker, QString("95"));

    // The marker is left unset to show how it is sent: as an empty text in the body and as an
    // empty parameter in the query.
    const Bookmark question{.kind = BookmarkKind::importantQuestion,
                            .courseId = "c1",
                            .unitId = "u1",
                            .resourceId = "q 1&x",
                            .title = "Define.",
                            .subtitle = "Important question"};
    QVERIFY(test::settle(rig.bookmarks.save(question)).value);
    QCOMPARE(rig.server.lastRequest().method, QByteArray("PUT"));
    QCOMPARE(rig.server.lastRequest().body,
             q("{'kind':'important_question','course_id':'c1','unit_id':'u1','resource_id':'q 1&x',"
               "'marker':'','title':'Define.','subtitle':'Important question'}"));

    // A removal names the bookmark by kind, resource and marker in the query and sends no body.
    // The course and unit are not part of it. In "q 1&x" the & becomes %26, or it would start
    // another parameter.
    QVERIFY(test::settle(rig.bookmarks.remove(question)).value);
    const auto removal = rig.server.lastRequest();
    QCOMPARE(removal.method, QByteArray("DELETE"));
    QCOMPARE(removal.target, QByteArray("/bookmarks?kind=important_question&resource_id=q%201%26x&marker="));
    QVERIFY(removal.body.isEmpty());

    // Replaces the route's earlier answer, so the same bookmark that was saved above is now
    // refused.
    rig.server.on("PUT", "/bookmarks", Response::error(500, "internal", "Something broke."));
    const auto refused = test::settle(rig.bookmarks.save(question));
    // The exception keeps the status as well as the message, where the repository's results are
    // compared by message alone. A failed QCOMPARE returns from the lambda only, but still fails
    // the test.
    QVERIFY(refused.threw<ApiException>([](const ApiException& e) {
      QCOMPARE(e.status(), 500);
      QCOMPARE(e.message(), QString("Something broke."));
    }));
    // An answer without a body can't be read as a list. It is reported as a TypeError and not
    // taken for an empty set of bookmarks.
    rig.server.on("GET", "/bookmarks", Response::empty(204));
    QVERIFY(test::settle(rig.bookmarks.all()).threw<TypeError>([](const TypeError&) {}));
  }
};

// Nothing is drawn here. The core application supplies the event loop that the sockets and the
// tasks run on.
QTEST_GUILESS_MAIN(TestSubjectData)

}  // namespace tst_subject_data

#include "tst_subject_data.moc"

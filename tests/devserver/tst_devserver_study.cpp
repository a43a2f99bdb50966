// The study side of the devserver, read and written through the app's own data layer: every
// catalogue answer parses with the app's readers, and enrolment, reviews, study reports, quiz
// attempts, suggestions and bookmarks change what the same student reads next. Each test works
// with students of its own.
#include "app/core/network/api_client.h"
#include "app/core/network/api_exception.h"
#include "app/features/bookmarks/data/remote_bookmarks_repository.h"
#include "app/features/subject/data/remote_subject_data_source.h"
#include "app/features/subject/data/subject_repository_impl.h"
#include "tests/fakes/devserver_process.h"
#include "tests/fakes/settle.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace velmora;
using namespace velmora::test;

namespace tst_devserver_study {

namespace {

// One seeded student signed in on a device of their own, with the app's data layer over the
// devserver.
struct StudentRig {
  std::shared_ptr<ApiClient> api;
  // Must stay declared before repository: members are initialised in declaration order, and
  // repository is built from source.
  std::shared_ptr<RemoteSubjectDataSource> source;
  SubjectRepositoryImpl repository;
  RemoteBookmarksRepository bookmarks;

  // The repository's source and the bookmarks share one client, so both act as the same student on
  // the same device.
  explicit StudentRig(std::shared_ptr<ApiClient> client)
      : api(client), source(std::make_shared<RemoteSubjectDataSource>(client)), repository(source), bookmarks(client) {}

  // Throws on a failed or unfinished call, so the lines that read the value never run on a made-up
  // one. T therefore needs no default constructor.
  template <class T>
  T value(QCoro::Task<Result<T>> task) {
    auto s = settle(std::move(task));
    if (!s.done || s.value->isErr()) {
      qWarning() << "call failed:" << (s.done ? s.value->failure().message() : QString("still running"));
      throw std::runtime_error("call failed");
    }
    return s.value->value();
  }
  // The failure message of a call, or "ok".
  template <class T>
  static QString message(QCoro::Task<Result<T>> task) {
    // An unfinished call has a text of its own, so it can pass neither for "ok" nor for an
    // expected failure.
    auto s = settle(std::move(task));
    if (!s.done) return "still running";
    return s.value->isErr() ? s.value->failure().message() : QString("ok");
  }
  // For calls that carry no value: message never reads one, so it works with void as well.
  bool ok(QCoro::Task<Result<void>> task) { return message(std::move(task)) == "ok"; }
};

// A mind map that points into the unit's notes ("section 1.1 … notes <id> page 2") names the page
// the notes' contents give that section.
void verifyMindmapsPointAtTheirSections(const UnitResources& r) {
  // Captures the section, the notes id and the page. From section 1.1" notes ds-101-u1-notes page
  // 2 it takes 1.1, ds-101-u1-notes and 2; a dot after the section number is allowed and left out.
  static const QRegularExpression pointer(QStringLiteral("section (\\d+\\.\\d+)\\.?\" notes (\\S+) page (\\d+)"));
  // A source may hold several pointers, and each is checked; a map with none passes.
  for (const MindmapItem& map : r.mindmaps)
    for (auto it = pointer.globalMatch(map.source); it.hasNext();) {
      const QRegularExpressionMatch m = it.next();
      const auto note =
          std::find_if(r.notes.begin(), r.notes.end(), [&](const NoteItem& n) { return n.id == m.captured(2); });
      // A failure returns from this helper at once, so the end iterator is never dereferenced
      // below.
      QVERIFY2(note != r.notes.end(), qPrintable(map.id + ": no notes " + m.captured(2)));
      const auto entry = std::find_if(note->toc.begin(), note->toc.end(), [&](const TocEntry& e) {
        // The added space makes the number match whole: 1.1 finds "1.1 Title" but not "1.10
        // Title".
        return e.title.startsWith(m.captured(1) + QLatin1Char(' '));
      });
      QVERIFY2(entry != note->toc.end(), qPrintable(map.id + ": no section " + m.captured(1)));
      QCOMPARE(m.captured(3).toInt(), entry->page);
    }
}

}  // namespace

class TestDevServerStudy : public QObject {
  Q_OBJECT

  DevServerProcess server_;
  // Numbers the students on the shared server, so two with the same name still differ in email,
  // roll number, token and device.
  int students_ = 0;

  // A new student (enrolled in ds-101 and ml-310, owning ds-101), signed in on their own device.
  // `documents`, when given, is a JSON object of the student's own answers.
  std::unique_ptr<StudentRig> newStudent(const QString& name = "Student", const QString& documents = {}) {
    // Seeding comes first, then the sign-in that ties the account to the device, then the client.
    // A refusal at either of the first two steps gives null, which each test checks before using
    // the rig.
    const int n = ++students_;
    const QString email = QString("study%1@velmora.test").arg(n);
    // Email and name go in together, then the number in both its places, and the documents last,
    // so nothing inside them is taken for a marker. Without documents the object closes right
    // after "purchased"; with them, a comma and the "documents" key come first.
    const QByteArray seed = QString(R"({"email":"%1","name":"%2","roll_no":"S%3","username":"s_%3",)"
                                    R"("enrolled":["ds-101","ml-310"],"purchased":["ds-101"]%4})")
                                .arg(email, name)
                                .arg(n)
                                .arg(documents.isEmpty() ? QString() : ",\"documents\":" + documents)
                                .toUtf8();
    if (httpCall("POST", server_.apiOrigin() + "/_dev/students", seed).status != 201) return nullptr;
    const QByteArray token = emulatorToken(QString("uid-study-%1").arg(n), email);
    const QByteArray device = QString("device-study-%1").arg(n).toUtf8();
    const auto session = httpCall("POST", server_.apiOrigin() + "/auth/session", R"({"device_id":")" + device + R"("})",
                                  {{"Authorization", "Bearer " + token}});
    if (session.json().object().value("outcome").toString() != "signed_in") return nullptr;
    // Token and device are captured by value because the client outlives this function's locals.
    auto api = std::make_shared<ApiClient>(ApiClient::Options{
        .baseUrl = server_.apiOrigin(),
        .tokenProvider = [token]() -> QCoro::Task<std::optional<QString>> { co_return QString::fromLatin1(token); },
        .deviceId = [device]() -> QCoro::Task<QString> { co_return QString::fromLatin1(device); },
    });
    return std::make_unique<StudentRig>(api);
  }

  // Gives the author's first review, or null. The pointer reaches into d, so it is valid only
  // while that detail lives and is not assigned anew.
  static const CourseReview* reviewBy(const SubjectDetail& d, const QString& author) {
    for (const auto& r : d.reviews)
      if (r.author == author) return &r;
    return nullptr;
  }

 private slots:
  void initTestCase() { QVERIFY2(server_.start(), qPrintable(server_.error())); }

  // Every answer of the demo catalogue reads with the app's readers.
  void theCatalogueReadsWithTheAppsReaders() {
    auto s = newStudent();
    QVERIFY(s);
    const CoursesByCategory all = s->value(s->repository.getCoursesByCategory(true));
    QCOMPARE(all.size(), 6);
    const CoursesByCategory mine = s->value(s->repository.getCoursesByCategory(false));
    // The list is grouped by category, so the courses are counted across the groups: the two the
    // seed enrolled the student in.
    int enrolled = 0;
    for (const auto& group : mine) enrolled += int(group.courses.size());
    QCOMPARE(enrolled, 2);

    const QList<Branch> branches = s->value(s->repository.getBranches());
    QVERIFY(!branches.isEmpty());
    QSet<QString> categories;
    for (const Course& c : branches.first().courses) categories << c.category();
    QCOMPARE(categories.size(), 6);  // one programme covers all six categories

    // Not every course is open for pre-registration, so the loop only notes whether one was, with
    // its date, and the check comes after it.
    bool sawPreRegistration = false;
    for (const auto& group : all)
      for (const Course& c : group.courses) {
        const SubjectDetail detail = s->value(s->repository.getSubject(c.id()));
        QVERIFY(!detail.instructors.isEmpty() && !detail.reviews.isEmpty() && !detail.plan.features.isEmpty());
        sawPreRegistration |= detail.course.preRegistration() && detail.course.availableFrom().has_value();
        for (const CourseUnit& u : detail.units) {
          const UnitResources r = s->value(s->repository.getUnitResources(c.id(), u.id));
          // The unit inside the resources must equal the one the course page lists, so the two
          // answers cannot drift apart.
          QCOMPARE(r.unit, u);
          // The student owns only ds-101, so the loop meets both cases: locked units arrive as
          // previews, the others in full.
          QCOMPARE(r.preview, u.locked);
          QVERIFY(!r.notes.isEmpty() && !r.sections.isEmpty());
          verifyMindmapsPointAtTheirSections(r);
          // Only open units are asked for their quiz; for a locked one that call is refused, as
          // aPreviewWithholdsTheRest shows.
          if (!u.locked) {
            QVERIFY(!r.videos.isEmpty() && !r.quiz.isEmpty());
            QCOMPARE(s->value(s->repository.getQuiz(c.id(), u.id)), r.quiz);
          }
        }
      }
    QVERIFY(sawPreRegistration);

    // Flashcards and mind maps are not required of each unit in the loop, so one owned unit is
    // checked for them here.
    const UnitResources full = s->value(s->repository.getUnitResources("ds-101", "u1"));
    QVERIFY(!full.flashcards.isEmpty() && !full.mindmaps.isEmpty() && full.hasFlashcards && full.hasMindmaps);
    QVERIFY(!s->value(s->repository.getSuggestionOptions()).isEmpty());
  }

  // A unit the student has not bought shows its notes and first two questions, nothing else.
  void aPreviewWithholdsTheRest() {
    auto s = newStudent();
    QVERIFY(s);
    // The student is enrolled in ml-310 but does not own it: enrolling alone does not open this
    // unit.
    const UnitResources preview = s->value(s->repository.getUnitResources("ml-310", "u3"));
    QVERIFY(preview.preview);
    QVERIFY(preview.videos.isEmpty() && preview.quiz.isEmpty() && preview.flashcards.isEmpty() &&
            preview.mindmaps.isEmpty());
    QVERIFY(preview.notes.first().previewPages.has_value());
    // Counted over all sections together, so two is the limit for the whole unit, not for each
    // section. A closed question must arrive without its answer, not merely be marked as locked.
    int open = 0, closed = 0;
    for (const auto& section : preview.sections)
      for (const auto& q : section.questions) {
        if (q.locked) {
          QVERIFY(q.answer.isEmpty());
          ++closed;
        } else {
          QVERIFY(!q.answer.isEmpty());
          ++open;
        }
      }
    QCOMPARE(open, 2);
    QVERIFY(closed > 0);
    // Leaving the quiz out of the preview is not enough: reading it and handing in answers must
    // both be refused as well.
    QCOMPARE(StudentRig::message(s->repository.getQuiz("ml-310", "u3")),
             QString("This unit opens with a course package."));
    QCOMPARE(StudentRig::message(s->repository.submitQuiz("ml-310", "u3", {}, 5)),
             QString("This unit opens with a course package."));
  }

  void enrolmentAddsTheCourse() {
    auto s = newStudent();
    QVERIFY(s);
    QVERIFY(s->ok(s->repository.enroll("psy-120")));
    // Enrolling again succeeds and changes nothing: the list below holds psy-120 once.
    QVERIFY(s->ok(s->repository.enroll("psy-120")));
    QStringList ids;
    for (const auto& group : s->value(s->repository.getCoursesByCategory(false)))
      for (const Course& c : group.courses) ids << c.id();
    // The ids are collected group by group, so they are sorted to keep the comparison free of the
    // category order.
    ids.sort();
    QCOMPARE(ids, (QStringList{"ds-101", "ml-310", "psy-120"}));
    QCOMPARE(StudentRig::message(s->repository.enroll("no-such-course")), QString("This course doesn\u2019t exist."));
  }

  void reviewsArePostedReportedAndBlocked() {
    auto asha = newStudent("Asha Review");
    auto ravi = newStudent("Ravi Review");
    QVERIFY(asha && ravi);
    // Neither student is enrolled in this course, so a review does not depend on enrolment.
    QVERIFY(asha->ok(asha->repository.submitReview("photo-130", 4, "Good.")));
    QVERIFY(asha->ok(asha->repository.submitReview("photo-130", 5, "Even better on a second look.")));

    SubjectDetail seenByAsha = asha->value(asha->repository.getSubject("photo-130"));
    // Refers into seenByAsha, so it must not be used after that variable is assigned again near
    // the end. The student's own review is expected first in the list.
    const CourseReview& own = seenByAsha.reviews.first();
    QCOMPARE(own.author, QString("Asha Review"));
    QCOMPARE(own.rating, 5);
    QVERIFY(own.mine);
    QCOMPARE(own.createdLabel, QString("Just now"));
    int ownCount = 0;
    for (const auto& r : seenByAsha.reviews) ownCount += r.mine ? 1 : 0;
    QCOMPARE(ownCount, 1);  // the second review replaced the first
    QCOMPARE(StudentRig::message(asha->repository.reportReview("photo-130", own.id, "Spam")),
             QString("That\u2019s your own review."));
    // One above the highest rating allowed; the message comes through to the app as the server
    // words it.
    QCOMPARE(StudentRig::message(asha->repository.submitReview("photo-130", 6, "Too good")),
             QString("`rating` must be a whole number from 1 to 5."));

    // Ravi sees it as someone else's; reporting hides that one review from him, blocking hides
    // its author's reviews.
    SubjectDetail seenByRavi = ravi->value(ravi->repository.getSubject("photo-130"));
    // Valid only until seenByRavi is reloaded below, which is why the review is looked up afresh
    // before it is blocked.
    const CourseReview* ashas = reviewBy(seenByRavi, "Asha Review");
    QVERIFY(ashas && !ashas->mine);
    // Id and author are copied because the detail they come from is replaced after the report.
    const QString seeded = seenByRavi.reviews.last().id;
    const QString seededAuthor = seenByRavi.reviews.last().author;
    QVERIFY(ravi->ok(ravi->repository.reportReview("photo-130", seeded, "Off topic")));
    seenByRavi = ravi->value(ravi->repository.getSubject("photo-130"));
    // The report hides one review, yet the check is by author, so it relies on this author having
    // no other review on the course.
    QVERIFY(!reviewBy(seenByRavi, seededAuthor));
    QVERIFY(ravi->ok(ravi->repository.blockReviewer("photo-130", reviewBy(seenByRavi, "Asha Review")->id)));
    // The detail is a temporary that lives to the end of this statement; the pointer is only
    // tested for null, never kept.
    QVERIFY(!reviewBy(ravi->value(ravi->repository.getSubject("photo-130")), "Asha Review"));
    // A review hidden from a student counts as missing for them, so it cannot be reported twice.
    QCOMPARE(StudentRig::message(ravi->repository.reportReview("photo-130", seeded, "Again")),
             QString("This review doesn\u2019t exist."));

    // Asha still sees everything, her own review included.
    seenByAsha = asha->value(asha->repository.getSubject("photo-130"));
    QVERIFY(reviewBy(seenByAsha, seededAuthor));
    QVERIFY(reviewBy(seenByAsha, "Asha Review"));
  }

  void studyReportsMoveProgressAndAwardMudrasOnce() {
    auto s = newStudent();
    QVERIFY(s);
    const UnitResources unit = s->value(s->repository.getUnitResources("ds-101", "u2"));
    // Refers into unit, which must stay alive while the note is in use.
    const NoteItem& note = unit.notes.first();
    // No seconds but completed: opening the notes is enough to count as done.
    const ResourceActivity opened{.courseId = "ds-101",
                                  .unitId = "u2",
                                  .resourceId = note.id,
                                  .resourceType = "notes",
                                  .name = note.title,
                                  .seconds = 0,
                                  .completed = true};

    const ActivityProgress first = s->value(s->repository.reportActivity(opened));
    QCOMPARE(first.courseId, QString("ds-101"));
    QCOMPARE(first.mudrasEarned, QList<MudraReward>{(MudraReward{10, "Notes: " + note.title})});
    QVERIFY(first.unitProgress > 0);
    // units[1] is u2, as the list starts at u1. The progress read back must be the one the report
    // answered with, so it was stored and not just computed for the reply.
    QCOMPARE(s->value(s->repository.getSubject("ds-101")).units[1].progress, first.unitProgress);

    // The same report again is accepted, but it pays nothing and moves nothing.
    const ActivityProgress again = s->value(s->repository.reportActivity(opened));
    QVERIFY(again.mudrasEarned.isEmpty());
    QCOMPARE(again.unitProgress, first.unitProgress);

    ResourceActivity timed = opened;
    timed.resourceId = unit.videos.first().id;
    timed.resourceType = "video";
    // Forty seconds without completion earn nothing and leave the video unwatched. Below,
    // completion with no seconds earns the reward, so the flag decides and not the time.
    timed.seconds = 40;
    timed.completed = false;
    QVERIFY(s->value(s->repository.reportActivity(timed)).mudrasEarned.isEmpty());
    QVERIFY(!s->value(s->repository.getUnitResources("ds-101", "u2")).videos.first().watched);
    timed.completed = true;
    timed.seconds = 0;
    const ActivityProgress watched = s->value(s->repository.reportActivity(timed));
    QCOMPARE(watched.mudrasEarned.size(), 1);
    QVERIFY(watched.unitProgress > first.unitProgress);
    QVERIFY(s->value(s->repository.getUnitResources("ds-101", "u2")).videos.first().watched);

    ResourceActivity unknown = opened;
    unknown.resourceId = "no-such-note";
    QCOMPARE(StudentRig::message(s->repository.reportActivity(unknown)), QString("This resource doesn\u2019t exist."));
  }

  void quizAttemptsAreScored() {
    auto s = newStudent();
    QVERIFY(s);
    const QList<QuizQuestion> quiz = s->value(s->repository.getQuiz("ds-101", "u1"));
    QVERIFY(quiz.size() >= 2);
    QuizAnswers wrong, right;
    for (const auto& q : quiz) {
      // Picks the option after the right one and wraps round: with four options and answer 3, (3 +
      // 1) % 4 gives 0. This is wrong only if a question has at least two options.
      wrong.append({q.id, (q.answerIndex + 1) % int(q.options.size())});
      right.prepend({q.id, q.answerIndex});  // the order of answering does not matter
    }

    const QuizResult failed = s->value(s->repository.submitQuiz("ds-101", "u1", wrong, 30));
    // Attempts are numbered from 1 and failed ones count, so the passes below are 2 and 3.
    QCOMPARE(failed.attemptNo, 1);
    QCOMPARE(failed.correct, 0);
    QCOMPARE(failed.total, int(quiz.size()));
    QVERIFY(failed.mudrasEarned.isEmpty());

    const QuizResult passed = s->value(s->repository.submitQuiz("ds-101", "u1", right, 45));
    QCOMPARE(passed.attemptNo, 2);
    QCOMPARE(passed.scorePercent, 100);
    QCOMPARE(passed.mudrasEarned.size(), 1);
    QCOMPARE(passed.mudrasEarned.first().amount, 20);
    QVERIFY(passed.unitProgress && passed.courseProgress);

    // Full marks again make a new attempt but no second reward: the 20 mudras are paid once for
    // this quiz.
    const QuizResult retaken = s->value(s->repository.submitQuiz("ds-101", "u1", right, 20));
    QCOMPARE(retaken.attemptNo, 3);
    QVERIFY(retaken.mudrasEarned.isEmpty());
  }

  void suggestionsAreRemembered() {
    auto s = newStudent();
    QVERIFY(s);
    // The subject is taken from the server's own list, so the test depends on no fixed name.
    const QString subject = s->value(s->repository.getSuggestionOptions()).last().name;
    QVERIFY(s->ok(s->repository.suggestCourses({subject}, "")));
    bool suggested = false;
    for (const auto& o : s->value(s->repository.getSuggestionOptions())) suggested |= o.name == subject && o.suggested;
    QVERIFY(suggested);
    // A picked subject or a written one is enough by itself; blanks alone count as nothing, as the
    // next check shows.
    QVERIFY(s->ok(s->repository.suggestCourses({}, "Quantum computing")));
    QCOMPARE(StudentRig::message(s->repository.suggestCourses({}, "  ")), QString("Pick a subject or write one in."));
  }

  void bookmarksAreKeptPerStudent() {
    auto s = newStudent();
    auto other = newStudent();
    QVERIFY(s && other);
    const Bookmark page{.kind = BookmarkKind::notes,
                        .courseId = "ds-101",
                        .unitId = "u1",
                        .resourceId = "ds-101-u1-notes",
                        .marker = "3",
                        .title = "Notes",
                        .subtitle = "Page 3"};
    // No marker is set, since the question's resource id already names the place; the notes page
    // needs one to tell pages apart.
    Bookmark question{.kind = BookmarkKind::importantQuestion,
                      .courseId = "ds-101",
                      .unitId = "u1",
                      .resourceId = "ds-101-u1-q2-1",
                      .title = "Define arrays.",
                      .subtitle = "Important question"};
    // These calls are not wrapped in a Result, so success is read from what settle returns: a
    // value is there.
    QVERIFY(settle(s->bookmarks.save(page)).value);
    QVERIFY(settle(s->bookmarks.save(question)).value);
    // Only the subtitle changes. It is not part of what identifies a bookmark, so the save
    // replaces the entry instead of adding one.
    question.subtitle = "Important question \u2022 CS201 \u2022 Unit 1";
    QVERIFY(settle(s->bookmarks.save(question)).value);  // the same place again replaces it

    auto all = settle(s->bookmarks.all());
    QVERIFY(all.done && !all.error);
    // The latest saved comes first, and the question appears once, with its new subtitle.
    QCOMPARE(*all.value, (QList<Bookmark>{question, page}));
    QVERIFY(settle(other->bookmarks.all()).value->isEmpty());

    QVERIFY(settle(s->bookmarks.remove(question)).value);
    QCOMPARE(*settle(s->bookmarks.all()).value, QList<Bookmark>{page});

    Bookmark otherPage = page;
    otherPage.marker = "4";
    // Removing a bookmark that was never saved succeeds all the same and leaves page 3 in place.
    QVERIFY(settle(s->bookmarks.remove(otherPage)).value);  // a marker apart is another bookmark
    QCOMPARE(settle(s->bookmarks.all()).value->size(), 1);
  }

  // A seeded student can bring bookmarks of their own (end-to-end tests seed the demo's).
  void aSeededStudentBringsTheirOwnBookmarks() {
    // Written with the server's own key names, so reading it back also tests how the app maps them
    // to Bookmark. The empty marker must come out equal to the default one.
    auto s = newStudent("Meera", R"({"bookmarks":[{"kind":"flashcard","course_id":"ds-101","unit_id":"u2",)"
                                 R"("resource_id":"ds-101-u2-card-3","marker":"","title":"Circular queues",)"
                                 R"("subtitle":"Flashcard"}]})");
    QVERIFY(s);
    auto all = settle(s->bookmarks.all());
    QVERIFY(all.done && !all.error);
    QCOMPARE(*all.value, (QList<Bookmark>{{.kind = BookmarkKind::flashcard,
                                           .courseId = "ds-101",
                                           .unitId = "u2",
                                           .resourceId = "ds-101-u2-card-3",
                                           .title = "Circular queues",
                                           .subtitle = "Flashcard"}}));
  }

  // An id holding "/" stays one segment on the way and names no other endpoint on arrival.
  void anEncodedSlashIsNoPathSeparator() {
    auto s = newStudent();
    QVERIFY(s);
    // Read as segments, the path would name a unit and the answer would not read as a course.
    QCOMPARE(StudentRig::message(s->repository.getSubject("ds-101/units/u1")), QString("Not found."));
    // %2D is an encoded hyphen, so the path means ds-101. No token is sent: a 401 instead of a 404
    // shows that the route was matched after decoding.
    QCOMPARE(httpCall("GET", server_.apiOrigin() + "/courses/ds%2D101").status, 401);  // routed, then refused
  }
};

QTEST_GUILESS_MAIN(TestDevServerStudy)

}  // namespace tst_devserver_study

#include "tst_devserver_study.moc"

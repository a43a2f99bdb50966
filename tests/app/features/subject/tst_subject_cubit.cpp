// The course page's state holder over a fake repository: loading and retrying, enrolment with
// the home list dropped, reviews posted, reported and blocked with the refetch that follows, the
// sheets, and nothing emitted once closed.
#include "app/core/view_state/view_cache.h"
#include "app/features/subject/presentation/cubit/subject_cubit.h"
#include "tests/app/features/subject/course_page_fixture.h"
#include "tests/fakes/fake_subject_repository.h"
#include "tests/fakes/settle.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;

namespace tst_subject_cubit {

namespace {

// Compares the cubit's state, and the list of states it emitted on the way, after each action.
// loaded() brings a cubit to a shown course and then empties states_, so a test sees only what its
// own action emitted. Enrolling, reviewing, reporting and blocking each make one repository call
// that may be followed by a new read of the course, and the queued answers decide how both end.
// The fake's call log begins with the read made by loaded(), which is why later checks skip its
// first entry.
const QString kCourse = QStringLiteral("ds-101");

// The Err converts to a Result of whatever type is needed, so one helper serves course reads and
// calls without a value alike.
Err failure(const char* message) { return Err{ServerFailure{QString::fromUtf8(message)}}; }

}  // namespace

class TestSubjectCubit : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeSubjectRepository> repo_;
  // The cubit uses this cache without owning it, so it is declared first and destroyed last.
  std::unique_ptr<ViewCache> cache_;
  std::shared_ptr<SubjectCubit> cubit_;
  QList<SubjectUiState> states_;

  // Building the cubit loads nothing. Tests queue their answers and call load() themselves.
  void make() {
    cubit_ = std::make_shared<SubjectCubit>(
        SubjectCubit::UseCases{std::make_shared<GetSubject>(repo_), std::make_shared<SubmitReview>(repo_),
                               std::make_shared<EnrollCourse>(repo_), std::make_shared<ReportReview>(repo_),
                               std::make_shared<BlockReviewer>(repo_)},
        *cache_);
    // The slot runs during the signal and copies the state at that moment, so states_ keeps every
    // step even when the next change follows at once.
    connect(cubit_.get(), &CubitBase::stateChanged, this, [this] { states_ << cubit_->state(); });
  }
  // The cubit with the course loaded and the states seen so far forgotten.
  void loaded(const SubjectDetail& detail) {
    // Holds one answer, used up by the load here. A test that causes another read queues its own
    // answer afterwards.
    repo_->subjectAnswers = {Ok{detail}};
    make();
    QVERIFY(test::settle(cubit_->load(kCourse)).done);
    states_.clear();
  }
  // Differs from the fixture's course only in its empty review list, so a test can tell the detail
  // before a change from the one after it.
  static SubjectDetail withoutReviews() {
    SubjectDetail d = test::courseDetail();
    d.reviews.clear();
    return d;
  }

 private slots:
  void init() {
    repo_ = std::make_shared<test::FakeSubjectRepository>();
    cache_ = std::make_unique<ViewCache>();
    states_.clear();
  }
  void cleanup() {
    // A read still held back is let go before the cubit is dropped, so no test leaves one waiting.
    repo_->release();
    cubit_.reset();
  }

  void loadShowsLoadingThenTheDetailOrTheFailure() {
    repo_->subjectAnswers = {failure("Course not found."), Ok{test::courseDetail()}};
    make();
    // Before the first load the state is the default one.
    QCOMPARE(cubit_->state(), SubjectUiState{});
    QVERIFY(test::settle(cubit_->load(kCourse)).done);
    QCOMPARE(cubit_->state().detail.message(), QString("Course not found."));

    // A retry shows loading again before the answer.
    repo_->held = true;
    // With the answer held back the task stops at the repository call, which leaves the loading
    // state in place to be looked at.
    auto retry = cubit_->load(kCourse);
    QVERIFY(cubit_->state().detail.isLoading());
    repo_->release();
    QVERIFY(test::settle(std::move(retry)).done);
    QCOMPARE(*cubit_->state().detail.data(), test::courseDetail());
    // Two reads for two loads: a failure is not remembered in place of asking again.
    QCOMPARE(repo_->calls, QStringList({"subject:ds-101", "subject:ds-101"}));
  }

  void loadClosesAnOpenSheet() {
    loaded(test::courseDetail());
    cubit_->openWriteReview();
    QCOMPARE(cubit_->state().sheet, SubjectSheet::writeReview);
    states_.clear();
    QVERIFY(test::settle(cubit_->load(kCourse)).done);
    QCOMPARE(cubit_->state().sheet, SubjectSheet::none);
    // The first state of a new load equals the default one, so the old detail and the open sheet
    // go together, before the answer arrives.
    QCOMPARE(states_.first(), SubjectUiState{});
  }

  void sheetsChangeOnlyTheSheet() {
    loaded(test::courseDetail());
    const auto detail = cubit_->state().detail;
    cubit_->openPlan();
    QCOMPARE(cubit_->state(), (SubjectUiState{detail, SubjectSheet::plan}));
    // Opened while the plan is still up: one sheet replaces another without a close between them.
    cubit_->openReview();
    QCOMPARE(cubit_->state().sheet, SubjectSheet::review);
    cubit_->closeSheet();
    QCOMPARE(cubit_->state(), (SubjectUiState{detail, SubjectSheet::none}));
  }

  void enrolmentDropsTheHomeListAndReadsTheCourseAgain_data() {
    QTest::addColumn<bool>("refetchFails");
    QTest::newRow("refetched") << false;
    QTest::newRow("refetch fails: the old detail stays") << true;
  }
  void enrolmentDropsTheHomeListAndReadsTheCourseAgain() {
    QFETCH(bool, refetchFails);
    const SubjectDetail before = test::courseDetail();
    // The same course id, now enrolled, so the detail read afterwards differs from the one on
    // screen.
    Course::Fields enrolled{.id = "ds-101",
                            .code = "CS201",
                            .title = "Data Structures",
                            .category = "Program Core",
                            .description = "d",
                            .enrolled = true};
    SubjectDetail after = test::courseDetail(enrolled);
    loaded(before);
    // The value doesn't matter. Only whether the key is still there is checked.
    cache_->put(QStringLiteral("home"), 1);
    int homeRemoved = 0;
    const auto stop = cache_->listen(QStringLiteral("home"), [&] { ++homeRemoved; });
    // Err and Ok are different types, so each side is wrapped in a Result to give the conditional
    // one common type.
    repo_->subjectAnswers = {refetchFails ? Result<SubjectDetail>(failure("offline"))
                                          : Result<SubjectDetail>(Ok{after})};

    const auto done = test::settle(cubit_->enroll(kCourse));
    QVERIFY(done.done);
    // No text means success. A failed refetch gives none either, because the enrolment itself went
    // through.
    QCOMPARE(*done.value, std::optional<QString>());
    QCOMPARE(homeRemoved, 1);
    QVERIFY(!cache_->find<int>(QStringLiteral("home")));
    QCOMPARE(*cubit_->state().detail.data(), refetchFails ? before : after);
    // mid(1) leaves out the first load. The enrolment has to come before the read, or the read
    // would bring back the old course.
    QCOMPARE(repo_->calls.mid(1), QStringList({"enroll:ds-101", "subject:ds-101"}));
    stop();
  }

  void failedEnrolmentChangesNothing() {
    loaded(test::courseDetail());
    cache_->put(QStringLiteral("home"), 1);
    repo_->enrollAnswer = failure("Enrolment is closed.");
    const auto done = test::settle(cubit_->enroll(kCourse));
    QCOMPARE(*done.value, std::optional<QString>("Enrolment is closed."));
    // The message goes back to the caller as the task's value and is not put in the state, so
    // nothing is emitted.
    QVERIFY(states_.isEmpty());
    QVERIFY(cache_->find<int>(QStringLiteral("home")));
    // The load and the enrolment only: after a refusal the course is not read again.
    QCOMPARE(repo_->calls.size(), 2);
  }

  void postedReviewClosesTheSheetWithTheNewListInOneState_data() {
    QTest::addColumn<bool>("refetchFails");
    QTest::newRow("refetched") << false;
    QTest::newRow("refetch fails") << true;
  }
  void postedReviewClosesTheSheetWithTheNewListInOneState() {
    QFETCH(bool, refetchFails);
    const SubjectDetail before = withoutReviews();
    const SubjectDetail after = test::courseDetail();
    loaded(before);
    cubit_->openWriteReview();
    // Opening the sheet emitted a state of its own, which must not count towards the single one
    // expected below.
    states_.clear();
    repo_->subjectAnswers = {refetchFails ? Result<SubjectDetail>(failure("offline"))
                                          : Result<SubjectDetail>(Ok{after})};

    const auto done = test::settle(cubit_->submitReview(kCourse, 4, QStringLiteral("Good notes.")));
    QCOMPARE(*done.value, std::optional<QString>());
    // The sheet closes and the list changes in the same state, so the page never shows the closed
    // sheet over the old reviews. With a failed refetch the sheet still closes, over the old
    // detail.
    QCOMPARE(states_.size(), 1);
    QCOMPARE(states_.first().sheet, SubjectSheet::none);
    QCOMPARE(*states_.first().detail.data(), refetchFails ? before : after);
    QCOMPARE(repo_->calls.mid(1), QStringList({"review:ds-101:4:Good notes.", "subject:ds-101"}));
  }

  void failedReviewKeepsTheSheetAndGivesTheMessage() {
    loaded(test::courseDetail());
    cubit_->openWriteReview();
    states_.clear();
    repo_->reviewAnswer = failure("Reviews are closed.");
    const auto done = test::settle(cubit_->submitReview(kCourse, 5, QStringLiteral("Great")));
    QCOMPARE(*done.value, std::optional<QString>("Reviews are closed."));
    QVERIFY(states_.isEmpty());
    // The sheet stays open after a refusal, so the student can try again from it.
    QCOMPARE(cubit_->state().sheet, SubjectSheet::writeReview);
  }

  // A report or a block reads the course again whatever came of it; a failed refetch keeps the
  // detail on screen.
  void reportAndBlockRefetchWhateverTheOutcome_data() {
    QTest::addColumn<bool>("block");
    QTest::addColumn<bool>("callFails");
    QTest::addColumn<bool>("refetchFails");
    QTest::newRow("report") << false << false << false;
    QTest::newRow("failed report") << false << true << false;
    QTest::newRow("report, failed refetch") << false << false << true;
    QTest::newRow("block") << true << false << false;
    QTest::newRow("failed block") << true << true << false;
  }
  void reportAndBlockRefetchWhateverTheOutcome() {
    QFETCH(bool, block);
    QFETCH(bool, callFails);
    QFETCH(bool, refetchFails);
    const SubjectDetail before = test::courseDetail();
    const SubjectDetail after = withoutReviews();
    loaded(before);
    // An open sheet shows that this refetch, unlike load(), leaves the sheet alone.
    cubit_->openPlan();
    repo_->reportAnswer = callFails ? Result<void>(failure("Try later.")) : Result<void>(Ok<void>{});
    // Both calls get the same answer, and the row's block flag picks the one that is made.
    repo_->blockAnswer = repo_->reportAnswer;
    repo_->subjectAnswers = {refetchFails ? Result<SubjectDetail>(failure("offline"))
                                          : Result<SubjectDetail>(Ok{after})};

    if (block) {
      QVERIFY(test::settle(cubit_->blockReviewer(kCourse, QStringLiteral("r1"))).done);
      QCOMPARE(repo_->calls.mid(1), QStringList({"block:ds-101:r1", "subject:ds-101"}));
    } else {
      const auto done = test::settle(cubit_->reportReview(kCourse, QStringLiteral("r1"), QStringLiteral("spam")));
      QCOMPARE(*done.value, callFails ? std::optional<QString>("Try later.") : std::optional<QString>());
      QCOMPARE(repo_->calls.mid(1), QStringList({"report:ds-101:r1:spam", "subject:ds-101"}));
    }
    // In the rows where the call fails the new detail still arrives, so only the refetch decides
    // what is shown.
    QCOMPARE(*cubit_->state().detail.data(), refetchFails ? before : after);
    QCOMPARE(cubit_->state().sheet, SubjectSheet::plan);
  }

  void nothingIsEmittedOnceClosed() {
    repo_->subjectAnswers = {Ok{test::courseDetail()}};
    make();
    repo_->held = true;
    auto loading = cubit_->load(kCourse);
    // Closed while the read is still held back, so its answer arrives at a closed cubit.
    cubit_->close();
    states_.clear();
    repo_->release();
    QVERIFY(test::settle(std::move(loading)).done);
    // Calls made after closing are as silent as answers that come late.
    cubit_->openPlan();
    QVERIFY(states_.isEmpty());
    // The state stays as it was at the close: still loading, though the course has been answered.
    QVERIFY(cubit_->state().detail.isLoading());
  }
};

// No window is needed, so a core application is enough to run the event loop.
QTEST_GUILESS_MAIN(TestSubjectCubit)

}  // namespace tst_subject_cubit

#include "tst_subject_cubit.moc"

// The unit page's state holder over fake use cases and a fake clock: how sessions are timed and
// reported, what an opened report sends and writes back, the important questions, and the quiz
// (answers in the order given, the attempt, its failure and sending it again, the retry).
#include "app/core/rewards/mudra_reward.h"
#include "app/core/utils/detached.h"
#include "app/features/resources/presentation/resources_cubit.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_unit_resources.h"

#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;

namespace tst_resources_cubit {

namespace {

// Checks how ResourcesCubit turns taps and passing time into activity reports, quiz attempts and
// state changes. loaded() builds it over fakes that record what they are sent and give a prepared
// answer; a test then calls the cubit, moves the fake clock and drains the event loop so that
// detached work is done before it compares. Holding an answer and opening its gate later lets a
// test act while a request is under way. Expected reports come in two kinds: an opening has zero
// seconds and is marked completed, while an ended session carries its seconds and is not.
ResourceActivity opened(const QString& id, const QString& type, const QString& name) {
  return {.courseId = "c1",
          .unitId = "u1",
          .resourceId = id,
          .resourceType = type,
          .name = name,
          .seconds = 0,
          .completed = true};
}
// The course and unit ids are the ones loaded() asks for; the cubit has to add them itself, since
// startSession() gets only name, id and type. Mind the order: the id comes first here, the name
// comes first in the cubit's calls.
ResourceActivity visited(const QString& id, const QString& type, const QString& name, int seconds) {
  return {.courseId = "c1",
          .unitId = "u1",
          .resourceId = id,
          .resourceType = type,
          .name = name,
          .seconds = seconds,
          .completed = false};
}
// The answer to a report: course progress first, then unit progress, then the mudras to announce.
ActivityProgress progress(int course, int unit, QList<MudraReward> mudras = {}) {
  return {.courseId = "c1", .unitId = "u1", .courseProgress = course, .unitProgress = unit, .mudrasEarned = mudras};
}

}  // namespace

// Each test gets its own fakes from init() and usually its cubit from loaded(). The cubit holds
// the bus by plain pointer, so bus_ is declared before cubit_ and outlives it.
class TestResourcesCubit : public QObject {
  Q_OBJECT

  std::shared_ptr<test::FakeGetUnitResources> get_;
  // `sent` keeps the reports in the order they went out. Tests clear it to leave out those caused
  // by their own setup.
  std::shared_ptr<test::FakeReportActivity> report_;
  std::shared_ptr<test::FakeSubmitQuiz> submit_;
  std::shared_ptr<test::FakeGetQuiz> quiz_;
  // Sessions and the quiz's duration are measured on this clock, so no test waits in real time for
  // seconds to pass.
  std::shared_ptr<test::FakeClock> clock_;
  std::unique_ptr<RewardBus> bus_;
  std::unique_ptr<ResourcesCubit> cubit_;

  // A state holder with the sample unit loaded on `tab`.
  ResourcesCubit& loaded(ResourceTab tab = ResourceTab::notes, UnitResources unit = test::sampleUnit()) {
    // Must be in place before load() runs, as the fake answers from it.
    get_->p.answer = Ok{std::move(unit)};
    cubit_ = std::make_unique<ResourcesCubit>(
        ResourcesUseCases{.getUnitResources = get_, .reportActivity = report_, .submitQuiz = submit_, .getQuiz = quiz_},
        bus_.get(), clock_);
    detached(cubit_->load("c1", "u1", tab));
    // load() runs detached; after this the unit is in the state and unit() may be used.
    test::drainEvents();
    return *cubit_;
  }
  // Valid only after a successful load, because it reads through the state's data pointer without
  // a check.
  const UnitResources& unit() { return *cubit_->state().data.data(); }

 private slots:
  void init() {
    get_ = std::make_shared<test::FakeGetUnitResources>();
    report_ = std::make_shared<test::FakeReportActivity>();
    // The answer for reports a test doesn't care about. It leaves progress at 10 and 20, the
    // values that the quiz test without both progress values expects to find untouched.
    report_->p.answer = Ok{progress(10, 20)};
    submit_ = std::make_shared<test::FakeSubmitQuiz>();
    quiz_ = std::make_shared<test::FakeGetQuiz>();
    clock_ = std::make_shared<test::FakeClock>();
    bus_ = std::make_unique<RewardBus>();
  }
  void cleanup() {
    // The cubit goes first, and whatever it still had under way then finishes here rather than in
    // the next test.
    cubit_.reset();
    test::drainEvents();
  }

  void loadsOnTheTabAskedForAndShowsAFailure() {
    get_->p.answer = Err{ServerFailure("The unit is away.")};
    // Keeps the load unanswered, so the state in between can be examined.
    get_->p.hold();
    // Built directly because loaded() would prepare a success and wait for it.
    ResourcesCubit cubit({get_, report_, submit_, quiz_}, bus_.get(), clock_);
    detached(cubit.load("c1", "u1", ResourceTab::quiz));
    // The tab is set at once, before the unit has arrived; everything else still has its initial
    // value.
    QCOMPARE(cubit.state(), (ResourcesUiState{.tab = ResourceTab::quiz}));
    get_->p.gate->open();
    test::drainEvents();
    QCOMPARE(cubit.state().data.message(), QString("The unit is away."));
    QCOMPARE(get_->params, (QList<UnitParams>{{"c1", "u1"}}));
    // Nothing that needs the unit happens meanwhile.
    cubit.focusQuestion("q1");
    cubit.markWatched("v1");
    detached(cubit.reportOpened("t", "n1", "notes"));
    // focusQuestion() would have moved to the important questions had it acted.
    QCOMPARE(cubit.state().tab, ResourceTab::quiz);
    QVERIFY(report_->sent.isEmpty());
  }

  // A session is reported when it ends after 3 whole seconds or more.
  void sessionsOfThreeSecondsOrMoreAreReported_data() {
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("seconds");
    // Zero in the second column stands for "no report". 2900 ms is only 2 whole seconds, 3000 ms
    // just reaches the limit, and 7990 ms is cut down to 7, not rounded to 8.
    QTest::newRow("2.9 s") << 2900 << 0;
    QTest::newRow("3.0 s") << 3000 << 3;
    QTest::newRow("7.99 s") << 7990 << 7;
  }
  void sessionsOfThreeSecondsOrMoreAreReported() {
    QFETCH(int, ms);
    QFETCH(int, seconds);
    ResourcesCubit& cubit = loaded();
    cubit.startSession("Arrays — notes", "n1", "notes");
    clock_->advance(std::chrono::milliseconds(ms));
    detached(cubit.endSession());
    test::drainEvents();
    const QList<ResourceActivity> expected =
        seconds ? QList{visited("n1", "notes", "Arrays — notes", seconds)} : QList<ResourceActivity>{};
    QCOMPARE(report_->sent, expected);
  }

  void anotherTabEndsTheSessionTheSameTabKeepsIt() {
    ResourcesCubit& cubit = loaded(ResourceTab::importantQuestions);
    cubit.toggleSection(2);
    cubit.toggleQuestion("q1");
    // The opening of q1 has already been sent, even before events are drained. Clearing it leaves
    // only what the tab changes cause.
    report_->sent.clear();
    clock_->advance(4s);
    // The same tab closes the section and question but the session runs on.
    cubit.selectTab(ResourceTab::importantQuestions);
    QCOMPARE(cubit.state().openMarks, std::nullopt);
    QCOMPARE(cubit.state().openQuestionId, std::nullopt);
    test::drainEvents();
    QVERIFY(report_->sent.isEmpty());
    cubit.selectTab(ResourceTab::videos);
    test::drainEvents();
    // The 4 seconds ran before the tap on the same tab, which shows that the tap neither ended nor
    // restarted the session. The question's text serves as the report's name.
    QCOMPARE(report_->sent, QList{visited("q1", "important_questions", "Define arrays.", 4)});
  }

  void questionsOpenCloseAndReport() {
    ResourcesCubit& cubit = loaded(ResourceTab::importantQuestions);
    cubit.toggleSection(2);
    QCOMPARE(cubit.state().openMarks, 2);
    cubit.toggleQuestion("q1");
    clock_->advance(3s);
    // Opening B while A is open ends A's session and reports B as opened.
    cubit.toggleQuestion("q2");
    test::drainEvents();
    // The order matters: A's visit of 3 seconds must go out before B's opening.
    QCOMPARE(report_->sent, (QList{opened("q1", "important_questions", "Define arrays."),
                                   visited("q1", "important_questions", "Define arrays.", 3),
                                   opened("q2", "important_questions", "Define lists.")}));
    QCOMPARE(cubit.state().openQuestionId, QString("q2"));
    // Closing the section clears the question without ending its session.
    cubit.toggleSection(2);
    QCOMPARE(cubit.state().openMarks, std::nullopt);
    QCOMPARE(cubit.state().openQuestionId, std::nullopt);
    clock_->advance(5s);
    test::drainEvents();
    // Still the three from above: q2's session runs on although its section is closed and nothing
    // is open on screen.
    QCOMPARE(report_->sent.size(), 3);
    // Another section opens with no question; tapping the open question closes it and ends it.
    cubit.toggleSection(5);
    cubit.toggleQuestion("q3");
    cubit.toggleQuestion("q3");
    test::drainEvents();
    // Opening q3 is what finally ends q2's session, with the 5 seconds that passed while its
    // section was closed.
    QCOMPARE(report_->sent.at(3), visited("q2", "important_questions", "Define lists.", 5));
    // Nothing follows this one for q3, because it was closed after 0 seconds, below the limit of
    // 3.
    QCOMPARE(report_->sent.at(4), opened("q3", "important_questions", "Compare arrays and lists."));
    // Closing a question leaves its section open.
    QCOMPARE(cubit.state().openMarks, 5);
    QCOMPARE(cubit.state().openQuestionId, std::nullopt);
  }

  void focusingAQuestionOpensItsSection() {
    ResourcesCubit& cubit = loaded();
    const ResourcesUiState before = cubit.state();
    cubit.focusQuestion("nowhere");
    // The whole state is compared, so an unknown id must not even switch the tab.
    QCOMPARE(cubit.state(), before);
    QVERIFY(report_->sent.isEmpty());
    cubit.focusQuestion("q3");
    QCOMPARE(cubit.state().tab, ResourceTab::importantQuestions);
    // The section is found from the question itself: q3 belongs to the 5 mark questions.
    QCOMPARE(cubit.state().openMarks, 5);
    QCOMPARE(cubit.state().openQuestionId, QString("q3"));
    test::drainEvents();
    QCOMPARE(report_->sent, QList{opened("q3", "important_questions", "Compare arrays and lists.")});
  }

  void anOpenedReportAnnouncesMudrasAndWritesProgressIntoTheUnitAsItIsNow() {
    ResourcesCubit& cubit = loaded();
    QSignalSpy announced(bus_.get(), &RewardBus::announced);
    report_->p.answer = Ok{progress(45, 60, {{10, "Notes opened"}})};
    report_->p.hold();
    detached(cubit.reportOpened("Arrays — notes", "n1", "notes"));
    // A video watched while the answer is on its way stays watched.
    cubit.markWatched("v2");
    report_->p.gate->open();
    test::drainEvents();
    QCOMPARE(report_->sent, QList{opened("n1", "notes", "Arrays — notes")});
    QCOMPARE(unit().course.progress(), 45);
    QCOMPARE(unit().unit.progress, 60);
    // This would fail if the answer were written into a copy of the unit taken when the report was
    // sent.
    QVERIFY(unit().videos.at(1).watched);
    QVERIFY(!unit().videos.at(0).watched);
    QTRY_COMPARE(announced.size(), 1);
    QCOMPARE(announced.at(0).at(0).value<QList<MudraReward>>(), (QList<MudraReward>{{10, "Notes opened"}}));
  }

  void aReportAnsweredAfterCloseStillAnnouncesButChangesNothing() {
    ResourcesCubit& cubit = loaded();
    QSignalSpy announced(bus_.get(), &RewardBus::announced);
    report_->p.answer = Ok{progress(45, 60, {{5, "Mind map"}})};
    report_->p.hold();
    detached(cubit.reportOpened("Map one", "mindmap-m1", "cheatsheet"));
    // The cubit closes while the report is still unanswered.
    cubit.close();
    report_->p.gate->open();
    test::drainEvents();
    QTRY_COMPARE(announced.size(), 1);
    // Still 10 rather than 45: the mudras are announced, but a closed cubit's state stays as it
    // was.
    QCOMPARE(unit().course.progress(), 10);
  }

  void closingEndsTheSession() {
    ResourcesCubit& cubit = loaded();
    cubit.startSession("Arrays", "v1", "video");
    clock_->advance(6s);
    cubit.close();
    // close() hands back nothing to wait for, so the report it causes is collected by draining
    // events.
    test::drainEvents();
    QCOMPARE(report_->sent, QList{visited("v1", "video", "Arrays", 6)});
  }

  void markWatchedOfAnUnknownVideoChangesNothing() {
    ResourcesCubit& cubit = loaded();
    // Counts the change signals, because comparing states would not reveal a needless
    // notification.
    QSignalSpy changes(&cubit, &CubitBase::stateChanged);
    cubit.markWatched("nowhere");
    QCOMPARE(changes.size(), 0);
  }

  void theQuizIsSentInTheOrderAnswered() {
    ResourcesCubit& cubit = loaded(ResourceTab::quiz);
    QSignalSpy announced(bus_.get(), &RewardBus::announced);
    submit_->p.answer = Ok{QuizResult{.attemptNo = 1,
                                      .scorePercent = 67,
                                      .correct = 2,
                                      .total = 3,
                                      .mudrasEarned = {{20, "Quiz"}},
                                      .courseProgress = 50,
                                      .unitProgress = 70}};
    submit_->p.hold();
    // Answering starts with z3 on purpose: answers sorted by id would fail the comparisons below.
    cubit.answerQuiz("z3", 1);
    // A second tap on an answered question changes nothing.
    cubit.answerQuiz("z3", 0);
    clock_->advance(5s);
    cubit.answerQuiz("z1", 2);
    // Two of three questions are answered, so nothing may be sent yet.
    QVERIFY(!cubit.state().quizSubmitting);
    clock_->advance(4s);
    cubit.answerQuiz("z2", 1);
    // The last answer sends the attempt by itself; the held reply keeps the submitting flag
    // visible.
    QVERIFY(cubit.state().quizSubmitting);
    QCOMPARE(cubit.state().quizAnswers, (QuizAnswers{{"z3", 1}, {"z1", 2}, {"z2", 1}}));
    // The 9 seconds are the 5 and 4 that passed since the first answer, which starts the quiz's
    // session.
    QCOMPARE(submit_->sent, (QList<SubmitQuizParams>{{{{"z3", 1}, {"z1", 2}, {"z2", 1}}, "c1", 9, "u1"}}));
    submit_->p.gate->open();
    test::drainEvents();
    QVERIFY(!cubit.state().quizSubmitting);
    QCOMPARE(cubit.state().quizResult->scorePercent, 67);
    QCOMPARE(unit().course.progress(), 50);
    QCOMPARE(unit().unit.progress, 70);
    // The attempt took the session's time: only the opening was reported.
    QCOMPARE(report_->sent, QList{opened("unit-quiz", "quiz", "Unit quiz")});
    QTRY_COMPARE(announced.size(), 1);
    // Nothing is answered once a result is shown.
    const ResourcesUiState done = cubit.state();
    cubit.answerQuiz("z9", 0);
    QCOMPARE(cubit.state(), done);
  }

  void aResultWithoutBothProgressValuesLeavesProgressAlone() {
    ResourcesCubit& cubit = loaded(ResourceTab::quiz);
    submit_->p.answer = Ok{QuizResult{.attemptNo = 2,
                                      .scorePercent = 100,
                                      .correct = 3,
                                      .total = 3,
                                      .courseProgress = 50,
                                      .unitProgress = std::nullopt}};
    for (const QString id : {"z1", "z2", "z3"}) cubit.answerQuiz(id, 0);
    test::drainEvents();
    QVERIFY(cubit.state().quizResult);
    // The course value of 50 came without a unit value, so neither is taken over.
    QCOMPARE(unit().course.progress(), 10);
    QCOMPARE(unit().unit.progress, 20);
  }

  void aFailedAttemptCanBeSentAgain() {
    ResourcesCubit& cubit = loaded(ResourceTab::quiz);
    submit_->p.answer = Err{ServerFailure("Can’t reach Velmora right now.")};
    cubit.answerQuiz("z1", 0);
    // These 8 seconds fall between the first and the last answer and become the attempt's
    // duration.
    clock_->advance(8s);
    cubit.answerQuiz("z2", 0);
    cubit.answerQuiz("z3", 0);
    test::drainEvents();
    // The flag must drop after a failure too, while the answers stay for another try.
    QVERIFY(!cubit.state().quizSubmitting);
    QCOMPARE(cubit.state().quizFailure, QString("Can’t reach Velmora right now."));
    QCOMPARE(cubit.state().quizAnswers.size(), 3);
    QVERIFY(!cubit.state().quizResult);
    // Answers stay as they were.
    cubit.answerQuiz("z1", 2);
    // Option 0 stays chosen; a failed attempt does not reopen its questions.
    QCOMPARE(cubit.state().answerFor("z1"), 0);

    submit_->p.answer = Ok{QuizResult{.attemptNo = 1, .scorePercent = 33, .correct = 1, .total = 3}};
    cubit.resubmitQuiz();
    test::drainEvents();
    QCOMPARE(submit_->sent.size(), 2);
    // The second sending repeats the first in full: same answers, same order and the same 8
    // seconds.
    QCOMPARE(submit_->sent.at(1), submit_->sent.at(0));
    QCOMPARE(submit_->sent.at(1).seconds, 8);
    // A success also clears the message of the failed try.
    QCOMPARE(cubit.state().quizFailure, std::nullopt);
    QCOMPARE(cubit.state().quizResult->scorePercent, 33);
    // Once sent, there is nothing to send again.
    cubit.resubmitQuiz();
    QCOMPARE(submit_->sent.size(), 2);
  }

  void aUnitWithoutQuizQuestionsIsNeverSubmitted() {
    UnitResources unit = test::sampleUnit();
    // With no questions, "as many answers as questions" would hold without a single answer, so an
    // empty quiz has to be ruled out as a case of its own.
    unit.quiz.clear();
    ResourcesCubit& cubit = loaded(ResourceTab::quiz, unit);
    cubit.answerQuiz("a", 0);
    cubit.answerQuiz("b", 0);
    test::drainEvents();
    QVERIFY(submit_->sent.isEmpty());
  }

  void retryReadsTheQuizAgain_data() {
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("empty");
    QTest::newRow("new questions") << false << false;
    QTest::newRow("failed read keeps the old ones") << true << false;
    QTest::newRow("empty read keeps the old ones") << false << true;
  }
  void retryReadsTheQuizAgain() {
    QFETCH(bool, fails);
    QFETCH(bool, empty);
    ResourcesCubit& cubit = loaded(ResourceTab::quiz);
    submit_->p.answer = Ok{QuizResult{.attemptNo = 1, .scorePercent = 33, .correct = 1, .total = 3}};
    for (const QString id : {"z1", "z2", "z3"}) cubit.answerQuiz(id, 1);
    test::drainEvents();
    const QList<QuizQuestion> fresh{{"y1", "New?", {"x", "y"}, 0, ""}};
    if (fails)
      quiz_->p.answer = Err{ServerFailure("down")};
    else
      quiz_->p.answer = Ok{empty ? QList<QuizQuestion>{} : fresh};
    detached(cubit.retryQuiz());
    test::drainEvents();
    QCOMPARE(quiz_->calls(), 1);
    // Answers and result are cleared in all three rows; only the questions depend on how the read
    // went.
    QVERIFY(cubit.state().quizAnswers.isEmpty());
    QVERIFY(!cubit.state().quizResult);
    // A failed or empty read must not leave the unit without a quiz, so the sample questions stay.
    QCOMPARE(unit().quiz, fails || empty ? test::sampleUnit().quiz : fresh);

    // The retry started a session; the first answer ends it and starts the quiz's own.
    report_->sent.clear();
    clock_->advance(3s);
    // In the "new questions" row this one answer completes the quiz and sends it. The reports are
    // the same in every row, since an attempt takes over its session's time.
    cubit.answerQuiz(unit().quiz.first().id, 0);
    test::drainEvents();
    // The retry's session lasted just the 3 seconds needed to be reported, and its visit goes out
    // before the new opening.
    QCOMPARE(report_->sent,
             (QList{visited("unit-quiz", "quiz", "Unit quiz", 3), opened("unit-quiz", "quiz", "Unit quiz")}));
  }
};

QTEST_GUILESS_MAIN(TestResourcesCubit)

}  // namespace tst_resources_cubit

#include "tst_resources_cubit.moc"

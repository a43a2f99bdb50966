/*
 * Loads one unit, keeps what the student has open and answered, and reports study through the use
 * cases. A change of state goes out as a new state through emitState, so a pointer from loaded()
 * is good only until the next emit and is fetched again after a wait. Opening something pairs
 * startSession with reportOpened; the time goes out through endSession, except for a completed
 * quiz, whose time travels with submit. A coroutine called here runs at once up to its first wait,
 * and the order of several steps rests on that.
 */
#include "app/features/resources/presentation/resources_cubit.h"

#include "app/core/rewards/mudra_reward.h"
#include "app/core/utils/detached.h"

#include <QCoreApplication>

namespace velmora {

namespace {

const QString kQuizType = QStringLiteral("quiz");
const QString kQuizId = QStringLiteral("unit-quiz");
// The quiz's name in reports is English in every language.
const QString kQuizName = QStringLiteral("Unit quiz");
const QString kQuestionType = QStringLiteral("important_questions");

// The first section holding the question, and the question.
std::optional<std::pair<const QuestionSection*, const Question*>> findQuestion(const UnitResources& unit,
                                                                               const QString& id) {
  for (const QuestionSection& section : unit.sections)
    for (const Question& q : section.questions)
      if (q.id == id) return std::make_pair(&section, &q);
  return std::nullopt;
}

}  // namespace

ResourcesCubit::ResourcesCubit(ResourcesUseCases useCases, RewardBus* rewards, std::shared_ptr<Clock> clock,
                               QObject* parent)
    : Cubit(ResourcesUiState{}, parent), useCases_(std::move(useCases)), rewards_(rewards), clock_(std::move(clock)) {}

QCoro::Task<void> ResourcesCubit::load(QString courseId, QString unitId, ResourceTab tab) {
  // Replaces the whole state at once, so the open items and quiz answers of the earlier load are
  // gone before the new unit arrives.
  emitState(ResourcesUiState{.tab = tab});
  // Two loads in a row take 1 and 2; when the answer to the first comes, loads_ is 2 and does not
  // match its 1.
  const quint64 load = ++loads_;
  QPointer<ResourcesCubit> self(this);
  // This copy of the shared pointer keeps the use case alive if the cubit goes during the call.
  const auto use = useCases_.getUnitResources;
  auto task = use->call(UnitParams{.courseId = std::move(courseId), .unitId = std::move(unitId)});
  const Result<UnitResources> result = co_await std::move(task);
  // An answer overtaken by a later load is dropped.
  if (!self || self->isClosed() || load != self->loads_) co_return;
  if (result.isOk())
    self->emitState(self->state().copyWith({.data = ViewData<UnitResources>{result.value(), false}}));
  else
    self->emitState(self->state().copyWith({.data = ViewFailure{result.failure().message()}}));
}

void ResourcesCubit::selectTab(ResourceTab tab) {
  // Choosing the shown tab again leaves the session running, while the open items are still
  // cleared.
  if (tab != state().tab) detached(endSession());
  emitState(state().copyWith({.tab = tab, .clearOpen = true}));
}

// At most one value of marks is open, since openMarks holds a single number. Opening 10 while 5 is
// open replaces the 5 and clears the open question, which belonged to the old section.
void ResourcesCubit::toggleSection(int marks) {
  if (state().openMarks == marks)
    emitState(state().copyWith({.clearOpen = true}));
  else
    emitState(state().copyWith({.openMarks = marks, .clearQuestion = true}));
}

void ResourcesCubit::toggleQuestion(const QString& questionId) {
  // A second tap closes the question: its time is reported, and no new opening is.
  if (state().openQuestionId == questionId) {
    detached(endSession());
    emitState(state().copyWith({.clearQuestion = true}));
    return;
  }
  emitState(state().copyWith({.openQuestionId = questionId}));
  // Fetched after the emit, because that replaced the state an earlier pointer would lead into.
  const UnitResources* unit = loaded();
  if (!unit) return;
  const auto found = findQuestion(*unit, questionId);
  const QString title = found ? found->second->title : QString();
  startSession(title, questionId, kQuestionType);
  detached(reportOpened(title, questionId, kQuestionType));
}

// An unknown id changes nothing, not even the tab.
void ResourcesCubit::focusQuestion(const QString& questionId) {
  const UnitResources* unit = loaded();
  if (!unit) return;
  const auto found = findQuestion(*unit, questionId);
  if (!found) return;
  // Copied now, because found points into the state that the next emit replaces.
  const QString title = found->second->title;
  emitState(state().copyWith(
      {.tab = ResourceTab::importantQuestions, .openMarks = found->first->marks, .openQuestionId = questionId}));
  startSession(title, questionId, kQuestionType);
  detached(reportOpened(title, questionId, kQuestionType));
}

void ResourcesCubit::markWatched(const QString& videoId) {
  const UnitResources* unit = loaded();
  if (!unit) return;
  // The unit in the state is const, so the list is copied, changed and put into a copy of the
  // unit. An id not found changes no flag.
  QList<VideoItem> videos = unit->videos;
  for (VideoItem& v : videos)
    if (v.id == videoId) v.watched = true;
  emitState(state().copyWith({.data = ViewData<UnitResources>{unit->copyWith({.videos = videos}), false}}));
}

std::optional<ViewState<UnitResources>> ResourcesCubit::withProgress(int courseProgress, int unitProgress) const {
  const UnitResources* unit = loaded();
  if (!unit) return std::nullopt;
  // Written into the unit as it is now, so that changes made while the answer was on its way
  // (a video watched, a quiz result) stay.
  return ViewData<UnitResources>{unit->copyWith({.course = unit->course.copyWith(courseProgress),
                                                 .unit = unit->unit.copyWith({.progress = unitProgress})}),
                                 false};
}

// Sends the opening and, on success, hands out what the answer brings: mudras to the bus, progress
// into the state. A failure is dropped without telling the student.
QCoro::Task<void> ResourcesCubit::reportOpened(QString title, QString resourceId, QString type) {
  const UnitResources* unit = loaded();
  if (!unit) co_return;
  QPointer<ResourcesCubit> self(this);
  // Held apart from the cubit, which may be gone when the answer comes. It turns null if the bus
  // itself goes.
  const QPointer<RewardBus> rewards = rewards_;
  const auto use = useCases_.reportActivity;
  auto task = use->call(ResourceActivity{.courseId = unit->course.id(),
                                         .unitId = unit->unit.id,
                                         .resourceId = std::move(resourceId),
                                         .resourceType = std::move(type),
                                         .name = std::move(title),
                                         .seconds = 0,
                                         .completed = true});
  const Result<ActivityProgress> result = co_await std::move(task);
  if (result.isErr()) co_return;
  // The mudras were earned even when the page has gone meanwhile.
  if (rewards) rewards->announce(result.value().mudrasEarned);
  if (!self || self->isClosed()) co_return;
  if (auto data = self->withProgress(result.value().courseProgress, result.value().unitProgress))
    self->emitState(self->state().copyWith({.data = *data}));
}

void ResourcesCubit::startSession(const QString& title, const QString& resourceId, const QString& type) {
  // endSession takes the old session out before its first wait, so the one stored on the next line
  // is not the one it ends.
  detached(endSession());
  session_ = Session{.type = type, .resourceId = resourceId, .title = title, .started = clock_->now()};
}

int ResourcesCubit::secondsOf(const Session& session) const {
  // Microseconds are cut down to whole seconds: 2,999,999 gives 2 and 3,000,000 gives 3.
  return static_cast<int>((clock_->now() - session.started).count() / 1'000'000);
}

QCoro::Task<void> ResourcesCubit::endSession() {
  // Emptied as the first step, so a second call finds nothing and the same time is not reported
  // twice. With no unit loaded the session is dropped unreported.
  const std::optional<Session> session = std::exchange(session_, std::nullopt);
  const UnitResources* unit = loaded();
  if (!session || !unit) co_return;
  const int seconds = secondsOf(*session);
  if (seconds <= 2) co_return;
  // Nothing after the wait below touches the cubit, so no guarded pointer is kept here.
  const auto use = useCases_.reportActivity;
  auto task = use->call(ResourceActivity{.courseId = unit->course.id(),
                                         .unitId = unit->unit.id,
                                         .resourceId = session->resourceId,
                                         .resourceType = session->type,
                                         .name = session->title,
                                         .seconds = seconds,
                                         .completed = false});
  // Its answer is not used, success or failure.
  co_await std::move(task);
}

void ResourcesCubit::startQuizSession() { startSession(kQuizName, kQuizId, kQuizType); }

// Takes one answer per question and none once there is a result. The first answer starts the clock
// and reports the quiz as opened; the last one submits. With 5 questions the fifth answer makes
// the sizes equal and sends the attempt.
void ResourcesCubit::answerQuiz(const QString& questionId, int optionIndex) {
  const ResourcesUiState& s = state();
  if (s.answerFor(questionId) || s.quizResult) return;
  // Worked out before the emit, which replaces the state that s was taken from.
  const bool first = s.quizAnswers.isEmpty();
  QuizAnswers answers = s.quizAnswers;
  answers.append(QuizAnswer{.questionId = questionId, .optionIndex = optionIndex});
  emitState(s.copyWith({.quizAnswers = answers}));
  if (first) {
    startQuizSession();
    detached(reportOpened(kQuizName, kQuizId, kQuizType));
  }
  const UnitResources* unit = loaded();
  if (unit && !unit->quiz.isEmpty() && answers.size() == unit->quiz.size()) {
    const int seconds = session_ ? secondsOf(*session_) : 0;
    // The attempt takes the session's time; no session report of its own.
    session_.reset();
    detached(submit(seconds));
  }
}

void ResourcesCubit::resubmitQuiz() {
  const ResourcesUiState& s = state();
  const UnitResources* unit = loaded();
  // Passes only for a full set of answers whose sending failed. submit sets quizSubmitting before
  // it waits, so a double tap sends the attempt once.
  if (!s.quizFailure || s.quizSubmitting || s.quizResult || !unit || unit->quiz.isEmpty() ||
      s.quizAnswers.size() != unit->quiz.size())
    return;
  detached(submit(quizSeconds_));
}

QCoro::Task<void> ResourcesCubit::submit(int seconds) {
  const UnitResources* unit = loaded();
  if (!unit) co_return;
  // Kept so that a resend carries the time of the attempt itself, without the time spent looking
  // at the failure.
  quizSeconds_ = seconds;
  QPointer<ResourcesCubit> self(this);
  const QPointer<RewardBus> rewards = rewards_;
  const auto use = useCases_.submitQuiz;
  SubmitQuizParams params{
      .answers = state().quizAnswers, .courseId = unit->course.id(), .seconds = seconds, .unitId = unit->unit.id};
  emitState(state().copyWith({.quizSubmitting = true, .clearQuizFailure = true}));
  auto task = use->call(std::move(params));
  const Result<QuizResult> result = co_await std::move(task);
  if (!self || self->isClosed()) co_return;
  if (result.isErr()) {
    // The answers stay, and the same attempt can be sent again.
    self->emitState(self->state().copyWith({.quizSubmitting = false, .quizFailure = result.failure().message()}));
    co_return;
  }
  const QuizResult& quiz = result.value();
  if (rewards) rewards->announce(quiz.mudrasEarned);
  ResourcesUiState::Change change{.quizResult = quiz, .quizSubmitting = false};
  // Both numbers are needed; if either is absent, the progress shown stays as it is.
  if (quiz.courseProgress && quiz.unitProgress)
    change.data = self->withProgress(*quiz.courseProgress, *quiz.unitProgress);
  self->emitState(self->state().copyWith(change));
}

// Begins a new attempt. The questions are read first, then answers, result and failure are cleared
// in the same emit that brings the new list, so old answers do not appear beside new questions.
QCoro::Task<void> ResourcesCubit::retryQuiz() {
  const UnitResources* unit = loaded();
  if (!unit) co_return;
  QPointer<ResourcesCubit> self(this);
  const auto use = useCases_.getQuiz;
  auto task = use->call(UnitParams{.courseId = unit->course.id(), .unitId = unit->unit.id});
  const Result<QList<QuizQuestion>> result = co_await std::move(task);
  if (!self || self->isClosed()) co_return;
  self->startQuizSession();
  ResourcesUiState::Change change{.quizAnswers = QuizAnswers{}, .clearQuizResult = true, .clearQuizFailure = true};
  // A failed or empty read keeps the questions shown; the new list goes into the unit as it is now.
  if (const UnitResources* now = self->loaded(); now && result.isOk() && !result.value().isEmpty())
    change.data = ViewData<UnitResources>{now->copyWith({.quiz = result.value()}), false};
  self->emitState(self->state().copyWith(change));
}

void ResourcesCubit::close() {
  if (isClosed()) return;
  // While the program ends nothing could carry the running session's report any more.
  if (QCoreApplication::closingDown())
    session_.reset();
  else
    detached(endSession());
  // Comes last, so that endSession above starts while the cubit is still open.
  Cubit::close();
}

}  // namespace velmora

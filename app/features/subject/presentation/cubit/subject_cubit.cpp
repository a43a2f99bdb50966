#include "app/features/subject/presentation/cubit/subject_cubit.h"

#include "app/core/view_state/view_cache.h"

#include <QPointer>

namespace velmora {

namespace {

ViewState<SubjectDetail> viewOf(const Result<SubjectDetail>& result) {
  if (result.isOk()) return ViewData<SubjectDetail>{result.value()};
  return ViewFailure{result.failure().message()};
}

}  // namespace

SubjectCubit::SubjectCubit(UseCases useCases, ViewCache& cache, QObject* parent)
    : Cubit(SubjectUiState{}, parent), useCases_(std::move(useCases)), cache_(cache) {}

QCoro::Task<void> SubjectCubit::load(QString courseId) {
  QPointer<SubjectCubit> self(this);
  const auto getSubject = useCases_.getSubject;
  emitState(SubjectUiState{});
  auto reading = getSubject->call(std::move(courseId));
  const Result<SubjectDetail> result = co_await std::move(reading);
  if (!self) co_return;
  self->emitState(self->state().copyWith({.detail = viewOf(result)}));
}

QCoro::Task<void> SubjectCubit::reload(QString courseId) {
  // Nobody would see what a closed state holder reads.
  if (isClosed()) co_return;
  QPointer<SubjectCubit> self(this);
  const auto getSubject = useCases_.getSubject;
  auto reading = getSubject->call(std::move(courseId));
  const Result<SubjectDetail> result = co_await std::move(reading);
  if (!self || result.isErr()) co_return;
  self->emitState(self->state().copyWith({.detail = ViewData<SubjectDetail>{result.value()}}));
}

// Tasks are made in their own statements before they are awaited: g++ 12 mishandles temporaries
// inside a co_await expression.
QCoro::Task<std::optional<QString>> SubjectCubit::enroll(QString courseId) {
  QPointer<SubjectCubit> self(this);
  const auto enrollCourse = useCases_.enrollCourse;
  ViewCache* cache = &cache_;
  auto sending = enrollCourse->call(courseId);
  const Result<void> sent = co_await std::move(sending);
  if (sent.isErr()) co_return QString(sent.failure().message());
  // The home list no longer holds every enrolled course; it reloads when it sees this.
  cache->remove(QStringLiteral("home"));
  if (self) {
    auto reading = self->reload(std::move(courseId));
    co_await std::move(reading);
  }
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> SubjectCubit::submitReview(QString courseId, int rating, QString comment) {
  QPointer<SubjectCubit> self(this);
  const auto submit = useCases_.submitReview;
  const auto getSubject = useCases_.getSubject;
  SubmitReviewParams params{.comment = std::move(comment), .courseId = courseId, .rating = rating};
  auto sending = submit->call(std::move(params));
  const Result<void> sent = co_await std::move(sending);
  if (sent.isErr()) co_return QString(sent.failure().message());
  auto reading = getSubject->call(std::move(courseId));
  const Result<SubjectDetail> detail = co_await std::move(reading);
  if (!self) co_return std::nullopt;
  SubjectUiState next = self->state().copyWith({.sheet = SubjectSheet::none});
  if (detail.isOk()) next.detail = ViewData<SubjectDetail>{detail.value()};
  self->emitState(std::move(next));
  co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> SubjectCubit::reportReview(QString courseId, QString reviewId, QString reason) {
  QPointer<SubjectCubit> self(this);
  const auto report = useCases_.reportReview;
  ReportReviewParams params{.courseId = courseId, .reason = std::move(reason), .reviewId = std::move(reviewId)};
  auto sending = report->call(std::move(params));
  const Result<void> sent = co_await std::move(sending);
  if (self) {
    auto reading = self->reload(std::move(courseId));
    co_await std::move(reading);
  }
  if (sent.isErr()) co_return QString(sent.failure().message());
  co_return std::nullopt;
}

QCoro::Task<void> SubjectCubit::blockReviewer(QString courseId, QString reviewId) {
  QPointer<SubjectCubit> self(this);
  const auto block = useCases_.blockReviewer;
  BlockReviewerParams params{.courseId = courseId, .reviewId = std::move(reviewId)};
  auto sending = block->call(std::move(params));
  (void)co_await std::move(sending);
  if (self) {
    auto reading = self->reload(std::move(courseId));
    co_await std::move(reading);
  }
}

}  // namespace velmora

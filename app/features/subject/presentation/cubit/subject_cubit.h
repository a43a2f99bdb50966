#pragma once

#include "app/core/view_state/cubit.h"
#include "app/core/view_state/view_state.h"
#include "app/features/subject/domain/entities/subject_detail.h"
#include "app/features/subject/domain/subject_use_cases.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace velmora {

class ViewCache;

// Which sheet covers the course page: the plan, the purchase review, or the write-a-review sheet.
enum class SubjectSheet { none, plan, review, writeReview };

struct SubjectUiState {
  ViewState<SubjectDetail> detail = ViewLoading{};
  SubjectSheet sheet = SubjectSheet::none;

  struct Change {
    std::optional<ViewState<SubjectDetail>> detail;
    std::optional<SubjectSheet> sheet;
  };
  SubjectUiState copyWith(const Change& change) const {
    return {change.detail ? *change.detail : detail, change.sheet ? *change.sheet : sheet};
  }

  bool operator==(const SubjectUiState&) const = default;
};

// The course page's state holder (also the roadmap's): the course detail and the open sheet. One
// per page visit. Overlapping work is not prevented: each call emits when it completes.
class SubjectCubit : public Cubit<SubjectUiState> {
  Q_OBJECT
 public:
  struct UseCases {
    std::shared_ptr<GetSubject> getSubject;
    std::shared_ptr<SubmitReview> submitReview;
    std::shared_ptr<EnrollCourse> enrollCourse;
    std::shared_ptr<ReportReview> reportReview;
    std::shared_ptr<BlockReviewer> blockReviewer;
  };

  // `cache` is the app's view cache, whose "home" entry a free enrolment removes.
  SubjectCubit(UseCases useCases, ViewCache& cache, QObject* parent = nullptr);

  // Shows loading (closing any sheet), then the detail or the failure.
  QCoro::Task<void> load(QString courseId);
  // None on success (the home list is dropped and the detail read again), else the failure's
  // message, with nothing changed.
  QCoro::Task<std::optional<QString>> enroll(QString courseId);
  // On success the detail is read again and shown with the sheet closed, in one state; on failure
  // nothing changes and the failure's message comes back, so the sheet can say so.
  QCoro::Task<std::optional<QString>> submitReview(QString courseId, int rating, QString comment);
  // Sends the report, then reads the detail again whatever came of it; the report's failure
  // message, or none.
  QCoro::Task<std::optional<QString>> reportReview(QString courseId, QString reviewId, QString reason);
  // Sends the block, then reads the detail again whatever came of it.
  QCoro::Task<void> blockReviewer(QString courseId, QString reviewId);

  void openPlan() { setSheet(SubjectSheet::plan); }
  void openReview() { setSheet(SubjectSheet::review); }
  void openWriteReview() { setSheet(SubjectSheet::writeReview); }
  void closeSheet() { setSheet(SubjectSheet::none); }

 private:
  void setSheet(SubjectSheet sheet) { emitState(state().copyWith({.sheet = sheet})); }
  // Reads the detail again without showing loading; a failed read keeps what is shown.
  QCoro::Task<void> reload(QString courseId);

  UseCases useCases_;
  ViewCache& cache_;
};

}  // namespace velmora

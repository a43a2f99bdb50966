#pragma once

#include "app/core/view_state/cubit.h"
#include "app/core/view_state/view_state.h"
#include "app/features/for_you/domain/for_you_use_cases.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace velmora {

using PlanState = ViewState<WeekPlan>;

// The weekly plan page's state holder: loading until the first answer, then the plan (an empty
// one too) or the failure. Nothing is cached; every visit loads afresh.
class PlanCubit : public Cubit<PlanState> {
  Q_OBJECT
 public:
  explicit PlanCubit(std::shared_ptr<GetStudyPlan> getPlan, QObject* parent = nullptr);

  // Emits nothing before the answer: a retry leaves the failure on screen. Never fails.
  QCoro::Task<void> load();

 private:
  std::shared_ptr<GetStudyPlan> getPlan_;
};

}  // namespace velmora

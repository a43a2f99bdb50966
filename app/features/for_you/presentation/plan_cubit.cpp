/*
 * Fetches the week's plan and emits one outcome per load, the plan or the failure's message. A
 * cubit destroyed or closed during the await emits nothing.
 */
#include "app/features/for_you/presentation/plan_cubit.h"

#include <QPointer>

namespace velmora {

PlanCubit::PlanCubit(std::shared_ptr<GetStudyPlan> getPlan, QObject* parent)
    : Cubit(ViewLoading{}, parent), getPlan_(std::move(getPlan)) {}

QCoro::Task<void> PlanCubit::load() {
  QPointer<PlanCubit> self(this);
  const auto getPlan = getPlan_;
  const Result<WeekPlan> result = co_await getPlan->call();
  if (!self || self->isClosed()) co_return;
  if (result.isErr()) {
    self->emitState(ViewFailure{result.failure().message()});
  } else {
    self->emitState(ViewData<WeekPlan>{result.value(), false});
  }
}

}  // namespace velmora

#pragma once

#include "app/core/view_state/result.h"
#include "app/features/for_you/domain/for_you_data.h"
#include "app/features/for_you/domain/week_plan.h"

#include <QCoro/QCoroTask>

namespace velmora {

class ForYouRepository {
 public:
  virtual ~ForYouRepository() = default;
  // Never throw: failures come back as `Err`.
  virtual QCoro::Task<Result<ForYouData>> getForYou() = 0;
  virtual QCoro::Task<Result<WeekPlan>> getPlan() = 0;
};

}  // namespace velmora

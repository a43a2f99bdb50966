#pragma once

#include "app/features/for_you/domain/for_you_data.h"
#include "app/features/for_you/domain/week_plan.h"

#include <QCoro/QCoroTask>

namespace velmora {

class ForYouDataSource {
 public:
  virtual ~ForYouDataSource() = default;
  // Throw what the call or the reading throws.
  virtual QCoro::Task<ForYouData> getForYou() = 0;
  virtual QCoro::Task<WeekPlan> getPlan() = 0;
};

}  // namespace velmora

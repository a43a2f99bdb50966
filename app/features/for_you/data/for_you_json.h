#pragma once

#include "app/core/utils/json_fwd.h"
#include "app/features/for_you/domain/for_you_data.h"
#include "app/features/for_you/domain/week_plan.h"

namespace velmora {

// The answer of GET /for-you. A member that is missing or of the wrong kind where one is required
// throws `TypeError`: nothing is read in part.
ForYouData forYouFromJson(const Json& answer);

// The `progress` value: anything but an object is the empty chart.
ProgressChart progressChartFromJson(const Json& value);

// The answer of GET /for-you/plan, with the same all-or-nothing rule.
WeekPlan weekPlanFromJson(const Json& answer);

}  // namespace velmora

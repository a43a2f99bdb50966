#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The For you tab and the weekly study plan: their data source, repository, use cases, state
// holders and the routes "/for-you" and "/plan".
AppModule forYouModule();

}  // namespace velmora

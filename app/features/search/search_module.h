#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The catalogue pages: explore, search, and the category and programme lists.
AppModule searchModule();

}  // namespace velmora

#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The packages service (also the cart's bundle removal), the packages sheet the course pages open,
// the promotions feed, and the bundle page.
AppModule packagesModule();

}  // namespace velmora

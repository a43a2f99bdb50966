#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The unit resources feature's registry entries and routes.
AppModule resourcesModule();

}  // namespace velmora

#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The relax feature's route: "/relax/:slug", one exercise per slug.
AppModule relaxModule();

}  // namespace velmora

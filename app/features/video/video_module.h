#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The lesson player: its route (`videoPlayerLocation`) and the `VideoPlayerOpener` the unit
// resources page opens it with.
AppModule videoModule();

}  // namespace velmora

#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The Learn tab: its state holder and its route.
AppModule homeModule();

}  // namespace velmora

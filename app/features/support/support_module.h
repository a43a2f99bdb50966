#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The support inbox: threads, chats with pictures, and their two routes.
AppModule supportModule();

}  // namespace velmora

#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The notifications list: its data source, repository, use case, state holder and route.
AppModule notificationsModule();

}  // namespace velmora

#pragma once

#include "platform/config/app_config.h"

namespace velmora::platform {
class PlatformServices;
}

namespace velmora::shell {

// Creates the platform services and registers them, in their fixed order, each under its own key.
void registerPlatformServices(platform::PlatformServices& registry, const platform::AppConfig& config);

}  // namespace velmora::shell

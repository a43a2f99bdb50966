#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The mind-map viewer's full-screen route, "/mindmap", opened by `openMindmap`.
AppModule mindmapModule();

}  // namespace velmora

#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The mind-map viewer's full-screen route, "/mindmap", opened by `openMindmap`, and the
// `MindmapOpener` (the viewer and the map picker) the unit resources page opens it through.
AppModule mindmapModule();

}  // namespace velmora

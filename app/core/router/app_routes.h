#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

class AppContext;

// Fills the app's router with its routes, in their fixed order: 26 top-level routes and the tab
// area's seven routes as the fifth entry, and the not-found page. The table gives only each
// route's pattern, kind and framing; each module gives its routes their pages, and a route no
// module served shows the not-found page.
void configureRoutes(AppContext& app, AppModules modules);

}  // namespace velmora

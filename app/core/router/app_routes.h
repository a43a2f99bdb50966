#pragma once

namespace velmora {

class AppRouter;

// Fills the router with the app's routes, in their fixed order: 26 top-level routes and the tab
// area's seven routes as the fifth entry.
void configureRoutes(AppRouter& router);

}  // namespace velmora

#include "app/features/video/video_module.h"

#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/features/video/data/media_player_controller.h"
#include "app/features/video/domain/video_player_opener.h"
#include "app/features/video/presentation/video_player_page.h"

namespace velmora {

namespace {

void registerServices(AppContext& app) {
  app.sl.registerLazySingleton<VideoPlayerOpener>([] { return std::make_shared<VideoPlayerLauncher>(); });
}

void addRoutes(AppContext& app) {
  // Full screen, above the unit page; its request travels as the location's extra (a location
  // without one shows the failure view).
  app.router().addRoute(RouteDef{QString::fromLatin1(videoPlayerLocation), RouteKind::Page, false,
                                 qmlScreen("Velmora.Video", "VideoPlayerScreen"), [&app](const RouteMatch& m) {
                                   return new VideoPlayerPage(
                                       {.pages = app.pages(),
                                        .makeController = [](const QUrl& url) -> std::unique_ptr<PlayerController> {
                                          return std::make_unique<MediaPlayerController>(url);
                                        }},
                                       m.extra.value<VideoPlayerRequest>());
                                 }});
}

}  // namespace

AppModule videoModule() { return {"video", registerServices, addRoutes}; }

}  // namespace velmora

#include "app/features/mindmap/mindmap_module.h"

#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/core/utils/clock.h"
#include "app/features/mindmap/domain/mindmap_opener.h"
#include "app/features/mindmap/presentation/mindmap_page.h"
#include "app/features/mindmap/presentation/mindmap_picker_sheet.h"
#include "app/features/mindmap/presentation/open_mindmap.h"

namespace velmora {

namespace {

// What the unit resources page opens mind maps through.
class MindmapViewerOpener final : public MindmapOpener {
 public:
  QCoro::Task<void> openMindmap(PageContext& pages, MindmapViewerRequest request) override {
    return velmora::openMindmap(pages, std::move(request));
  }
  QCoro::Task<std::optional<MindmapItem>> pickMindmap(PageContext& pages, QList<MindmapItem> items) override {
    return MindmapPickerSheet::show(pages, std::move(items));
  }
};

void registerServices(AppContext& app) {
  app.sl.registerLazySingleton<MindmapOpener>([] { return std::make_shared<MindmapViewerOpener>(); });
}

void addRoutes(AppContext& app) {
  // The viewer is a route of its own, shown full screen over whatever opened it; it is reached
  // only through `openMindmap`, which hands it the map, the hook and the notes link.
  app.router().addRoute({.pattern = QString::fromLatin1(kMindmapRoute),
                         .kind = RouteKind::Plain,
                         .framed = false,
                         .screen = qmlScreen("Velmora.Mindmap", "MindmapScreen"),
                         .build = [&app](const RouteMatch& m) {
                           return new MindmapPage(app.pages(), m.extra.value<std::shared_ptr<MindmapArgs>>(),
                                                  Clock::system());
                         }});
}

}  // namespace

AppModule mindmapModule() { return {"mindmap", registerServices, addRoutes}; }

}  // namespace velmora

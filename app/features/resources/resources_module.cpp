#include "app/features/resources/resources_module.h"

#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/features/resources/presentation/pending_viewers.h"
#include "app/features/resources/presentation/resources_page.h"

namespace velmora {

namespace {

void registerServices(AppContext& app) {
  // One per visit of a unit page.
  app.sl.registerFactory<ResourcesCubit>([&app] {
    return std::make_shared<ResourcesCubit>(ResourcesUseCases{.getUnitResources = app.sl.get<GetUnitResources>(),
                                                              .reportActivity = app.sl.get<ReportActivity>(),
                                                              .submitQuiz = app.sl.get<SubmitQuiz>(),
                                                              .getQuiz = app.sl.get<GetQuiz>()},
                                            &app.rewards(), Clock::system());
  });
}

// The opener a viewer registered, else the stand-in.
template <class Opener>
std::shared_ptr<Opener> openerOf(AppContext& app, const std::shared_ptr<PendingViewers>& pending) {
  if (app.sl.isRegistered<Opener>()) return app.sl.get<Opener>();
  return pending;
}

StudyViewers studyViewers(AppContext& app) {
  const auto pending = std::make_shared<PendingViewers>();
  // The notes module registers the notes viewer's opener.
  return {.pdf = app.sl.get<PdfViewerOpener>(),
          .video = openerOf<VideoPlayerOpener>(app, pending),
          .mindmap = app.sl.get<MindmapOpener>(),
          .flashcards = app.sl.get<FlashcardsOpener>()};
}

QString pendingName(const QString& viewer) {
  if (viewer == QLatin1String("video")) return QStringLiteral("VideoPlayerPage");
  return viewer;
}

void addRoutes(AppContext& app) {
  AppRouter& router = app.router();
  router.setPage(QStringLiteral("/subject/resources/:courseId/:unitId"),
                 qmlScreen("Velmora.Resources", "ResourcesScreen"), [&app](const RouteMatch& m) {
                   return new ResourcesPage(
                       app.pages(), app.sl.get<ResourcesCubit>(), app.sl.get<BookmarksCubit>(), studyViewers(app),
                       ResourcesPage::Route{.courseId = m.param(QStringLiteral("courseId")),
                                            .unitId = m.param(QStringLiteral("unitId")),
                                            .tab = m.query(QStringLiteral("tab")),
                                            .open = ResourceTarget::parse(m.query(QStringLiteral("open")))});
                 });
  // The page of a study viewer that is not built yet; the viewers' own routes replace its use.
  router.addRoute(RouteDef{PendingViewers::route, RouteKind::Page, false,
                           qmlScreen("Velmora.Resources", "PendingViewerScreen"), [&app](const RouteMatch& m) {
                             return new PendingViewerPage(app.pages(), pendingName(m.param(QStringLiteral("viewer"))));
                           }});
}

}  // namespace

AppModule resourcesModule() { return {"resources", registerServices, addRoutes}; }

}  // namespace velmora

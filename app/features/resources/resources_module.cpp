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
  return {.pdf = openerOf<PdfViewerOpener>(app, pending),
          .video = app.sl.get<VideoPlayerOpener>(),
          .mindmap = openerOf<MindmapOpener>(app, pending),
          .flashcards = openerOf<FlashcardsOpener>(app, pending)};
}

QString pendingName(const QString& viewer) {
  if (viewer == QLatin1String("pdf")) return QStringLiteral("PdfViewerPage");
  if (viewer == QLatin1String("mindmap")) return QStringLiteral("MindmapScreen");
  if (viewer == QLatin1String("flashcards")) return QStringLiteral("FlashcardsScreen");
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

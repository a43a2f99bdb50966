/*
 * Connects the unit resources page to the app in two steps: one registers how its cubit is made,
 * the other adds the route that builds the page. Both only store lambdas, so the cubit, its use
 * cases and the viewer openers are looked up when those lambdas run. The lambdas hold the app
 * context by reference, so it must outlive them.
 */
#include "app/features/resources/resources_module.h"

#include "app/core/di/app_context.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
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

// Each viewer's module registers its opener.
StudyViewers studyViewers(AppContext& app) {
  // Called from the route's builder, so the openers need to be registered by the time a page is
  // built, not when routes are added.
  return {.pdf = app.sl.get<PdfViewerOpener>(),
          .video = app.sl.get<VideoPlayerOpener>(),
          .mindmap = app.sl.get<MindmapOpener>(),
          .flashcards = app.sl.get<FlashcardsOpener>()};
}

void addRoutes(AppContext& app) {
  AppRouter& router = app.router();
  router.setPage(QStringLiteral("/subject/resources/:courseId/:unitId"),
                 qmlScreen("Velmora.Resources", "ResourcesScreen"), [&app](const RouteMatch& m) {
                   // For "/subject/resources/c1/u2?tab=quiz", courseId is "c1", unitId "u2" and
                   // tab "quiz". The tab goes on as plain text, while the open value is parsed
                   // into a target here.
                   return new ResourcesPage(
                       app.pages(), app.sl.get<ResourcesCubit>(), app.sl.get<BookmarksCubit>(), studyViewers(app),
                       ResourcesPage::Route{.courseId = m.param(QStringLiteral("courseId")),
                                            .unitId = m.param(QStringLiteral("unitId")),
                                            .tab = m.query(QStringLiteral("tab")),
                                            .open = ResourceTarget::parse(m.query(QStringLiteral("open")))});
                 });
}

}  // namespace

AppModule resourcesModule() { return {"resources", registerServices, addRoutes}; }

}  // namespace velmora

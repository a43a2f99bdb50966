#include "app/features/notes/notes_module.h"

#include "app/core/di/app_context.h"
#include "app/core/media/pdf_viewer.h"
#include "app/core/media/study_viewers.h"
#include "app/core/router/app_router.h"
#include "app/core/router/screen_url.h"
#include "app/features/notes/data/pdf_document_fetcher.h"
#include "app/features/notes/presentation/pdf_viewer_page.h"
#include "platform/config/app_config.h"

namespace velmora {

namespace {

// How other pages (the unit page) open the notes viewer.
class NotesViewerOpener : public PdfViewerOpener {
 public:
  QCoro::Task<void> openPdf(PageContext& pages, PdfViewerRequest request) override {
    return velmora::openPdf(pages, std::move(request));
  }
};

void registerServices(AppContext& app) {
  // One network manager for every document, apart from the REST client's.
  const qint64 maxBytes = app.config().notesMaxBytes;
  app.sl.registerLazySingleton<PdfDocumentFetcher>(
      [maxBytes] { return std::make_shared<PdfDocumentFetcher>(nullptr, maxBytes); });
  app.sl.registerLazySingleton<PdfViewerOpener>([] { return std::make_shared<NotesViewerOpener>(); });
}

void addRoutes(AppContext& app) {
  // Full screen, above the page that opened it; its arguments travel as the location's extra
  // (a location without them shows the failure view).
  app.router().addRoute(RouteDef{QString::fromLatin1(pdfViewerLocation), RouteKind::Page, false,
                                 qmlScreen("Velmora.Notes", "PdfViewerScreen"), [&app](const RouteMatch& m) {
                                   return new PdfViewerPage(
                                       {.pages = app.pages(), .fetcher = app.sl.get<PdfDocumentFetcher>()},
                                       m.extra.value<PdfViewerArgs>());
                                 }});
}

}  // namespace

AppModule notesModule() { return {"notes", registerServices, addRoutes}; }

}  // namespace velmora

/*
 * Hands the viewer's arguments to the router as a QVariant and waits for the pushed page.
 */
#include "app/core/media/pdf_viewer.h"

#include "app/core/router/page_context.h"

namespace velmora {

QCoro::Task<void> openPdf(PageContext& pages, PdfViewerArgs args) {
  auto pushed = pages.push(QString::fromLatin1(pdfViewerLocation), QVariant::fromValue(std::move(args)));
  co_await std::move(pushed);
}

}  // namespace velmora

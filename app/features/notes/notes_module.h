#pragma once

#include "app/core/di/app_module.h"

namespace velmora {

// The notes viewer: its route (`pdfViewerLocation`, opened with `openPdf`) and the fetcher of the
// documents.
AppModule notesModule();

}  // namespace velmora

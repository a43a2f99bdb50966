#pragma once

#include "app/core/media/viewer_bookmark_hooks.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace velmora {

class PageContext;

// One row of a notes document's contents as the notes viewer takes it.
struct PdfContentsEntry {
  QString title;
  int page = 1;   // counted from 1
  int level = 0;  // 0 at the top, 1 or 2 below
  bool operator==(const PdfContentsEntry&) const = default;
};

// What the notes viewer shows: a document's title and address, its contents (in reading order;
// empty to take the document's own outline), the page to start at, the saved pages, and, for a
// unit seen as a preview, the pages it may show and the unit's number (for the covers' text).
struct PdfViewerArgs {
  QString title;
  QString url;
  std::optional<PdfBookmarkHook> bookmarks;
  QList<PdfContentsEntry> contents;
  int initialPage = 1;
  std::optional<int> previewPages;
  std::optional<int> unitIndex;
};

// The notes viewer's location; the viewer takes its `PdfViewerArgs` as the location's extra.
inline constexpr char pdfViewerLocation[] = "/notes";

// Pushes the notes viewer above the current page and completes when the student closes it.
// The viewer owns the hook from then on and disposes of it when it closes.
QCoro::Task<void> openPdf(PageContext& pages, PdfViewerArgs args);

}  // namespace velmora

Q_DECLARE_METATYPE(velmora::PdfViewerArgs)

#pragma once

#include "app/core/media/pdf_viewer.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmora {

// A node of a document's outline tree: its title, the 1-based page it leads to (none for a node
// without destination) and its children.
struct PdfOutlineNode {
  QString title;
  std::optional<int> page;
  QList<PdfOutlineNode> children;
};

// The outline as contents rows: depth first, a node before its children; a node without
// destination adds no row but its children are still walked one level deeper; levels past 2
// show as 2.
QList<PdfContentsEntry> contentsOfOutline(const QList<PdfOutlineNode>& roots);

// The index of the row a page lies under: the last entry, scanning the whole list, whose page is
// at most `page`; -1 when the page is before every entry.
int currentEntryIndex(const QList<PdfContentsEntry>& entries, int page);

// The scroll thumb's tag for a page: the title of the nearest heading at or before the page,
// after "Topic <n>: " where n counts the top-level headings passed. None before every entry or
// without a page. English in every language.
std::optional<QString> topicAt(const QList<PdfContentsEntry>& entries, std::optional<int> page);

// The title a bookmark of `page` is saved with: "<heading> (page 7)", or "Page 7" before the
// first heading. English in every language.
QString bookmarkLabel(const QList<PdfContentsEntry>& entries, int page);

// Whether the covers of a preview name the second sessional: units 3 and on (no number counts
// as unit 1).
bool coverNamesSecondSessional(std::optional<int> unitIndex);

// Whether `page` is covered in a preview that shows `previewPages` pages (none: nothing covered).
inline bool pageCovered(std::optional<int> previewPages, int page) { return previewPages && page > *previewPages; }

}  // namespace velmora

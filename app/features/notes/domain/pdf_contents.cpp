/*
 * Flattens an outline tree into contents rows and, given such rows, finds and names the heading a
 * page falls under.
 */
#include "app/features/notes/domain/pdf_contents.h"

#include <algorithm>

namespace velmora {

namespace {

void walk(const QList<PdfOutlineNode>& nodes, int depth, QList<PdfContentsEntry>& out) {
  for (const PdfOutlineNode& node : nodes) {
    if (node.page) out << PdfContentsEntry{node.title, *node.page, std::min(depth, 2)};
    walk(node.children, depth + 1, out);
  }
}

}  // namespace

QList<PdfContentsEntry> contentsOfOutline(const QList<PdfOutlineNode>& roots) {
  QList<PdfContentsEntry> out;
  walk(roots, 0, out);
  return out;
}

int currentEntryIndex(const QList<PdfContentsEntry>& entries, int page) {
  int found = -1;
  // There is no early exit because outline pages need not ascend, and the last match wins: rows on
  // pages 1, 9 and 4 give index 2 for page 5.
  for (int i = 0; i < entries.size(); ++i)
    if (entries[i].page <= page) found = i;
  return found;
}

std::optional<QString> topicAt(const QList<PdfContentsEntry>& entries, std::optional<int> page) {
  if (!page) return std::nullopt;
  int topLevel = 0;
  const PdfContentsEntry* last = nullptr;
  for (const PdfContentsEntry& e : entries) {
    if (e.page > *page) break;
    // Only level 0 rows raise the number, while the title comes from the last row passed, whatever
    // its level. A level 0 row on page 1 and a level 1 row "Waves" on page 3 make page 4 "Topic 1:
    // Waves".
    if (e.level == 0) ++topLevel;
    last = &e;
  }
  if (!last) return std::nullopt;
  if (topLevel == 0) return last->title;
  return QStringLiteral("Topic ") + QString::number(topLevel) + QStringLiteral(": ") + last->title;
}

QString bookmarkLabel(const QList<PdfContentsEntry>& entries, int page) {
  const int i = currentEntryIndex(entries, page);
  if (i < 0) return QStringLiteral("Page ") + QString::number(page);
  return entries[i].title + QStringLiteral(" (page ") + QString::number(page) + QLatin1Char(')');
}

bool coverNamesSecondSessional(std::optional<int> unitIndex) { return unitIndex.value_or(1) >= 3; }

}  // namespace velmora

#include "app/features/bookmarks/presentation/bookmarks_state.h"

#include <algorithm>

namespace velmora {

bool BookmarksState::has(BookmarkKind kind, const QString& resourceId, const QString& marker) const {
  return std::any_of(items.cbegin(), items.cend(), [&](const Bookmark& b) {
    return b.kind == kind && b.resourceId == resourceId && b.marker == marker;
  });
}

QStringList BookmarksState::markers(BookmarkKind kind, const QString& resourceId) const {
  QStringList out;
  for (const Bookmark& b : items)
    if (b.kind == kind && b.resourceId == resourceId && !out.contains(b.marker)) out << b.marker;
  return out;
}

bool samePlace(const Bookmark& a, const Bookmark& b) {
  return a.kind == b.kind && a.resourceId == b.resourceId && a.marker == b.marker;
}

}  // namespace velmora

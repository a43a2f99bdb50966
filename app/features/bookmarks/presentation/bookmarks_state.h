#pragma once

#include "app/features/bookmarks/domain/bookmark.h"

#include <QList>
#include <QStringList>

namespace velmora {

// The student's bookmarks as the app holds them: in the server's order, with what was added in
// this run first. `loaded` once a load succeeded or a change was made since the last reset;
// `failed` when the last load failed.
struct BookmarksState {
  QList<Bookmark> items;
  bool loaded = false;
  bool failed = false;

  // Whether a bookmark of this kind, resource and marker is held.
  bool has(BookmarkKind kind, const QString& resourceId, const QString& marker) const;
  // The markers held for one resource, each once, in the order of `items`.
  QStringList markers(BookmarkKind kind, const QString& resourceId) const;

  bool operator==(const BookmarksState&) const = default;
};

// Whether two bookmarks are the same place: same kind, resource and marker.
bool samePlace(const Bookmark& a, const Bookmark& b);

}  // namespace velmora

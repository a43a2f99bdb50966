#pragma once

#include "app/features/bookmarks/presentation/bookmarks_cubit.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

#include <memory>

namespace velmora {

class PageContext;

// The favourites route: every bookmark, grouped by kind, each opening the unit resources page at
// its place. Loads the shared bookmarks afresh on every visit, and again on coming back from a
// place it opened; the list held so far stays on screen meanwhile.
class FavouritesPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Content content READ content NOTIFY stateChanged)
  // One entry per kind that has bookmarks, in the kinds' order: `kind` (a `Kind`), `heading`, `glyph`
  // (the rows' icon) and `rows`, each `index` (what `onOpen` and `onRemove` take), `title` and `subtitle`.
  Q_PROPERTY(QVariantList sections READ sections NOTIFY stateChanged)

 public:
  // What fills the space under the heading.
  enum Content { Loading, Failed, Empty, List };
  Q_ENUM(Content)
  enum Kind { Notes, ImportantQuestion, Flashcard, MindmapNode, Video };
  Q_ENUM(Kind)

  FavouritesPage(PageContext& pages, std::shared_ptr<BookmarksCubit> bookmarks, QObject* parent = nullptr);

  Content content() const;
  QVariantList sections() const;

  // The location of a bookmark's place: the unit resources page with the target to open (and,
  // for an important question, its tab). Throws `ArgumentError` for a course or unit id that
  // cannot be a path segment.
  static QString routeFor(const Bookmark& bookmark);

  Q_INVOKABLE void onBack();
  Q_INVOKABLE void onRetry();
  // Opens the place of the bookmark at `index` of the list; nothing for a place without a location.
  Q_INVOKABLE void onOpen(int index);
  Q_INVOKABLE void onRemove(int index);

 signals:
  void stateChanged();

 private:
  QCoro::Task<void> openAndReload(QString location);

  PageContext& pages_;
  std::shared_ptr<BookmarksCubit> bookmarks_;
};

}  // namespace velmora

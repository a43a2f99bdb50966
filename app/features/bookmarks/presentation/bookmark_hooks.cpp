#include "app/features/bookmarks/presentation/bookmark_hooks.h"

#include "app/core/utils/detached.h"

#include <QRegularExpression>

#include <algorithm>

namespace velmora {

namespace {

const QString kSeparator = QStringLiteral(" • ");

// Keeps a notifier equal to a mapping of the bookmarks' state, from now until `dispose`.
template <class T>
class Mirror {
 public:
  using Map = std::function<T(const BookmarksState&)>;

  Mirror(const std::shared_ptr<BookmarksCubit>& bookmarks, Map map)
      : notifier_(std::make_shared<ValueNotifier<T>>(map(bookmarks->state()))) {
    // The notifier is the context: it outlives the connection, which goes with either end.
    sub_ = QObject::connect(
        bookmarks.get(), &CubitBase::stateChanged, notifier_.get(),
        [n = notifier_.get(), from = bookmarks.get(), map = std::move(map)] { n->setValue(map(from->state())); });
  }

  const std::shared_ptr<ValueNotifier<T>>& notifier() const { return notifier_; }

  void dispose() {
    QObject::disconnect(sub_);
    notifier_->dispose();
  }

 private:
  std::shared_ptr<ValueNotifier<T>> notifier_;
  QMetaObject::Connection sub_;
};

template <class T>
std::function<void()> disposerOf(std::shared_ptr<Mirror<T>> mirror) {
  return [mirror] { mirror->dispose(); };
}

// Whole minutes, ":" and two-digit seconds; minutes are not folded into hours.
QString clock(int seconds) {
  return QString::number(seconds / 60) + QLatin1Char(':') +
         QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::optional<int> wholeNumber(const QString& text) {
  static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
  if (!digits.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const int value = text.toInt(&ok);
  return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

PdfBookmarkHook notesBookmarks(std::shared_ptr<BookmarksCubit> bookmarks, NotesBookmarkPlace place) {
  auto mirror = std::make_shared<Mirror<QSet<int>>>(bookmarks, [noteId = place.noteId](const BookmarksState& s) {
    QSet<int> pages;
    for (const QString& marker : s.markers(BookmarkKind::notes, noteId))
      if (const auto page = wholeNumber(marker)) pages.insert(*page);
    return pages;
  });
  auto toggle = [bookmarks, place](int page, QString label) {
    return bookmarks->toggle({.kind = BookmarkKind::notes,
                              .courseId = place.courseId,
                              .unitId = place.unitId,
                              .resourceId = place.noteId,
                              .marker = QString::number(page),
                              .title = std::move(label),
                              .subtitle = place.noteTitle + kSeparator + place.where});
  };
  return {mirror->notifier(), std::move(toggle), disposerOf(mirror)};
}

MindmapBookmarkHook mindmapBookmarks(std::shared_ptr<BookmarksCubit> bookmarks, MindmapBookmarkPlace place) {
  auto mirror =
      std::make_shared<Mirror<QSet<QString>>>(bookmarks, [mindmapId = place.mindmapId](const BookmarksState& s) {
        const QStringList nodes = s.markers(BookmarkKind::mindmapNode, mindmapId);
        return QSet<QString>(nodes.cbegin(), nodes.cend());
      });
  auto toggle = [bookmarks, place](QString nodeId, QString label) {
    return bookmarks->toggle({.kind = BookmarkKind::mindmapNode,
                              .courseId = place.courseId,
                              .unitId = place.unitId,
                              .resourceId = place.mindmapId,
                              .marker = std::move(nodeId),
                              .title = std::move(label),
                              .subtitle = place.mindmapTitle + kSeparator + place.where});
  };
  return {mirror->notifier(), std::move(toggle), disposerOf(mirror)};
}

VideoBookmarkHook videoBookmarks(std::shared_ptr<BookmarksCubit> bookmarks, VideoBookmarkPlace place) {
  auto mirror = std::make_shared<Mirror<QSet<QString>>>(bookmarks, [](const BookmarksState& s) {
    QSet<QString> videos;
    for (const Bookmark& b : s.items)
      if (b.kind == BookmarkKind::video) videos.insert(b.resourceId);
    return videos;
  });
  auto save = [bookmarks, place](const PlayerVideo& video, int seconds) {
    detached(toggleVideo(*bookmarks, {.kind = BookmarkKind::video,
                                      .courseId = place.courseId,
                                      .unitId = place.unitId,
                                      .resourceId = video.id,
                                      .marker = QString::number(seconds),
                                      .title = video.title,
                                      .subtitle = clock(seconds) + kSeparator + place.where}));
  };
  return {mirror->notifier(), std::move(save), disposerOf(mirror)};
}

QCoro::Task<void> toggleVideo(BookmarksCubit& bookmarks, Bookmark bookmark) {
  const QList<Bookmark>& items = bookmarks.state().items;
  const auto saved = std::find_if(items.cbegin(), items.cend(), [&](const Bookmark& b) {
    return b.kind == BookmarkKind::video && b.resourceId == bookmark.resourceId;
  });
  if (saved != items.cend()) return bookmarks.remove(*saved);
  return bookmarks.add(std::move(bookmark));
}

}  // namespace velmora

#include "app/features/bookmarks/presentation/bookmarks_cubit.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

namespace {

// A place as a hash key; the resource id's length keeps ids holding the separator apart.
QString placeKey(const Bookmark& b) {
  return b.kind.kind() + QLatin1Char('|') + QString::number(b.resourceId.size()) + QLatin1Char('|') + b.resourceId +
         QLatin1Char('|') + b.marker;
}

}  // namespace

BookmarksCubit::BookmarksCubit(std::shared_ptr<BookmarksRepository> repository, QObject* parent)
    : Cubit(BookmarksState{}, parent), repository_(std::move(repository)) {}

QCoro::Task<void> BookmarksCubit::load() {
  QPointer<BookmarksCubit> self(this);
  const auto repository = repository_;
  const quint64 generation = generation_;
  std::optional<QList<Bookmark>> fetched;
  try {
    auto all = repository->all();
    fetched = co_await std::move(all);
  } catch (...) {
    // Shown as `failed`; the list on screen stays.
  }
  if (!self || self->generation_ != generation) co_return;
  const BookmarksState& now = self->state();
  if (fetched)
    self->emitState({.items = std::move(*fetched), .loaded = true, .failed = false});
  else
    self->emitState({.items = now.items, .loaded = now.loaded, .failed = true});
}

QCoro::Task<void> BookmarksCubit::add(Bookmark bookmark) {
  if (state().has(bookmark.kind, bookmark.resourceId, bookmark.marker)) co_return;
  QPointer<BookmarksCubit> self(this);
  const auto repository = repository_;
  const quint64 generation = generation_;
  const quint64 change = record(bookmark, true);
  QList<Bookmark> items = state().items;
  items.prepend(bookmark);
  emitState({.items = std::move(items), .loaded = true, .failed = false});

  bool refused = false;
  try {
    auto save = repository->save(bookmark);
    co_await std::move(save);
  } catch (...) {
    refused = true;
  }
  if (self && self->generation_ == generation) self->answered(placeKey(bookmark), change, refused);
}

QCoro::Task<void> BookmarksCubit::remove(Bookmark bookmark) {
  QPointer<BookmarksCubit> self(this);
  const auto repository = repository_;
  const quint64 generation = generation_;
  const quint64 change = record(bookmark, false);
  QList<Bookmark> items = state().items;
  items.removeIf([&](const Bookmark& b) { return samePlace(b, bookmark); });
  emitState({.items = std::move(items), .loaded = true, .failed = false});

  bool refused = false;
  try {
    auto removal = repository->remove(bookmark);
    co_await std::move(removal);
  } catch (...) {
    refused = true;
  }
  if (self && self->generation_ == generation) self->answered(placeKey(bookmark), change, refused);
}

QCoro::Task<void> BookmarksCubit::toggle(Bookmark bookmark) {
  if (state().has(bookmark.kind, bookmark.resourceId, bookmark.marker)) return remove(std::move(bookmark));
  return add(std::move(bookmark));
}

void BookmarksCubit::reset() {
  ++generation_;
  pending_.clear();
  emitState(BookmarksState{});
}

quint64 BookmarksCubit::record(const Bookmark& bookmark, bool adding) {
  PlaceChanges& log = pending_[placeKey(bookmark)];
  if (log.changes.isEmpty()) {
    log.before.clear();
    const QList<Bookmark>& items = state().items;
    for (qsizetype i = 0; i < items.size(); ++i)
      if (samePlace(items[i], bookmark)) {
        Held held{.bookmark = items[i], .position = i};
        if (i > 0) held.previous = items[i - 1];
        if (i + 1 < items.size()) held.next = items[i + 1];
        log.before << held;
      }
  }
  const quint64 id = nextChange_++;
  log.changes << Change{.id = id, .adding = adding, .bookmark = bookmark};
  return id;
}

// A place shows what its latest change left, or what it held before its first change when no
// change is left. A refused change is dropped from the place's changes; only when it was the
// latest does the list change, since a later change decides the place otherwise.
void BookmarksCubit::answered(const QString& place, quint64 change, bool refused) {
  auto it = pending_.find(place);
  if (it == pending_.end()) return;
  PlaceChanges& log = *it;
  const auto at = std::find_if(log.changes.begin(), log.changes.end(), [&](const Change& c) { return c.id == change; });
  if (at == log.changes.end()) return;
  if (refused) {
    const bool latest = std::next(at) == log.changes.end();
    log.changes.erase(at);
    if (latest) takeBack(place, log);
  } else {
    at->accepted = true;
  }
  if (std::all_of(log.changes.cbegin(), log.changes.cend(), [](const Change& c) { return c.accepted; }))
    pending_.erase(it);
}

void BookmarksCubit::takeBack(const QString& place, const PlaceChanges& log) {
  QList<Bookmark> items = state().items;
  items.removeIf([&](const Bookmark& b) { return placeKey(b) == place; });
  if (log.changes.isEmpty()) {
    // Back between its old neighbours when one is still there (the one after it first), at the
    // end when it was last, else where it was.
    auto indexOf = [&items](const Bookmark& b) {
      const auto at = std::find_if(items.cbegin(), items.cend(), [&](const Bookmark& i) { return samePlace(i, b); });
      return at == items.cend() ? qsizetype(-1) : qsizetype(at - items.cbegin());
    };
    for (const Held& held : log.before) {
      qsizetype at = std::min(held.position, items.size());
      if (!held.next) {
        at = items.size();
      } else if (const qsizetype next = indexOf(*held.next); next >= 0) {
        at = next;
      } else if (held.previous) {
        if (const qsizetype previous = indexOf(*held.previous); previous >= 0) at = previous + 1;
      }
      items.insert(at, held.bookmark);
    }
  } else if (log.changes.last().adding) {
    items.prepend(log.changes.last().bookmark);
  }
  emitState({.items = std::move(items), .loaded = state().loaded, .failed = state().failed});
}

}  // namespace velmora

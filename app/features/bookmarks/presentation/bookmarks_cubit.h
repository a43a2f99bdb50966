#pragma once

#include "app/core/view_state/cubit.h"
#include "app/features/bookmarks/domain/bookmarks_repository.h"
#include "app/features/bookmarks/presentation/bookmarks_state.h"

#include <QHash>

#include <memory>
#include <optional>

namespace velmora {

// The app's one list of bookmarks, shared by every page that shows or changes them. Changes are
// optimistic: the list changes at once and the server is told afterwards. When the server refuses
// a change, that change alone is taken back from the list as it is by then; other changes, made
// before or since, stay. The registry makes one for the whole process; it is never closed.
class BookmarksCubit : public Cubit<BookmarksState> {
  Q_OBJECT
 public:
  explicit BookmarksCubit(std::shared_ptr<BookmarksRepository> repository, QObject* parent = nullptr);

  // Fetches the whole list. Nothing changes while it runs; a failure keeps the list and raises
  // `failed`.
  QCoro::Task<void> load();
  // Puts the bookmark first, then saves it; nothing happens when its place is already saved.
  QCoro::Task<void> add(Bookmark bookmark);
  // Takes every bookmark of that place out, then removes it on the server (also when none was
  // held).
  QCoro::Task<void> remove(Bookmark bookmark);
  // `remove` when the place is saved, else `add`.
  QCoro::Task<void> toggle(Bookmark bookmark);
  // Back to nothing loaded. Answers to loads and changes sent before it no longer touch the list:
  // they belonged to the student who signed out.
  void reset();

 private:
  // The changes of one place that the server has not answered yet (and those answered since the
  // first of them was sent), in the order they were made, with the place's bookmarks and their
  // positions from before the first.
  struct Change {
    quint64 id = 0;
    bool adding = false;
    Bookmark bookmark;
    bool accepted = false;
  };
  // A bookmark of the place as it was before, with its neighbours then, to put it back between
  // them.
  struct Held {
    Bookmark bookmark;
    std::optional<Bookmark> previous;
    std::optional<Bookmark> next;
    qsizetype position = 0;
  };
  struct PlaceChanges {
    QList<Held> before;
    QList<Change> changes;
  };

  quint64 record(const Bookmark& bookmark, bool adding);
  void answered(const QString& place, quint64 change, bool refused);
  void takeBack(const QString& place, const PlaceChanges& log);

  std::shared_ptr<BookmarksRepository> repository_;
  QHash<QString, PlaceChanges> pending_;
  quint64 nextChange_ = 1;
  quint64 generation_ = 0;
};

}  // namespace velmora

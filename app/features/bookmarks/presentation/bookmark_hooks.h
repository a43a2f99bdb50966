#pragma once

#include "app/core/media/viewer_bookmark_hooks.h"
#include "app/features/bookmarks/presentation/bookmarks_cubit.h"

#include <memory>

namespace velmora {

// The hooks the unit resources page hands the study viewers. Each follows the shared bookmarks
// while its viewer is open, so a change made anywhere (in the viewer, on the favourites page, or
// a change the server refused) shows at once; the viewer's `dispose` ends that.

// Where a saved place is, for the second line of its bookmark: `where` names the unit
// ("CS201 • Unit 2").
struct NotesBookmarkPlace {
  QString courseId;
  QString noteId;
  QString noteTitle;
  QString unitId;
  QString where;
};
struct MindmapBookmarkPlace {
  QString courseId;
  QString mindmapTitle;
  QString mindmapId;
  QString unitId;
  QString where;
};
struct VideoBookmarkPlace {
  QString courseId;
  QString unitId;
  QString where;
};

// One notes document: the saved pages; toggling a page saves it with the viewer's label as its
// title and "<note title> • <where>" under it.
PdfBookmarkHook notesBookmarks(std::shared_ptr<BookmarksCubit> bookmarks, NotesBookmarkPlace place);

// One mind map: the saved node ids; toggling a node saves it with its label as the title and
// "<mind map title> • <where>" under it.
MindmapBookmarkHook mindmapBookmarks(std::shared_ptr<BookmarksCubit> bookmarks, MindmapBookmarkPlace place);

// The unit's videos: the ids of every video with a saved moment (of any course or unit). Saving a
// video that has one removes it; otherwise the moment is saved with "m:ss • <where>" under the
// video's title.
VideoBookmarkHook videoBookmarks(std::shared_ptr<BookmarksCubit> bookmarks, VideoBookmarkPlace place);

// A video keeps at most one saved moment: when the video of `bookmark` has one (at whatever
// second), it is removed; otherwise `bookmark` is added. The player and the video cards both save
// through this.
QCoro::Task<void> toggleVideo(BookmarksCubit& bookmarks, Bookmark bookmark);

}  // namespace velmora

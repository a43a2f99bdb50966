#pragma once

#include "app/core/media/pdf_viewer.h"
#include "app/core/media/player_video.h"
#include "app/core/media/viewer_bookmark_hooks.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace velmora {

class PageContext;

// How the unit resources page opens the notes viewer and the lesson player. Each viewer registers
// its opener in the registry (`sl.registerLazySingleton<PdfViewerOpener>(...)`); the opener pushes
// the viewer's page and completes when that page is popped. Until a viewer registers one, the unit
// page uses a stand-in that names the viewer.

// The notes viewer takes what `openPdf` takes.
using PdfViewerRequest = PdfViewerArgs;

class PdfViewerOpener {
 public:
  virtual ~PdfViewerOpener() = default;
  // Pushes the notes viewer; completes when it is popped.
  virtual QCoro::Task<void> openPdf(PageContext& pages, PdfViewerRequest request) = 0;
};

struct VideoPlayerRequest {
  VideoBookmarkHook bookmarks;
  int startIndex = 0;  // into `videos`
  // Called once per video, shortly before that video ends.
  std::function<void(const PlayerVideo& video)> onNearlyDone;
  int startSeconds = 0;  // where the first video starts
  QList<PlayerVideo> videos;
};

class VideoPlayerOpener {
 public:
  virtual ~VideoPlayerOpener() = default;
  // Pushes the lesson player; completes with "videos_completed" when the player closed itself
  // after the last video, with nothing when the student left.
  virtual QCoro::Task<QVariant> openVideoPlayer(PageContext& pages, VideoPlayerRequest request) = 0;
};

}  // namespace velmora

#pragma once

#include "app/core/media/study_viewers.h"

#include <QMetaType>

namespace velmora {

// The lesson player's location; the player takes its `VideoPlayerRequest` as the location's extra.
inline constexpr char videoPlayerLocation[] = "/video-player";

// Opens the lesson player through the router: pushes `videoPlayerLocation` and completes with the
// value the player was popped with ("videos_completed", or nothing).
class VideoPlayerLauncher : public VideoPlayerOpener {
 public:
  QCoro::Task<QVariant> openVideoPlayer(PageContext& pages, VideoPlayerRequest request) override;
};

}  // namespace velmora

Q_DECLARE_METATYPE(velmora::VideoPlayerRequest)

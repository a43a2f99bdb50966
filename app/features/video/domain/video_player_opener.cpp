/*
 * Pushes the player's route with the request packed into a QVariant, then waits for the pop and
 * returns its value.
 */
#include "app/features/video/domain/video_player_opener.h"

#include "app/core/router/page_context.h"

namespace velmora {

QCoro::Task<QVariant> VideoPlayerLauncher::openVideoPlayer(PageContext& pages, VideoPlayerRequest request) {
  auto pushed = pages.push(QString::fromLatin1(videoPlayerLocation), QVariant::fromValue(std::move(request)));
  co_return co_await std::move(pushed);
}

}  // namespace velmora

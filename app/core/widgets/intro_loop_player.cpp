/*
 * Wraps a QMediaPlayer that is created only when componentComplete() runs, so the source, loop
 * point and output set from QML are in place by then. The player's signals drive the rest: loaded
 * media starts playback, the first playing state sets ready_, and each position report may seek
 * back to the loop point. Once failed_ is set, no handler starts playback or seeks again.
 */
#include "app/core/widgets/intro_loop_player.h"

namespace velmora {

std::optional<qint64> introLoopJump(qint64 position, qint64 duration, qint64 loopFrom) {
  // With a duration of 10000, position 9939 gives no jump and 9940 gives loopFrom. A duration of
  // 0, as before the media is loaded, gives none.
  if (duration <= 0 || position < duration - 60) return std::nullopt;
  return loopFrom;
}

IntroLoopPlayer::IntroLoopPlayer(QObject* parent) : QObject(parent) {}

IntroLoopPlayer::~IntroLoopPlayer() {
  if (player_) player_->stop();
}

void IntroLoopPlayer::setSource(const QUrl& url) {
  if (url == source_) return;
  source_ = url;
  emit sourceChanged();
}

void IntroLoopPlayer::setLoopFrom(int ms) {
  if (ms == loopFrom_) return;
  loopFrom_ = ms;
  emit sourceChanged();
}

void IntroLoopPlayer::setVideoOutput(QObject* out) {
  if (out == videoOutput_) return;
  videoOutput_ = out;
  if (player_) player_->setVideoOutput(out);
  emit videoOutputChanged();
}

void IntroLoopPlayer::componentComplete() { start(); }

void IntroLoopPlayer::start() {
  player_ = new QMediaPlayer(this);
  // Muted: no audio output at all.
  player_->setVideoOutput(videoOutput_);
  connect(player_, &QMediaPlayer::errorOccurred, this, [this] { fail(); });
  connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::InvalidMedia) {
      fail();
    } else if (status == QMediaPlayer::LoadedMedia && !ready_ && !failed_) {
      player_->play();
    }
  });
  connect(player_, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
    if (state == QMediaPlayer::PlayingState && !ready_ && !failed_) {
      ready_ = true;
      emit stateChanged();
    }
  });
  connect(player_, &QMediaPlayer::positionChanged, this, &IntroLoopPlayer::onTick);
  // Set after the connections, so that a status or error reported during this call reaches the
  // handlers.
  player_->setSource(source_);
  if (source_.isEmpty()) fail();
}

void IntroLoopPlayer::onTick(qint64 position) {
  if (!player_ || seeking_ || !ready_) return;
  const auto jump = introLoopJump(position, player_->duration(), loopFrom_);
  if (!jump) return;
  // One jump at a time: reports that arrive meanwhile are ignored.
  seeking_ = true;
  player_->setPosition(*jump);
  // Playback goes on from the loop point even if the player had already stopped at the end.
  player_->play();
  seeking_ = false;
}

void IntroLoopPlayer::fail() {
  if (failed_) return;
  failed_ = true;
  ready_ = false;
  emit stateChanged();
}

}  // namespace velmora

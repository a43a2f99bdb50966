#include "app/features/video/data/media_player_controller.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QCoro/QCoroSignal>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaTimeRange>
#include <QSize>
#include <QTimer>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velmora {

MediaPlayerController::MediaPlayerController(QUrl url, QObject* parent)
    : PlayerController(parent), url_(std::move(url)) {
  // A machine without an audio device (no sound server) plays the lesson silently: an output
  // there only makes GStreamer's audio sink fail to connect, and say so, at every start.
  if (!QMediaDevices::audioOutputs().isEmpty()) player_.setAudioOutput(&audio_);
  connect(&player_, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayerController::onStatus);
  connect(&player_, &QMediaPlayer::errorOccurred, this, [this] {
    // After a successful start the player's errors are not followed.
    if (init_ == Init::Pending) settle(Init::Failed);
  });
  connect(&player_, &QMediaPlayer::positionChanged, this, &PlayerController::valueChanged);
  connect(&player_, &QMediaPlayer::durationChanged, this, [this] { onStatus(player_.mediaStatus()); });
  connect(&player_, &QMediaPlayer::playbackStateChanged, this, &PlayerController::valueChanged);
  connect(&player_, &QMediaPlayer::bufferProgressChanged, this, &PlayerController::valueChanged);
  connect(&player_, &QMediaPlayer::metaDataChanged, this, &PlayerController::valueChanged);
}

MediaPlayerController::~MediaPlayerController() {
  disconnect(&player_, nullptr, this, nullptr);
  // Stopped, then emptied, so GStreamer takes the pipeline down to its null state and drops its
  // source, decoders and sinks (their streaming threads end) before the player itself goes; and
  // no longer tied to the screen's video sink or to the audio output, which may go first.
  player_.stop();
  player_.setSource(QUrl());
  player_.setVideoOutput(nullptr);
  player_.setAudioOutput(nullptr);
  // Whoever waits for the start learns that it will not come.
  if (init_ == Init::Pending) settle(Init::Failed);
#ifdef __GLIBC__
  // The decoders' threads freed their frames into allocator arenas of their own, which keep the
  // memory resident (about 26 MB after a short lesson) once the pipeline is gone: hand it back
  // when the teardown has ended.
  if (auto* app = QCoreApplication::instance()) QTimer::singleShot(1000, app, [] { malloc_trim(0); });
#endif
}

PlayerValue MediaPlayerController::value() const {
  PlayerValue v;
  v.initialised = init_ == Init::Ready;
  v.playing = player_.playbackState() == QMediaPlayer::PlayingState;
  v.durationMs = player_.duration();
  // At the end the player stops and may rewind its position; the end is where it is.
  v.positionMs = player_.mediaStatus() == QMediaPlayer::EndOfMedia ? v.durationMs : player_.position();
  for (const QMediaTimeRange::Interval& i : player_.bufferedTimeRange().intervals())
    v.buffered << BufferedRange{i.start(), i.end()};
  const QSize size = player_.metaData().value(QMediaMetaData::Resolution).toSize();
  if (size.width() > 0 && size.height() > 0) v.aspectRatio = double(size.width()) / size.height();
  return v;
}

QCoro::Task<bool> MediaPlayerController::initialize() {
  if (init_ == Init::Idle) {
    init_ = Init::Pending;
    const QString scheme = url_.scheme().toLower();
    if (!url_.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
      init_ = Init::Failed;
    } else {
      player_.setSource(url_);
    }
  }
  if (init_ == Init::Pending) {
    const bool ready = co_await qCoro(this, &MediaPlayerController::settled);
    co_return ready;
  }
  co_return init_ == Init::Ready;
}

void MediaPlayerController::onStatus(QMediaPlayer::MediaStatus status) {
  if (init_ == Init::Pending) {
    if (status == QMediaPlayer::InvalidMedia) {
      settle(Init::Failed);
      return;
    }
    // Ready once loaded and its length is known (GStreamer may tell the length a moment later).
    const bool loaded = status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia ||
                        status == QMediaPlayer::BufferingMedia;
    if (loaded && player_.duration() > 0) {
      settle(Init::Ready);
      return;
    }
  }
  emit valueChanged();
}

void MediaPlayerController::settle(Init outcome) {
  init_ = outcome;
  emit settled(outcome == Init::Ready);
  emit valueChanged();
}

void MediaPlayerController::play() { player_.play(); }

void MediaPlayerController::pause() { player_.pause(); }

void MediaPlayerController::seekTo(qint64 ms) {
  // GStreamer cannot seek to the very end: a seek there pushes data before its segment (a warning
  // from every element on the way) and one past it fails outright. The last millisecond ends the
  // lesson just the same.
  const qint64 duration = player_.duration();
  player_.setPosition(duration > 0 ? std::clamp<qint64>(ms, 0, duration - 1) : std::max<qint64>(ms, 0));
}

void MediaPlayerController::setVolume(double volume) { audio_.setVolume(float(volume)); }

void MediaPlayerController::setSpeed(double speed) { player_.setPlaybackRate(speed); }

void MediaPlayerController::setSurface(QObject* surface) { player_.setVideoOutput(surface); }

}  // namespace velmora

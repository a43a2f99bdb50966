#pragma once

#include "app/features/video/domain/player_controller.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace velmora {

// The playback controller over QtMultimedia: one `QMediaPlayer` with its audio output, streaming
// from an http or https address with GStreamer's own HTTP client, so no header of the app's goes
// with the request. Any other scheme fails at once: a server string never names a local file.
class MediaPlayerController : public PlayerController {
  Q_OBJECT

 public:
  explicit MediaPlayerController(QUrl url, QObject* parent = nullptr);
  ~MediaPlayerController() override;

  PlayerValue value() const override;
  QCoro::Task<bool> initialize() override;
  void play() override;
  void pause() override;
  void seekTo(qint64 ms) override;
  void setVolume(double volume) override;
  void setSpeed(double speed) override;
  void setSurface(QObject* surface) override;

 signals:
  // The initialisation ended: ready, or not.
  void settled(bool ready);

 private:
  enum class Init { Idle, Pending, Ready, Failed };
  void onStatus(QMediaPlayer::MediaStatus status);
  void settle(Init outcome);

  QUrl url_;
  QMediaPlayer player_;
  QAudioOutput audio_;
  Init init_ = Init::Idle;
};

}  // namespace velmora

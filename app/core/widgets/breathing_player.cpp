#include "app/core/widgets/breathing_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <array>
#include <utility>

namespace velmora {

bool BreathingPlayer::breathingInAt(qint64 positionMs) {
  // (from millisecond, breathing in) within the 10-second cycle.
  static constexpr std::array<std::pair<qint64, bool>, 5> kScript{
      {{0, true}, {2200, false}, {4400, true}, {5800, false}, {9800, true}}};
  const qint64 t = ((positionMs % 10000) + 10000) % 10000;
  bool in = true;
  for (const auto& [from, phase] : kScript)
    if (from <= t) in = phase;
  return in;
}

BreathingPlayer::BreathingPlayer(QObject* parent) : QObject(parent) {}

BreathingPlayer::~BreathingPlayer() {
  if (player_) player_->stop();
}

void BreathingPlayer::setSource(const QUrl& url) {
  if (url == source_) return;
  source_ = url;
  emit sourceChanged();
}

void BreathingPlayer::setVideoOutput(QObject* out) {
  if (out == videoOutput_) return;
  videoOutput_ = out;
  if (player_) player_->setVideoOutput(out);
  emit videoOutputChanged();
}

void BreathingPlayer::componentComplete() { start(); }

void BreathingPlayer::start() {
  player_ = new QMediaPlayer(this);
  // A machine without an audio device plays the video silently.
  if (!QMediaDevices::audioOutputs().isEmpty()) {
    audio_ = new QAudioOutput(this);
    audio_->setVolume(1.0);
    player_->setAudioOutput(audio_);
  }
  player_->setLoops(QMediaPlayer::Infinite);
  player_->setVideoOutput(videoOutput_);
  connect(player_, &QMediaPlayer::errorOccurred, this, [this] { fail(); });
  connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::InvalidMedia)
      fail();
    else if (status == QMediaPlayer::LoadedMedia && !ready_ && !failed_)
      player_->play();
  });
  connect(player_, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
    if (state == QMediaPlayer::PlayingState && !ready_ && !failed_) {
      ready_ = true;
      emit stateChanged();
    }
  });
  connect(player_, &QMediaPlayer::positionChanged, this, &BreathingPlayer::onTick);
  player_->setSource(source_);
  if (source_.isEmpty()) fail();
}

void BreathingPlayer::onTick(qint64 position) {
  if (failed_) return;
  const bool now = breathingInAt(position);
  if (now == inhaling_) return;
  inhaling_ = now;
  emit phase(now);
}

void BreathingPlayer::fail() {
  if (failed_) return;
  failed_ = true;
  ready_ = false;
  if (player_) player_->stop();
  emit stateChanged();
}

}  // namespace velmora

/*
 * Loops one sound through a player and an audio output that exist only once componentComplete()
 * has found both a source and an audio device. Until then, or without them, the setters just store
 * their values and playing() is false.
 */
#include "app/core/widgets/loop_sound_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace velmora {

LoopSoundPlayer::LoopSoundPlayer(QObject* parent) : QObject(parent) {}

LoopSoundPlayer::~LoopSoundPlayer() {
  // Stops at once, also while the player is still starting.
  if (player_) player_->stop();
}

void LoopSoundPlayer::setSource(const QUrl& url) {
  if (url == source_) return;
  source_ = url;
  emit changed();
}

void LoopSoundPlayer::setVolume(qreal v) {
  if (v == volume_) return;
  volume_ = v;
  // Before completion there is no output yet; the stored volume is applied when it is created.
  if (audio_) audio_->setVolume(static_cast<float>(v));
  emit changed();
}

bool LoopSoundPlayer::playing() const { return player_ && player_->playbackState() == QMediaPlayer::PlayingState; }

void LoopSoundPlayer::componentComplete() {
  if (source_.isEmpty()) return;
  if (QMediaDevices::audioOutputs().isEmpty()) {
    failed_ = true;
    emit playingChanged();
    return;
  }
  player_ = new QMediaPlayer(this);
  audio_ = new QAudioOutput(this);
  audio_->setVolume(static_cast<float>(volume_));
  player_->setAudioOutput(audio_);
  player_->setLoops(QMediaPlayer::Infinite);
  connect(player_, &QMediaPlayer::playbackStateChanged, this, &LoopSoundPlayer::playingChanged);
  connect(player_, &QMediaPlayer::errorOccurred, this, [this] {
    // Stopped before failed_ is set; the signal below then announces `failed`, which shares it
    // with `playing`.
    player_->stop();
    failed_ = true;
    emit playingChanged();
  });
  player_->setSource(source_);
  player_->play();
}

}  // namespace velmora

#pragma once

#include <QObject>

namespace velmora::platform {

// Audio playback. Players are made by the views that play; this service says whether the machine can play at all.
class AudioPlayerService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "audio_player";
  explicit AudioPlayerService(QObject* parent = nullptr) : QObject(parent) {}
  // False where no audio output exists (a CI machine): players then stay silent.
  virtual bool hasOutput() const;
};

}  // namespace velmora::platform

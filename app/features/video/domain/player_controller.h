#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace velmora {

// A stretch of the media that is already downloaded, in milliseconds.
struct BufferedRange {
  qint64 startMs = 0;
  qint64 endMs = 0;
  bool operator==(const BufferedRange&) const = default;
};

// What a playback controller reports at one moment.
struct PlayerValue {
  bool initialised = false;
  bool playing = false;
  qint64 positionMs = 0;
  qint64 durationMs = 0;
  QList<BufferedRange> buffered;
  double aspectRatio = 16.0 / 9.0;  // width over height
  bool operator==(const PlayerValue&) const = default;
};

// The lesson player's view of one video's playback: the player logic and the scrub bar talk only
// to this, so the logic is tested against a fake. `valueChanged` is the change listener: it fires
// on every change of `value()`, position updates while playing included. A controller is disposed
// of by deleting it.
class PlayerController : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the lesson player")

 public:
  using QObject::QObject;

  virtual PlayerValue value() const = 0;
  // Completes with true once the media is ready to play, false when it cannot be loaded.
  virtual QCoro::Task<bool> initialize() = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void seekTo(qint64 ms) = 0;
  virtual void setVolume(double volume) = 0;  // 0.0 or 1.0
  virtual void setSpeed(double speed) = 0;
  // The video surface that shows the frames (a QtMultimedia `VideoOutput`); null detaches.
  virtual void setSurface(QObject* surface) { Q_UNUSED(surface); }

 signals:
  void valueChanged();
};

// Makes the controller of a network address.
using PlayerControllerFactory = std::function<std::unique_ptr<PlayerController>(const QUrl& url)>;

}  // namespace velmora

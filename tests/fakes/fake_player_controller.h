#pragma once

#include "app/features/video/domain/player_controller.h"

#include <QCoro/QCoroSignal>

#include <QList>
#include <QStringList>

namespace velmora::test {

// A playback controller driven by the test: `finishInit` settles the start, `setValue` changes
// what it reports (and tells the listener); every call it gets is recorded in `calls`.
class FakePlayerController : public PlayerController {
  Q_OBJECT
 public:
  explicit FakePlayerController(QUrl url) : url(std::move(url)) {}
  ~FakePlayerController() override {
    if (pending_) emit settled(false);
  }

  QUrl url;
  PlayerValue current;
  QStringList calls;
  QList<qint64> seeks;
  QList<double> speeds;
  QList<double> volumes;
  QObject* surface = nullptr;

  PlayerValue value() const override { return current; }
  QCoro::Task<bool> initialize() override {
    calls << "initialize";
    pending_ = true;
    const bool ok = co_await qCoro(this, &FakePlayerController::settled);
    co_return ok;
  }
  // Completes the start; a ready controller reports itself initialised, `durationMs` long.
  void finishInit(bool ok, qint64 durationMs = 60'000) {
    pending_ = false;
    if (ok) {
      current.initialised = true;
      current.durationMs = durationMs;
    }
    emit settled(ok);
  }
  void play() override {
    calls << "play";
    current.playing = true;
    emit valueChanged();
  }
  void pause() override {
    calls << "pause";
    current.playing = false;
    emit valueChanged();
  }
  void seekTo(qint64 ms) override {
    calls << "seek";
    seeks << ms;
    current.positionMs = ms;
    emit valueChanged();
  }
  void setVolume(double volume) override { volumes << volume; }
  void setSpeed(double speed) override { speeds << speed; }
  void setSurface(QObject* s) override { surface = s; }

  // Moves the playback on, as a running player reports it.
  void reach(qint64 positionMs, bool playing) {
    current.positionMs = positionMs;
    current.playing = playing;
    emit valueChanged();
  }

 signals:
  void settled(bool ok);

 private:
  bool pending_ = false;
};

}  // namespace velmora::test

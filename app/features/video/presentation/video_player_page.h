#pragma once

#include "app/core/media/study_viewers.h"
#include "app/core/utils/clock.h"
#include "app/features/video/domain/player_controller.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <chrono>
#include <memory>

class QQmlEngine;

namespace velmora {

class PageContext;

// The lesson player: a unit's videos one after another. It sets up a controller per video, follows
// its value (the nearly-done report five seconds before the end, the end, which moves on to the
// next video after a second or closes the player with "videos_completed" two seconds after the
// last), shows and hides the controls, skips by ten seconds with a toast, keeps speed and mute
// across videos and saves the current moment through the bookmark hook. The screen is a view of
// it; every tap and key lands here.
class VideoPlayerPage : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by the router")
  Q_PROPERTY(Status status READ status NOTIFY statusChanged)
  Q_PROPERTY(velmora::PlayerController* controller READ controller NOTIFY statusChanged)
  Q_PROPERTY(QString title READ title NOTIFY statusChanged)
  // "<i> / <n>", or "" for a single video.
  Q_PROPERTY(QString counter READ counter NOTIFY statusChanged)
  Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY controlsVisibleChanged)
  // The skip message in the middle of the picture; "" for none.
  Q_PROPERTY(QString toast READ toast NOTIFY toastChanged)
  Q_PROPERTY(double speed READ speed NOTIFY speedChanged)
  Q_PROPERTY(QString speedText READ speedText NOTIFY speedChanged)
  Q_PROPERTY(bool muted READ muted NOTIFY mutedChanged)
  Q_PROPERTY(bool bookmarked READ bookmarked NOTIFY bookmarkedChanged)
  Q_PROPERTY(PlayIcon playIcon READ playIcon NOTIFY playIconChanged)
  Q_PROPERTY(QString positionText READ positionText NOTIFY tick)
  Q_PROPERTY(QString durationText READ durationText NOTIFY tick)
  Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY tick)
  // The speed menu's rows: `label`, `value`.
  Q_PROPERTY(QVariantList speeds READ speeds CONSTANT)
  // The row of the current speed among `speeds`, where the menu opens.
  Q_PROPERTY(int speedIndex READ speedIndex NOTIFY speedChanged)
  // What the player is drawn on, in the current palette (`playerGround`).
  Q_PROPERTY(QColor ground READ ground NOTIFY groundChanged)

 public:
  enum Status { Loading, Ready, Failed };
  Q_ENUM(Status)
  enum PlayIcon { Play, Pause, Replay };
  Q_ENUM(PlayIcon)

  struct Deps {
    PageContext& pages;
    PlayerControllerFactory makeController;
    std::shared_ptr<Clock> clock = Clock::system();
  };

  static constexpr std::chrono::milliseconds hideAfter{3000};
  static constexpr std::chrono::milliseconds toastFor{700};
  static constexpr std::chrono::milliseconds advanceAfter{1000};
  static constexpr std::chrono::milliseconds closeAfter{2000};
  static constexpr qint64 nearlyDoneMs = 5000;
  static constexpr char completed[] = "videos_completed";

  VideoPlayerPage(Deps deps, VideoPlayerRequest request, QObject* parent = nullptr);
  ~VideoPlayerPage() override;

  Status status() const { return status_; }
  PlayerController* controller() const { return controller_.get(); }
  QString title() const;
  QString counter() const;
  bool controlsVisible() const { return controlsVisible_; }
  QString toast() const { return toast_; }
  double speed() const { return speed_; }
  QString speedText() const;
  bool muted() const { return muted_; }
  bool bookmarked() const;
  PlayIcon playIcon() const;
  QString positionText() const;
  QString durationText() const;
  double aspectRatio() const;
  QVariantList speeds() const;
  int speedIndex() const;
  int index() const { return index_; }
  bool ended() const { return ended_; }

  // The surface the frames go to (the screen's `VideoOutput`); every controller is given it. Its
  // engine is kept, to let go of the screen's script objects and compiled types once the page goes.
  Q_INVOKABLE void setSurface(QObject* surface);
  Q_INVOKABLE void onClose();
  Q_INVOKABLE void onRetry();
  Q_INVOKABLE void onTogglePlay();
  Q_INVOKABLE void onSkip(int seconds);
  // A single tap on the picture shows or hides the controls.
  Q_INVOKABLE void onTap();
  // A double tap at `x` of a page `width` wide skips back, plays or pauses, or skips ahead.
  Q_INVOKABLE void onDoubleTap(double x, double width);
  // Space, Left and Right with no modifier held; true when the key was used.
  Q_INVOKABLE bool onKey(int key, int modifiers);
  Q_INVOKABLE void onSpeed(double speed);
  Q_INVOKABLE void onToggleMute();
  Q_INVOKABLE void onSaveMoment();
  QColor ground() const;

 signals:
  void statusChanged();
  void controlsVisibleChanged();
  void toastChanged();
  void speedChanged();
  void mutedChanged();
  void bookmarkedChanged();
  void playIconChanged();
  void groundChanged();
  // Every change of the controller's value.
  void tick();

 private:
  void setup();
  QCoro::Task<void> initialise(PlayerController* controller);
  void onTick();
  void onFinished();
  QCoro::Task<void> advanceLater();
  QCoro::Task<void> closeLater();
  void advance();
  void scheduleHide();
  QCoro::Task<void> hideLater(quint64 generation);
  QCoro::Task<void> clearToastLater(quint64 generation);
  void setControlsVisible(bool visible);
  void setStatus(Status status);
  void refreshPlayIcon();
  // Stops following the current controller and hands it over, to be disposed of.
  std::unique_ptr<PlayerController> release();
  bool shown() const { return !closing_; }
  const PlayerVideo* current() const;
  PlayerValue value() const;

  PageContext& nav_;
  PlayerControllerFactory makeController_;
  std::shared_ptr<Clock> clock_;
  VideoPlayerRequest request_;

  std::unique_ptr<PlayerController> controller_;
  QPointer<QObject> surface_;
  QPointer<QQmlEngine> engine_;
  int index_ = 0;
  Status status_ = Loading;
  bool controlsVisible_ = true;
  double speed_ = 1.0;
  bool muted_ = false;
  QString toast_;
  quint64 hideGeneration_ = 0;
  quint64 toastGeneration_ = 0;
  bool nearEndReported_ = false;
  bool ended_ = false;
  bool startApplied_ = false;
  PlayIcon playIcon_ = Play;
  // Set when the page leaves (closed, or being destroyed): pending work then does nothing.
  bool closing_ = false;
};

}  // namespace velmora

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMediaPlayer>
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <optional>

namespace velmora {

// Where a video that loops its tail jumps to at `position`: back to `loopFrom` once the position
// is within 60 ms of the end, so playback never reaches the end and stops.
std::optional<qint64> introLoopJump(qint64 position, qint64 duration, qint64 loopFrom);

// Plays a muted video once, then loops its part from `loopFrom` to the end. It starts when
// created and follows the player's position reports; it has no timer of its own.
class IntroLoopPlayer : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(int loopFrom READ loopFrom WRITE setLoopFrom NOTIFY sourceChanged)
  Q_PROPERTY(QObject* videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
  Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
  Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)

 public:
  explicit IntroLoopPlayer(QObject* parent = nullptr);
  ~IntroLoopPlayer() override;

  QUrl source() const { return source_; }
  void setSource(const QUrl& url);
  int loopFrom() const { return loopFrom_; }
  void setLoopFrom(int ms);
  QObject* videoOutput() const { return videoOutput_; }
  void setVideoOutput(QObject* out);
  bool ready() const { return ready_; }
  bool failed() const { return failed_; }

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void sourceChanged();
  void videoOutputChanged();
  void stateChanged();

 private:
  void start();
  void onTick(qint64 position);
  void fail();

  QUrl source_;
  int loopFrom_ = 0;
  QObject* videoOutput_ = nullptr;
  QMediaPlayer* player_ = nullptr;
  bool ready_ = false;
  bool failed_ = false;
  bool seeking_ = false;
};

}  // namespace velmora

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QMediaPlayer>
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>

class QAudioOutput;

namespace velmora {

// Loops the breathing video with its sound and reports, as it plays, whether the person in it
// breathes in or out. The first report is "out", at 2.2 s: the owner assumes "in" until then.
class BreathingPlayer : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(QObject* videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
  Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
  Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
  Q_PROPERTY(bool inhaling READ inhaling NOTIFY phase)

 public:
  explicit BreathingPlayer(QObject* parent = nullptr);
  ~BreathingPlayer() override;

  // The script of the video's 10-second cycle: true while breathing in at `positionMs`.
  Q_INVOKABLE static bool breathingInAt(qint64 positionMs);

  QUrl source() const { return source_; }
  void setSource(const QUrl& url);
  QObject* videoOutput() const { return videoOutput_; }
  void setVideoOutput(QObject* out);
  bool ready() const { return ready_; }
  bool failed() const { return failed_; }
  bool inhaling() const { return inhaling_; }

  void classBegin() override {}
  void componentComplete() override;

  // A position report from the player: reports a change of phase, and only a change.
  void onTick(qint64 position);

 signals:
  void sourceChanged();
  void videoOutputChanged();
  void stateChanged();
  void phase(bool inhaling);

 private:
  void start();
  void fail();

  QUrl source_;
  QObject* videoOutput_ = nullptr;
  QMediaPlayer* player_ = nullptr;
  QAudioOutput* audio_ = nullptr;
  bool ready_ = false;
  bool failed_ = false;
  bool inhaling_ = true;
};

}  // namespace velmora

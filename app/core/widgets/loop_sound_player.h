#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>

class QMediaPlayer;
class QAudioOutput;

namespace velmora {

// Plays a sound in a loop for as long as it exists. Every failure is silent: a sound that
// cannot play (or a machine without an audio device) changes nothing else.
class LoopSoundPlayer : public QObject, public QQmlParserStatus {
  Q_OBJECT
  QML_ELEMENT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY changed)
  Q_PROPERTY(qreal volume READ volume WRITE setVolume NOTIFY changed)
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
  // The sound could not be played; nothing shows it, but tests can tell.
  Q_PROPERTY(bool failed READ failed NOTIFY playingChanged)

 public:
  explicit LoopSoundPlayer(QObject* parent = nullptr);
  ~LoopSoundPlayer() override;

  QUrl source() const { return source_; }
  void setSource(const QUrl& url);
  qreal volume() const { return volume_; }
  void setVolume(qreal v);
  bool playing() const;
  bool failed() const { return failed_; }

  void classBegin() override {}
  void componentComplete() override;

 signals:
  void changed();
  void playingChanged();

 private:
  QUrl source_;
  qreal volume_ = 1.0;
  bool failed_ = false;
  QMediaPlayer* player_ = nullptr;
  QAudioOutput* audio_ = nullptr;
};

}  // namespace velmora

#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QUrl>

class QNetworkReply;

namespace velmora {

class RemotePictureLoad;

// A picture covering its square, clipped to a circle. Server pictures come only through the app's
// picture path ("image://remote/…", `RemotePictures`); the app's own pictures and the bytes the
// student just uploaded (`data:`) are read directly. Any other network address shows nothing.
class CirclePicture : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
  Q_PROPERTY(Status status READ status NOTIFY statusChanged)

 public:
  enum class Status { Null, Loading, Ready, Error };
  Q_ENUM(Status)

  explicit CirclePicture(QQuickItem* parent = nullptr);
  ~CirclePicture() override;

  QUrl source() const { return source_; }
  void setSource(const QUrl& url);
  Status status() const { return status_; }

  void paint(QPainter* painter) override;

 signals:
  void sourceChanged();
  void statusChanged();

 protected:
  void componentComplete() override;

 private:
  void load();
  void setImage(const QImage& image);
  void setStatus(Status status);
  void stop();

  QUrl source_;
  QImage image_;
  Status status_ = Status::Null;
  QPointer<QNetworkReply> reply_;
  QPointer<RemotePictureLoad> load_;
  bool complete_ = false;
};

}  // namespace velmora

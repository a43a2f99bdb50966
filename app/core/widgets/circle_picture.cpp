#include "app/core/widgets/circle_picture.h"

#include "app/core/media/remote_pictures.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>

namespace velmora {

CirclePicture::CirclePicture(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

CirclePicture::~CirclePicture() { stop(); }

void CirclePicture::setSource(const QUrl& url) {
  if (url == source_) return;
  source_ = url;
  emit sourceChanged();
  if (complete_) load();
}

void CirclePicture::componentComplete() {
  QQuickPaintedItem::componentComplete();
  complete_ = true;
  load();
}

void CirclePicture::setStatus(Status status) {
  if (status == status_) return;
  status_ = status;
  emit statusChanged();
}

void CirclePicture::setImage(const QImage& image) {
  image_ = image;
  update();
  setStatus(image.isNull() ? Status::Error : Status::Ready);
}

void CirclePicture::stop() {
  if (reply_) reply_->abort();
  // A server picture still loading finishes for the picture cache; it is no longer this one's.
  if (load_) load_->disconnect(this);
  load_ = nullptr;
}

void CirclePicture::load() {
  stop();
  image_ = {};
  update();
  if (source_.isEmpty()) return setStatus(Status::Null);
  if (source_.isLocalFile() || source_.scheme() == QLatin1String("qrc")) {
    const QString path = source_.isLocalFile() ? source_.toLocalFile() : QLatin1Char(':') + source_.path();
    return setImage(QImage(path));
  }
  QQmlEngine* engine = qmlEngine(this);
  if (!RemotePictures::addressOf(source_).isEmpty()) {
    RemotePictures* pictures = RemotePictures::of(engine);
    if (!pictures) return setStatus(Status::Error);
    setStatus(Status::Loading);
    load_ = pictures->load(RemotePictures::addressOf(source_));
    connect(load_, &RemotePictureLoad::done, this, [this](const QImage& image) { setImage(image); });
    return;
  }
  // The picture the student just uploaded, which the app encoded itself.
  QNetworkAccessManager* nam = engine ? engine->networkAccessManager() : nullptr;
  if (!nam || source_.scheme() != QLatin1String("data")) return setStatus(Status::Error);
  setStatus(Status::Loading);
  QNetworkReply* reply = nam->get(QNetworkRequest(source_));
  reply_ = reply;
  connect(reply, &QNetworkReply::finished, this, [this, reply] {
    reply->deleteLater();
    if (reply != reply_) return;  // replaced or aborted
    QImage image;
    if (reply->error() == QNetworkReply::NoError)
      image = decodeRemotePicture(reply->readAll(), {}, RemotePictureLimits{}.maxPixels);
    setImage(image);
  });
}

void CirclePicture::paint(QPainter* painter) {
  if (image_.isNull() || width() <= 0 || height() <= 0) return;
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  QPainterPath circle;
  circle.addEllipse(QRectF(0, 0, width(), height()));
  painter->setClipPath(circle);
  // Cover: scale to fill the square, crop the overflow evenly.
  QSizeF size = image_.size();
  size.scale(width(), height(), Qt::KeepAspectRatioByExpanding);
  const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
  painter->drawImage(target, image_);
}

}  // namespace velmora

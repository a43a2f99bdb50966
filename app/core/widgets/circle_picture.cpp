#include "app/core/widgets/circle_picture.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>

namespace velmora {

CirclePicture::CirclePicture(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(true); }

CirclePicture::~CirclePicture() {
  if (reply_) reply_->abort();
}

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

void CirclePicture::load() {
  if (reply_) reply_->abort();
  image_ = {};
  update();
  const auto setStatus = [this](Status s) {
    if (s == status_) return;
    status_ = s;
    emit statusChanged();
  };
  if (source_.isEmpty()) return setStatus(Status::Null);
  if (source_.isLocalFile() || source_.scheme() == QLatin1String("qrc")) {
    const QString path = source_.isLocalFile() ? source_.toLocalFile() : QLatin1Char(':') + source_.path();
    const QImage image(path);
    if (image.isNull()) return setStatus(Status::Error);
    image_ = image;
    update();
    return setStatus(Status::Ready);
  }
  QQmlEngine* engine = qmlEngine(this);
  QNetworkAccessManager* nam = engine ? engine->networkAccessManager() : nullptr;
  if (!nam || (source_.scheme() != QLatin1String("https") && source_.scheme() != QLatin1String("http")))
    return setStatus(Status::Error);
  setStatus(Status::Loading);
  QNetworkReply* reply = nam->get(QNetworkRequest(source_));
  reply_ = reply;
  connect(reply, &QNetworkReply::finished, this, [this, reply] {
    reply->deleteLater();
    if (reply != reply_) return;  // replaced or aborted
    QImage image;
    if (reply->error() == QNetworkReply::NoError) image.loadFromData(reply->readAll());
    image_ = image;
    status_ = image.isNull() ? Status::Error : Status::Ready;
    emit statusChanged();
    update();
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

#include "app/core/widgets/shipped_pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QQmlEngine>

namespace velmora {

namespace {
// Only pictures shipped in the app's resources, named as the asset rule names them.
bool isShippedPath(const QString& path) {
  return path.startsWith(QLatin1String("assets/")) && !path.contains(QLatin1String(".."));
}
}  // namespace

ShippedPictures::ShippedPictures() : QQuickImageProvider(QQuickImageProvider::Image) {}

ShippedPictures::~ShippedPictures() {
  // A read still running finishes before the provider goes: its future's state is shared.
  const QMutexLocker lock(&mutex_);
  for (const auto& pending : std::as_const(pending_)) pending.wait();
}

void ShippedPictures::prefetch(const QString& path) {
  if (!isShippedPath(path)) return;
  const QMutexLocker lock(&mutex_);
  if (pending_.contains(path)) return;
  pending_.insert(path, std::async(std::launch::async, [path] { return read(path); }).share());
}

QUrl ShippedPictures::url(const QQmlEngine* engine, const QString& path) {
  if (!isShippedPath(path)) return {};
  if (engine && engine->imageProvider(QString::fromLatin1(kProviderId)))
    return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(kProviderId), path));
  return QUrl(QLatin1String("qrc:/") + path);
}

QImage ShippedPictures::read(const QString& path, const QSize& requestedSize) {
  if (!isShippedPath(path)) return {};
  QFile file(QLatin1String(":/") + path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&file, QFileInfo(path).suffix().toLatin1().toLower());
  reader.setAutoDetectImageFormat(false);
  // A requested width or height of 0 follows the other side, as for pictures read from files.
  const QSize natural = reader.size();
  if (natural.isValid() && !natural.isEmpty() && (requestedSize.width() > 0 || requestedSize.height() > 0)) {
    QSize scaled = requestedSize;
    if (scaled.width() <= 0) scaled.setWidth(natural.width() * scaled.height() / natural.height());
    if (scaled.height() <= 0) scaled.setHeight(natural.height() * scaled.width() / natural.width());
    reader.setScaledSize(natural.scaled(scaled, Qt::KeepAspectRatio));
  }
  const QImage image = reader.read();
  if (image.isNull()) return {};
  return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

QImage ShippedPictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
  const bool natural = requestedSize.width() <= 0 && requestedSize.height() <= 0;
  std::shared_future<QImage> pending;
  {
    // A read ahead serves its first request only: the provider keeps no picture past it, so the
    // picture goes once no view shows it.
    const QMutexLocker lock(&mutex_);
    if (natural) pending = pending_.take(id);
  }
  QImage image;
  if (pending.valid())
    image = pending.get();
  else
    image = read(id, requestedSize);
  if (size) *size = image.size();
  return image;
}

}  // namespace velmora

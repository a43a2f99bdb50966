#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QQuickImageProvider>
#include <QString>

#include <future>

namespace velmora {

// Shipped pictures ("assets/…") for QML as "image://shipped/assets/…": each is read with the
// decoder its name says (no probing of Qt's image-format plugins, which loads every one of them
// on the first picture) into premultiplied RGBA, which the scene graph uploads as it is on every
// graphics backend. `prefetch` starts reading one on a worker thread, so the picture the first
// frame shows is ready by the time the screen asks for it.
class ShippedPictures : public QQuickImageProvider {
 public:
  static constexpr const char* kProviderId = "shipped";

  ShippedPictures();
  ~ShippedPictures() override;

  // Starts reading `path` on a worker thread, once; the next request at its natural size waits
  // for it and takes it.
  void prefetch(const QString& path);

  // The address of `path` through the provider of `engine`, or the plain resource address where
  // `engine` has none (a screen shown outside the app).
  static QUrl url(const QQmlEngine* engine, const QString& path);

  // A shipped picture, scaled to `requestedSize` where one is given; a null image for a path
  // outside the shipped assets or one that cannot be read.
  static QImage read(const QString& path, const QSize& requestedSize = {});

  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

 private:
  QMutex mutex_;
  QHash<QString, std::shared_future<QImage>> pending_;
};

}  // namespace velmora

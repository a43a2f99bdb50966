#pragma once

#include <QByteArray>
#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QQmlNetworkAccessManagerFactory>
#include <QQuickAsyncImageProvider>
#include <QSize>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkReply;
class QQmlEngine;

namespace velmora {

// What a server picture may be: at most `maxBytes` on the wire (INI key `pictures/max_bytes`) and
// at most `maxPixels` as its header announces it, judged before anything is decoded.
struct RemotePictureLimits {
  qint64 maxBytes = 8 * 1024 * 1024;
  qint64 maxPixels = 24'000'000;
};

// A network access manager that never pipelines: Qt Quick's picture loader asks for it, and many
// servers and proxies pair pipelined answers with the wrong requests.
class UnpipelinedNetworkAccessManager : public QNetworkAccessManager {
  Q_OBJECT
 public:
  using QNetworkAccessManager::QNetworkAccessManager;

 protected:
  QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoing) override;
};

// The QML engine's own network access (anything QML loads by address) without pipelining.
class UnpipelinedNetworkFactory : public QQmlNetworkAccessManagerFactory {
 public:
  QNetworkAccessManager* create(QObject* parent) override;
};

// A server picture decoded from its bytes: PNG, JPEG, WebP or GIF told by the bytes alone (never
// by the address or the announced type: an SVG names files it would read), refused over
// `maxPixels` before decoding, scaled to `requestedSize` where one is given (0 on one side follows
// the other). A null image and the reason in `error` when refused.
QImage decodeRemotePicture(const QByteArray& bytes, QSize requestedSize, qint64 maxPixels, QString* error = nullptr);

// One picture asked for: `done` comes once, from any thread, with the picture or why there is
// none; the load then deletes itself. Whoever listens connects before it starts.
class RemotePictureLoad : public QObject {
  Q_OBJECT
 public:
  RemotePictureLoad(QUrl address, QSize requestedSize) : address_(std::move(address)), requestedSize_(requestedSize) {}

  const QUrl& address() const { return address_; }
  QSize requestedSize() const { return requestedSize_; }

 signals:
  void done(const QImage& image, const QString& error);

 private:
  QUrl address_;
  QSize requestedSize_;
};

// Fetches server pictures on the GUI thread through its own unpipelined network access (no app
// headers), each address and every redirect held to the address rule, and decodes them on worker
// threads. One fetch serves every load of the same address at once; the last pictures' bytes are
// kept by their full address.
class RemotePictureLoader : public QObject {
  Q_OBJECT
 public:
  explicit RemotePictureLoader(RemotePictureLimits limits);
  ~RemotePictureLoader() override;

  const RemotePictureLimits& limits() const { return limits_; }
  // Starts `load` (living on this thread); it reports through its `done`.
  void start(RemotePictureLoad* load);

 private:
  struct Fetch {
    QNetworkReply* reply = nullptr;
    QByteArray bytes;
    QList<RemotePictureLoad*> loads;
    bool tooLarge = false;
  };
  void fetch(const QString& key, const QUrl& address);
  void received(const QString& key);
  void tooLarge(const QString& key);
  void finished(const QString& key);
  void decode(RemotePictureLoad* load, const QByteArray& bytes);
  static void fail(RemotePictureLoad* load, const QString& error);

  RemotePictureLimits limits_;
  UnpipelinedNetworkAccessManager network_;
  QHash<QString, Fetch> fetches_;
  QCache<QString, QByteArray> kept_;
};

// Every server picture's one way into a view: "image://remote/<address>" for QML's `Image` (and
// the view kit's circle picture), fetched and decoded by a `RemotePictureLoader`. The address is
// carried whole, so Qt's picture cache keys each picture by its full address.
class RemotePictures : public QQuickAsyncImageProvider {
 public:
  static constexpr const char* kProviderId = "remote";

  explicit RemotePictures(RemotePictureLimits limits = {});
  ~RemotePictures() override;

  // Gives `engine` the provider and its own network access without pipelining; before the engine
  // loads anything.
  static void install(QQmlEngine* engine, RemotePictureLimits limits = {});
  // The provider of `engine`, or null.
  static RemotePictures* of(const QQmlEngine* engine);

  // A server address through the address rule as the picture address to show; empty when the
  // rule refuses it.
  static QUrl fromServer(const QString& address);
  // The picture address of an address the rule let through; empty for an empty one.
  static QUrl url(const QUrl& address);
  // The server address a picture address carries; empty for any other address.
  static QUrl addressOf(const QUrl& pictureUrl);

  // Starts loading `address` for a caller outside QML's picture loader; connect to its `done`.
  RemotePictureLoad* load(const QUrl& address, QSize requestedSize = {});

  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

 private:
  std::shared_ptr<RemotePictureLoader> loader_;
};

}  // namespace velmora

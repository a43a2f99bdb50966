#include "app/core/media/remote_pictures.h"

#include "app/core/security/address_rule.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlEngine>
#include <QQuickTextureFactory>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace velmora {

QNetworkReply* UnpipelinedNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                              QIODevice* outgoing) {
  QNetworkRequest unpipelined(request);
  unpipelined.setAttribute(QNetworkRequest::HttpPipeliningAllowedAttribute, false);
  return QNetworkAccessManager::createRequest(op, unpipelined, outgoing);
}

QNetworkAccessManager* UnpipelinedNetworkFactory::create(QObject* parent) {
  return new UnpipelinedNetworkAccessManager(parent);
}

namespace {

// The longest side a picture is kept at once decoded; a larger one is scaled down as it is read.
constexpr int kKeptSide = 4096;
// How many kilobytes of fetched pictures stay for later loads of the same address.
constexpr int kKeptKilobytes = 32 * 1024;
constexpr int kTransferTimeoutMs = 30'000;
constexpr int kMaxRedirects = 5;

// The raster formats a server picture may be in, by their leading bytes.
QByteArray rasterFormatOf(const QByteArray& bytes) {
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (bytes.startsWith("\xff\xd8\xff")) return "jpeg";
  if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return "gif";
  if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP") return "webp";
  return {};
}

// The size to decode a picture of `natural` size at: `requested` where given (0 on one side
// follows the other), kept within its own size and the kept side.
QSize decodedSize(QSize natural, QSize requested) {
  QSize target = natural;
  if (requested.width() > 0 || requested.height() > 0) {
    if (requested.width() <= 0) requested.setWidth(natural.width() * requested.height() / natural.height());
    if (requested.height() <= 0) requested.setHeight(natural.height() * requested.width() / natural.width());
    target = natural.scaled(requested, Qt::KeepAspectRatio).boundedTo(natural);
  }
  if (std::max(target.width(), target.height()) > kKeptSide) target.scale(kKeptSide, kKeptSide, Qt::KeepAspectRatio);
  return target.expandedTo(QSize(1, 1));
}

// The picture address's id for an address: its full encoded form, base64url, so that no part of
// it is read or normalised on the way through the picture loader.
QString idOf(const QUrl& address) {
  return QString::fromLatin1(
      address.toEncoded().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QUrl addressOfId(const QString& id) {
  const auto decoded = QByteArray::fromBase64Encoding(
      id.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return {};
  return QUrl::fromEncoded(*decoded, QUrl::StrictMode);
}

}  // namespace

QImage decodeRemotePicture(const QByteArray& bytes, QSize requestedSize, qint64 maxPixels, QString* error) {
  const auto refuse = [error](const char* why) {
    if (error) *error = QString::fromLatin1(why);
    return QImage();
  };
  const QByteArray format = rasterFormatOf(bytes);
  if (format.isEmpty()) return refuse("not a PNG, JPEG, WebP or GIF picture");
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  const QSize natural = reader.size();
  if (!natural.isValid() || natural.isEmpty()) return refuse("the picture has no size");
  if (qint64(natural.width()) * natural.height() > maxPixels) return refuse("the picture has too many pixels");
  const QSize target = decodedSize(natural, requestedSize);
  if (target != natural) reader.setScaledSize(target);
  const QImage image = reader.read();
  if (image.isNull()) return refuse("the picture cannot be read");
  return image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
}

RemotePictureLoader::RemotePictureLoader(RemotePictureLimits limits) : limits_(limits), kept_(kKeptKilobytes) {}

RemotePictureLoader::~RemotePictureLoader() {
  for (Fetch& fetch : fetches_) {
    if (fetch.reply) {
      fetch.reply->disconnect(this);
      fetch.reply->abort();
      fetch.reply->deleteLater();
    }
    for (RemotePictureLoad* load : std::as_const(fetch.loads)) fail(load, QStringLiteral("stopped"));
  }
}

void RemotePictureLoader::start(RemotePictureLoad* load) {
  const QUrl& address = load->address();
  // The picture loader hands on whatever address a view names: it is held to the rule here too.
  if (address.isEmpty() || !AddressRule::current().allows(address))
    return fail(load, QStringLiteral("the address is not allowed"));
  // The full address, query included: two pictures that differ only there are two pictures.
  const QString key = QString::fromLatin1(address.adjusted(QUrl::RemoveFragment).toEncoded());
  if (const QByteArray* bytes = kept_.object(key)) return decode(load, *bytes);
  Fetch& pending = fetches_[key];
  pending.loads.append(load);
  if (!pending.reply) fetch(key, address);
}

void RemotePictureLoader::fetch(const QString& key, const QUrl& address) {
  QNetworkRequest request(address);
  request.setTransferTimeout(kTransferTimeoutMs);
  // Every hop of a redirect is held to the same rule as the address itself.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  QNetworkReply* reply = network_.get(request);
  fetches_[key].reply = reply;
  connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& to) {
    if (AddressRule::current().allows(to))
      emit reply->redirectAllowed();
    else
      reply->abort();
  });
  connect(reply, &QNetworkReply::metaDataChanged, this, [this, key, reply] {
    // An answer announcing more than the limit is dropped at its headers.
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limits_.maxBytes) tooLarge(key);
  });
  connect(reply, &QNetworkReply::readyRead, this, [this, key] { received(key); });
  connect(reply, &QNetworkReply::finished, this, [this, key] { finished(key); });
}

void RemotePictureLoader::received(const QString& key) {
  const auto it = fetches_.find(key);
  if (it == fetches_.end() || !it->reply) return;
  // Read as it arrives, so that an answer over the limit is never held whole.
  it->bytes += it->reply->read(limits_.maxBytes + 1 - it->bytes.size());
  if (it->bytes.size() > limits_.maxBytes) tooLarge(key);
}

void RemotePictureLoader::tooLarge(const QString& key) {
  Fetch& pending = fetches_[key];
  pending.bytes.clear();
  pending.tooLarge = true;
  pending.reply->abort();
}

void RemotePictureLoader::finished(const QString& key) {
  const auto it = fetches_.find(key);
  if (it == fetches_.end()) return;
  QNetworkReply* reply = it->reply;
  const bool ok = reply->error() == QNetworkReply::NoError &&
                  reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
  if (ok) received(key);
  Fetch done = std::move(*it);
  fetches_.erase(it);
  reply->deleteLater();
  if (!ok || done.bytes.isEmpty()) {
    const QString error = done.tooLarge ? QStringLiteral("the picture is larger than allowed")
                          : ok          ? QStringLiteral("the answer is empty")
                                        : reply->errorString();
    for (RemotePictureLoad* load : std::as_const(done.loads)) fail(load, error);
    return;
  }
  kept_.insert(key, new QByteArray(done.bytes), int(std::min<qint64>(done.bytes.size() / 1024 + 1, kKeptKilobytes)));
  for (RemotePictureLoad* load : std::as_const(done.loads)) decode(load, done.bytes);
}

void RemotePictureLoader::decode(RemotePictureLoad* load, const QByteArray& bytes) {
  const qint64 maxPixels = limits_.maxPixels;
  QThreadPool::globalInstance()->start([load, bytes, maxPixels] {
    QString error;
    const QImage image = decodeRemotePicture(bytes, load->requestedSize(), maxPixels, &error);
    emit load->done(image, error);
    load->deleteLater();
  });
}

void RemotePictureLoader::fail(RemotePictureLoad* load, const QString& error) {
  emit load->done({}, error);
  load->deleteLater();
}

namespace {

// One answer to Qt Quick's picture loader: it lives on the loader's thread and takes its picture
// from a load that finishes elsewhere (a queued signal, so a response the loader has dropped
// meanwhile is simply not told).
class RemotePictureResponse : public QQuickImageResponse {
 public:
  explicit RemotePictureResponse(RemotePictureLoad* load) {
    connect(load, &RemotePictureLoad::done, this, [this](const QImage& image, const QString& error) {
      image_ = image;
      error_ = image.isNull() ? error : QString();
      emit finished();
    });
  }

  QQuickTextureFactory* textureFactory() const override {
    return image_.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(image_);
  }
  QString errorString() const override { return error_; }

 private:
  QImage image_;
  QString error_;
};

}  // namespace

RemotePictures::RemotePictures(RemotePictureLimits limits)
    // The loader goes with the last response that holds it, on its own thread. At the program's end
    // Qt drops the queued calls still holding it while it holds the event queue's lock, where
    // posting the deletion would wait on that lock for ever: it goes at once then.
    : loader_(new RemotePictureLoader(limits), [](RemotePictureLoader* loader) {
        if (QCoreApplication::closingDown() && loader->thread() == QThread::currentThread())
          delete loader;
        else
          loader->deleteLater();
      }) {}

RemotePictures::~RemotePictures() = default;

void RemotePictures::install(QQmlEngine* engine, RemotePictureLimits limits) {
  static UnpipelinedNetworkFactory factory;
  engine->setNetworkAccessManagerFactory(&factory);
  engine->addImageProvider(QString::fromLatin1(kProviderId), new RemotePictures(limits));
}

RemotePictures* RemotePictures::of(const QQmlEngine* engine) {
  return engine ? dynamic_cast<RemotePictures*>(engine->imageProvider(QString::fromLatin1(kProviderId))) : nullptr;
}

QUrl RemotePictures::fromServer(const QString& address) { return url(AddressRule::current().check(address)); }

QUrl RemotePictures::url(const QUrl& address) {
  if (address.isEmpty()) return {};
  return QUrl(QStringLiteral("image://%1/%2").arg(QLatin1String(kProviderId), idOf(address)));
}

QUrl RemotePictures::addressOf(const QUrl& pictureUrl) {
  if (pictureUrl.scheme() != QLatin1String("image") || pictureUrl.host() != QLatin1String(kProviderId)) return {};
  return addressOfId(pictureUrl.path().mid(1));
}

RemotePictureLoad* RemotePictures::load(const QUrl& address, QSize requestedSize) {
  auto* load = new RemotePictureLoad(address, requestedSize);
  load->moveToThread(loader_->thread());
  // Started from the loader's thread once the caller has connected to it.
  QMetaObject::invokeMethod(
      loader_.get(), [loader = loader_, load] { loader->start(load); }, Qt::QueuedConnection);
  return load;
}

QQuickImageResponse* RemotePictures::requestImageResponse(const QString& id, const QSize& requestedSize) {
  auto* load = new RemotePictureLoad(addressOfId(id), requestedSize);
  auto* response = new RemotePictureResponse(load);
  load->moveToThread(loader_->thread());
  QMetaObject::invokeMethod(
      loader_.get(), [loader = loader_, load] { loader->start(load); }, Qt::QueuedConnection);
  return response;
}

}  // namespace velmora

/*
 * Produces one encoded picture from either a camera shot or a chosen image file. The pick method
 * branches on the source: a photo goes straight from capture to the encoder, while a library
 * choice comes from the portal chooser, or from the fallback dialog when the portal is
 * unavailable, and is decoded by content first. The kind in a FileChoice steers that path, so each
 * chooser must tell a cancel, which ends quietly, from unavailable, which moves on to the dialog
 * or throws.
 */
#include "app/core/media/desktop_picture_picker.h"

#include "app/core/error/exceptions.h"
#include "app/core/media/picture_scaling.h"
#include "app/core/strings/app_strings.h"

#include <QCamera>
#include <QCoro/QCoroSignal>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageCapture>
#include <QImageReader>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QRandomGenerator>
#include <QUrl>

#include <chrono>

namespace velmora {

namespace {

// Receives the portal request's one answer.
class PortalResponse : public QObject {
  Q_OBJECT
 public:
  // Non-zero until an answer arrives, since portalChooser takes only 0 as a successful choice.
  uint code = 2;
  QVariantMap results;
 public slots:
  // Both fields are filled before the signal, because emitting it can resume the waiting
  // coroutine, which reads them.
  void onResponse(uint response, const QVariantMap& answer) {
    code = response;
    results = answer;
    emit done();
  }
 signals:
  void done();
};

}  // namespace

// An empty portal is replaced by portalChooser, so portal_ can be called without a test; dialog_
// may stay empty and is tested before use.
DesktopPicturePicker::DesktopPicturePicker(FileChooser portal, FileChooser dialog)
    : portal_(portal ? std::move(portal) : FileChooser(&DesktopPicturePicker::portalChooser)),
      dialog_(std::move(dialog)) {}

bool DesktopPicturePicker::hasCamera() const { return !QMediaDevices::videoInputs().isEmpty(); }

QImage readRasterPicture(QIODevice* device) {
  static const QList<QByteArray> raster{"png", "jpeg", "webp", "gif", "bmp"};
  // By the bytes alone: no file name reaches the reader, so no suffix picks a decoder.
  const QByteArray format = QImageReader::imageFormat(device);
  if (!raster.contains(format)) return {};
  QImageReader reader(device, format);
  reader.setAutoDetectImageFormat(false);
  // Applies the orientation stored in the file, so the pixels are upright before they are scaled
  // and encoded again.
  reader.setAutoTransform(true);
  return reader.read();
}

QCoro::Task<FileChoice> DesktopPicturePicker::portalChooser() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // A default FileChoice is unavailable, which sends pick on to the dialog.
  if (!bus.isConnected()) co_return FileChoice{};
  const QString token = QStringLiteral("velmora%1").arg(QRandomGenerator::global()->generate());
  // The portal derives the request path from the caller's bus name: ":1.42" with the token
  // velmora7 gives a path ending in request/1_42/velmora7.
  QString sender = bus.baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  const QString requestPath = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
  // Listen before asking, so an answer that comes at once is not missed.
  PortalResponse response;
  bus.connect(QStringLiteral("org.freedesktop.portal.Desktop"), requestPath,
              QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), &response,
              SLOT(onResponse(uint, QVariantMap)));
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.portal.FileChooser"), QStringLiteral("OpenFile"));
  call << QString() << AppStrings::chooseFromYourLibrary()
       << QVariantMap{{QStringLiteral("handle_token"), token}, {QStringLiteral("modal"), true}};
  // This blocks the thread for up to 5 seconds, but only until the request is accepted; the choice
  // itself comes later as the Response signal, which is awaited without a time limit.
  const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
  if (reply.type() == QDBusMessage::ErrorMessage) co_return FileChoice{};
  auto answered = qCoro(&response, &PortalResponse::done);
  co_await std::move(answered);
  bus.disconnect(QStringLiteral("org.freedesktop.portal.Desktop"), requestPath,
                 QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), &response,
                 SLOT(onResponse(uint, QVariantMap)));
  const FileChoice cancelled{FileChoice::cancelled, {}};
  // Any non-zero code counts as a cancel, not as unavailable, so no second chooser opens after the
  // portal has answered.
  if (response.code != 0) co_return cancelled;
  const QStringList uris = response.results.value(QStringLiteral("uris")).toStringList();
  if (uris.isEmpty()) co_return cancelled;
  const QUrl url(uris.first());
  if (!url.isLocalFile()) co_return cancelled;
  co_return FileChoice{FileChoice::file, url.toLocalFile()};
}

QCoro::Task<std::optional<QImage>> DesktopPicturePicker::takePhoto() {
  QCamera camera(QMediaDevices::defaultVideoInput());
  QImageCapture capture;
  QMediaCaptureSession session;
  session.setCamera(&camera);
  session.setImageCapture(&capture);
  camera.start();
  // The signal tells of readiness changing either way and the wait may also run out, so readiness
  // is asked again afterwards.
  if (!capture.isReadyForCapture()) {
    auto ready = qCoro(&capture, &QImageCapture::readyForCaptureChanged, std::chrono::seconds(10));
    co_await std::move(ready);
  }
  if (!capture.isReadyForCapture()) throw PickerError(AppStrings::noPictureChooser());
  capture.capture();
  auto taken = qCoro(&capture, &QImageCapture::imageCaptured, std::chrono::seconds(10));
  const auto shot = co_await std::move(taken);
  camera.stop();
  if (!shot) co_return std::nullopt;
  co_return std::get<1>(*shot);
}

QCoro::Task<std::optional<PickedPicture>> DesktopPicturePicker::pick(PictureSource source, int maxSide, int quality) {
  if (source == PictureSource::camera) {
    auto shooting = takePhoto();
    const std::optional<QImage> photo = co_await std::move(shooting);
    if (!photo) co_return std::nullopt;
    co_return encodePicture(*photo, maxSide, quality, QStringLiteral("photo"));
  }
  auto choosing = portal_();
  FileChoice choice = co_await std::move(choosing);
  if (choice.kind == FileChoice::unavailable && dialog_) {
    auto asking = dialog_();
    choice = co_await std::move(asking);
  }
  if (choice.kind == FileChoice::unavailable) throw PickerError(AppStrings::noPictureChooser());
  if (choice.kind == FileChoice::cancelled) co_return std::nullopt;
  QFile file(choice.path);
  if (!file.open(QIODevice::ReadOnly)) throw PickerError(AppStrings::thatFileIsNotAPicture());
  const QImage image = readRasterPicture(&file);
  if (image.isNull()) throw PickerError(AppStrings::thatFileIsNotAPicture());
  PickedPicture picture = encodePicture(image, maxSide, quality, QFileInfo(choice.path).completeBaseName());
  // The encoder leaves the path empty. The name may differ from the file's own: an opaque trip.png
  // is encoded as trip.jpg.
  picture.path = choice.path;
  co_return picture;
}

}  // namespace velmora

#include "desktop_picture_picker.moc"

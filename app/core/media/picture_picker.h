#pragma once

#include "app/core/error/exceptions.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace velmora {

// Where a picture comes from.
enum class PictureSource { camera, library };

// A picture as picked: its bytes as encoded after scaling and the name of the file they would
// form (its suffix names the encoding).
struct PickedPicture {
  QByteArray bytes;
  QString name;
  QString path;  // the file the student chose; empty for a camera shot
  bool operator==(const PickedPicture&) const = default;
};

// Why no picture could be picked; its text is the message alone, as the picker's snack bar shows it.
class PickerError : public ThrownError {
 public:
  explicit PickerError(QString message) : message_(std::move(message)) {}
  QString text() const override { return message_; }

 private:
  QString message_;
};

// The machine's image picker: one picture from a source, no side longer than `maxSide` pixels,
// lossy encodings at `quality` (0 to 100). Nothing when the student cancels; throws `PickerError`
// when no picture can be chosen or the file is not a picture.
class PicturePicker {
 public:
  virtual ~PicturePicker() = default;
  virtual bool hasCamera() const = 0;
  virtual QCoro::Task<std::optional<PickedPicture>> pick(PictureSource source, int maxSide, int quality) = 0;
};

// The pictures the student put on the server this run, by the address the server gave: a view
// shows those from memory rather than from the address. This is the only way a picture from the
// student's own disk reaches a view; a server string never names a local file.
class PickedPictures {
 public:
  // Keeps the last few uploads' bytes (the encoded file, of that content type).
  void keepUploaded(const QString& url, const QByteArray& bytes, const QString& contentType) {
    if (url.isEmpty() || bytes.isEmpty()) return;
    uploaded_.removeIf([&](const Uploaded& u) { return u.url == url; });
    uploaded_.append({url, bytes, contentType});
    while (uploaded_.size() > kKeptUploads) uploaded_.removeFirst();
  }
  // "data:<type>;base64,…" of a picture uploaded this run under that address; "" for any other.
  QString memoryAddressOf(const QString& url) const {
    for (const Uploaded& u : uploaded_)
      if (u.url == url)
        return QLatin1String("data:") + u.type + QLatin1String(";base64,") + QString::fromLatin1(u.bytes.toBase64());
    return {};
  }

 private:
  static constexpr int kKeptUploads = 16;
  struct Uploaded {
    QString url;
    QByteArray bytes;
    QString type;
  };
  QList<Uploaded> uploaded_;
};

}  // namespace velmora

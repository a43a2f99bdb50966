#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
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

// The machine's image picker: one picture from a source, no side longer than `maxSide` pixels,
// lossy encodings at `quality` (0 to 100). Nothing when the student cancels; throws when the
// picture cannot be read.
class PicturePicker {
 public:
  virtual ~PicturePicker() = default;
  virtual bool hasCamera() const = 0;
  virtual QCoro::Task<std::optional<PickedPicture>> pick(PictureSource source, int maxSide, int quality) = 0;
};

// The local files the student picked since the app started: the only local pictures a view shows.
class PickedPictures {
 public:
  void add(const QString& path) {
    if (!path.isEmpty()) paths_.insert(path);
  }
  bool contains(const QString& path) const { return paths_.contains(path); }

 private:
  QSet<QString> paths_;
};

}  // namespace velmora

#pragma once

#include "app/core/media/picture_picker.h"

#include <QIODevice>
#include <functional>

namespace velmora {

// What a file chooser gave: a file, nothing (the student cancelled), or no answer at all (there is
// no such chooser here).
struct FileChoice {
  enum Kind { file, cancelled, unavailable };
  Kind kind = unavailable;
  QString path;
};
using FileChooser = std::function<QCoro::Task<FileChoice>()>;

// The desktop's own file chooser (the desktop portal's FileChooser over the session bus) for the
// library, Qt's own file dialog where no portal answers, and the first camera for a photo when the
// machine has one.
class DesktopPicturePicker : public PicturePicker {
 public:
  // The portal and the fallback dialog; by default the session bus's portal and no dialog.
  explicit DesktopPicturePicker(FileChooser portal = {}, FileChooser dialog = {});

  bool hasCamera() const override;
  QCoro::Task<std::optional<PickedPicture>> pick(PictureSource source, int maxSide, int quality) override;

  // The desktop portal's FileChooser on the session bus.
  static QCoro::Task<FileChoice> portalChooser();

 private:
  QCoro::Task<std::optional<QImage>> takePhoto();

  FileChooser portal_;
  FileChooser dialog_;
};

// A picture read from `device` only when its content is PNG, JPEG, WebP, GIF or BMP (whatever its
// file is called); a null image for anything else, SVG above all (it can name other files).
QImage readRasterPicture(QIODevice* device);

}  // namespace velmora

#pragma once

#include "app/core/media/picture_picker.h"

namespace velmora {

// The desktop's own file chooser (the desktop portal's FileChooser over the session bus) for the
// library, and the first camera for a photo when the machine has one.
class DesktopPicturePicker : public PicturePicker {
 public:
  bool hasCamera() const override;
  QCoro::Task<std::optional<PickedPicture>> pick(PictureSource source, int maxSide, int quality) override;

 private:
  QCoro::Task<std::optional<QString>> chooseFile();
  QCoro::Task<std::optional<QImage>> takePhoto();
};

}  // namespace velmora

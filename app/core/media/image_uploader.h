#pragma once

#include "app/core/media/picture_picker.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>
#include <optional>

namespace velmora {

class ApiClient;

// What an uploaded picture is for; each purpose has its upload path and size bound.
enum class UploadPurpose { avatar, chat };

// Picks a picture and puts it on the server, for any page that needs one (the avatar, a chat
// attachment).
class ImageUploader {
 public:
  virtual ~ImageUploader() = default;
  // The stored picture's address; nothing when nothing was picked. Throws what the picker, the
  // request or the answer's reading throws.
  virtual QCoro::Task<std::optional<QString>> pickAndUpload(UploadPurpose purpose, PictureSource source) = 0;

  static QString pathOf(UploadPurpose purpose);
  // 800 for the avatar, 1600 otherwise.
  static int maxSideOf(UploadPurpose purpose);
  // By the file name's suffix, ignoring case: PNG, WebP, else JPEG.
  static QString contentTypeFor(const QString& fileName);
};

// Picks through the machine's picker and uploads the bytes as they were encoded.
class RemoteImageUploader : public ImageUploader {
 public:
  RemoteImageUploader(std::shared_ptr<ApiClient> api, std::shared_ptr<PicturePicker> picker,
                      std::shared_ptr<PickedPictures> picked = nullptr);
  QCoro::Task<std::optional<QString>> pickAndUpload(UploadPurpose purpose, PictureSource source) override;

 private:
  std::shared_ptr<ApiClient> api_;
  std::shared_ptr<PicturePicker> picker_;
  std::shared_ptr<PickedPictures> picked_;
};

}  // namespace velmora

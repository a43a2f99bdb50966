/*
 * Maps an upload's purpose to its server path and size bound, then carries one picture from the
 * picker to the server and hands back the address it was given. The uploaded bytes are also kept
 * under that address when a store was supplied.
 */
#include "app/core/media/image_uploader.h"

#include "app/core/network/api_client.h"
#include "app/core/utils/json.h"
#include "app/core/utils/json_read.h"

namespace velmora {

QString ImageUploader::pathOf(UploadPurpose purpose) {
  return purpose == UploadPurpose::avatar ? QStringLiteral("/uploads/avatar") : QStringLiteral("/uploads/chat-image");
}

int ImageUploader::maxSideOf(UploadPurpose purpose) { return purpose == UploadPurpose::avatar ? 800 : 1600; }

QString ImageUploader::contentTypeFor(const QString& fileName) {
  const QString name = fileName.section(QLatin1Char('/'), -1).toLower();
  if (name.endsWith(QLatin1String(".png"))) return QStringLiteral("image/png");
  if (name.endsWith(QLatin1String(".webp"))) return QStringLiteral("image/webp");
  return QStringLiteral("image/jpeg");
}

RemoteImageUploader::RemoteImageUploader(std::shared_ptr<ApiClient> api, std::shared_ptr<PicturePicker> picker,
                                         std::shared_ptr<PickedPictures> picked)
    : api_(std::move(api)), picker_(std::move(picker)), picked_(std::move(picked)) {}

QCoro::Task<std::optional<QString>> RemoteImageUploader::pickAndUpload(UploadPurpose purpose, PictureSource source) {
  // Local copies keep these objects alive across the waits, even if the uploader itself is
  // destroyed meanwhile.
  const auto api = api_;
  const auto picker = picker_;
  const auto picked = picked_;
  auto picking = picker->pick(source, maxSideOf(purpose), 85);
  const std::optional<PickedPicture> picture = co_await std::move(picking);
  // Nothing was picked, so no request is sent.
  if (!picture) co_return std::nullopt;
  auto uploading = api->postBytes(pathOf(purpose), picture->bytes, contentTypeFor(picture->name));
  const Json answer = co_await std::move(uploading);
  // The address is read from the "url" field inside the answer's "upload" object.
  const QString url = json::asText(json::object(answer, "upload"), "url");
  if (picked) picked->keepUploaded(url, picture->bytes, contentTypeFor(picture->name));
  co_return url;
}

}  // namespace velmora

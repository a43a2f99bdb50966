/*
 * Asks for a picture source in a sheet and hands the answer to a waiting coroutine. A call to
 * choose records the source and then closes the sheet; show resumes and reads it, so a sheet
 * closed any other way yields nothing.
 */
#include "app/core/media/picture_picker_sheet.h"

#include "app/core/router/page_context.h"
#include "app/core/router/screen_url.h"
#include "app/core/strings/app_strings.h"

namespace velmora {

PicturePickerSheet::PicturePickerSheet(PageContext& pages, QString title, bool cameraOffered, QObject* parent)
    : QObject(parent),
      pages_(pages),
      title_(title.isEmpty() ? AppStrings::addAPicture() : std::move(title)),
      cameraOffered_(cameraOffered) {}

void PicturePickerSheet::choose(int source) {
  // A camera that is not on offer and numbers outside the enum are ignored, and the sheet stays
  // open.
  if (source == Camera && !cameraOffered_) return;
  if (source != Camera && source != Library) return;
  chosen_ = source == Camera ? PictureSource::camera : PictureSource::library;
  pages_.closeSheet();
}

QCoro::Task<std::optional<PictureSource>> PicturePickerSheet::show(PageContext& pages, QString title,
                                                                   bool cameraOffered, QObject* owner) {
  // The owner may delete the sheet during the wait, so the pointer is tested before it is read.
  QPointer<PicturePickerSheet> sheet = new PicturePickerSheet(pages, std::move(title), cameraOffered, owner);
  SheetRequest request{qmlScreen("Velmora", "PicturePickerSheetView"),
                       {{QStringLiteral("sheet"), QVariant::fromValue(sheet.data())}},
                       0,
                       24};
  auto showing = pages.showSheet(std::move(request), owner);
  co_await std::move(showing);
  if (!sheet) co_return std::nullopt;
  const std::optional<PictureSource> chosen = sheet->chosen();
  sheet->deleteLater();
  co_return chosen;
}

}  // namespace velmora

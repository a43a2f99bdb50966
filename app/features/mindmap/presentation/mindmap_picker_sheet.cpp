/*
 * Lets the student pick one map from a sheet and hands the pick back to the awaiting caller. The
 * coroutine creates a choice object, passes it to the view as a property and suspends until the
 * sheet is finished; the view reads the rows from that object and reports a tap by row index.
 */
#include "app/features/mindmap/presentation/mindmap_picker_sheet.h"

#include "app/core/router/page_context.h"
#include "app/core/router/screen_url.h"

#include <QVariantMap>

#include <memory>

namespace velmora {

MindmapPickerChoice::MindmapPickerChoice(QList<MindmapItem> items, QObject* parent)
    : QObject(parent), items_(std::move(items)) {}

QVariantList MindmapPickerChoice::items() const {
  QVariantList out;
  for (const MindmapItem& item : items_)
    out << QVariantMap{{QStringLiteral("title"), item.title}, {QStringLiteral("duration"), item.duration}};
  return out;
}

// An index outside the list leaves any earlier choice as it was; a later valid one replaces it.
void MindmapPickerChoice::choose(int index) {
  if (index >= 0 && index < items_.size()) chosen_ = items_[index];
}

namespace {

// Built outside the coroutine: g++ 12 mishandles initialiser lists in coroutine bodies.
SheetRequest pickerSheet(MindmapPickerChoice* choice) {
  return {.content = qmlScreen("Velmora.Mindmap", "MindmapPickerSheet"),
          .properties = {{QStringLiteral("choice"), QVariant::fromValue(choice)}},
          .maxWidth = 0,
          .topRadius = 24};
}

}  // namespace

QCoro::Task<std::optional<MindmapItem>> MindmapPickerSheet::show(PageContext& pages, QList<MindmapItem> items,
                                                                 QObject* owner) {
  // The view holds the choice while the sheet is up; it outlives the sheet here.
  auto choice = std::make_shared<MindmapPickerChoice>(std::move(items));
  SheetRequest sheet = pickerSheet(choice.get());
  auto shown = pages.showSheet(std::move(sheet), owner);
  co_await std::move(shown);
  // Read only once the sheet is done, and copied out before the choice goes with the coroutine; it
  // is empty if no valid row was reported.
  co_return std::optional<MindmapItem>(choice->chosen());
}

}  // namespace velmora

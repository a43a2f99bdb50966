#pragma once

#include "app/features/mindmap/domain/mindmap_item.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QVariantList>

#include <optional>

namespace velmora {

class PageContext;

// The bottom sheet that lists a unit's mind maps by title and duration.
class MindmapPickerSheet {
 public:
  // Shows the sheet; completes with the item the student tapped, or with none when the sheet was
  // dismissed another way. With an `owner`, the sheet also closes when the owner goes.
  static QCoro::Task<std::optional<MindmapItem>> show(PageContext& pages, QList<MindmapItem> items,
                                                      QObject* owner = nullptr);
};

// What the sheet's view shows and where it reports the tapped row.
class MindmapPickerChoice : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("made by MindmapPickerSheet")
  // One map per item: `title` and `duration`.
  Q_PROPERTY(QVariantList items READ items CONSTANT FINAL)

 public:
  explicit MindmapPickerChoice(QList<MindmapItem> items, QObject* parent = nullptr);

  QVariantList items() const;
  const std::optional<MindmapItem>& chosen() const { return chosen_; }

  Q_INVOKABLE void choose(int index);

 private:
  QList<MindmapItem> items_;
  std::optional<MindmapItem> chosen_;
};

}  // namespace velmora

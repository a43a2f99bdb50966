#pragma once

#include "app/core/media/viewer_bookmark_hooks.h"
#include "app/features/mindmap/domain/mindmap_item.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>
#include <optional>

namespace velmora {

class PageContext;

// How the unit resources page opens a mind map and the map picker. The mind-map module registers
// the opener in the registry; it opens the "/mindmap" route (`openMindmap`) and the picker sheet.

// A link from a node to a notes document: with `dryRun` it only answers whether the unit has that
// document; otherwise it also opens it at `page` (1 when none). Answers at once; the notes open
// above the mind map.
using MindmapNotesLink =
    std::function<bool(PageContext& pages, const QString& notesId, std::optional<int> page, bool dryRun)>;

struct MindmapViewerRequest {
  MindmapItem item;
  MindmapBookmarkHook bookmarks;
  std::optional<QString> nodeId;  // the node to centre on
  MindmapNotesLink notesLink;
};

class MindmapOpener {
 public:
  virtual ~MindmapOpener() = default;
  // Parses the item and pushes the mind-map screen (or its error screen); completes when popped.
  virtual QCoro::Task<void> openMindmap(PageContext& pages, MindmapViewerRequest request) = 0;
  // The picker sheet over the unit's maps: the map tapped, or none when the sheet is dismissed.
  virtual QCoro::Task<std::optional<MindmapItem>> pickMindmap(PageContext& pages, QList<MindmapItem> items) = 0;
};

}  // namespace velmora

#pragma once

#include "app/core/media/viewer_bookmark_hooks.h"
#include "app/features/mindmap/domain/mindmap_item.h"

#include <QCoro/QCoroTask>
#include <QMetaType>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class PageContext;

// Opens the notes a mind-map node points to. With `dryRun` it only tells whether they can be
// opened; otherwise it opens them at `page` (page 1 when none) and tells whether it did. `pages` is
// the context of the mind-map screen, which stays open under the notes.
using MindmapOpenNotes =
    std::function<bool(PageContext& pages, const QString& notesId, std::optional<qint64> page, bool dryRun)>;

// What the mind-map route is opened with. The route's page owns the hook and disposes it once,
// when it goes; `openMindmap` disposes it as well if no page ever took it.
struct MindmapArgs {
  MindmapItem item;
  MindmapBookmarkHook hook;
  std::optional<QString> nodeId;
  MindmapOpenNotes onOpenNotes;

  void disposeHook() {
    if (hookDisposed_) return;
    hookDisposed_ = true;
    if (hook.dispose) hook.dispose();
  }

 private:
  bool hookDisposed_ = false;
};

// The full-screen mind-map route; its extra is a `std::shared_ptr<MindmapArgs>`.
inline constexpr const char* kMindmapRoute = "/mindmap";

// Shows one mind map of a unit full screen: the canvas, or the error screen when its source has a
// fault. `nodeId` names a node to focus and open on arrival. Completes when the route is closed;
// the hook has been disposed by then.
QCoro::Task<void> openMindmap(PageContext& pages, MindmapItem item, MindmapBookmarkHook hook,
                              std::optional<QString> nodeId, MindmapOpenNotes onOpenNotes);

}  // namespace velmora

Q_DECLARE_METATYPE(std::shared_ptr<velmora::MindmapArgs>)

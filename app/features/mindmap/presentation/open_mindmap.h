#pragma once

#include "app/features/mindmap/domain/mindmap_opener.h"

#include <QCoro/QCoroTask>
#include <QMetaType>

#include <memory>

namespace velmora {

class PageContext;

// What the mind-map route is opened with: the request, and whether its hook has been disposed.
// The route's page owns the hook and disposes it once, when it goes; `openMindmap` disposes it as
// well if no page ever took it.
struct MindmapArgs : MindmapViewerRequest {
  void disposeHook() {
    if (hookDisposed_) return;
    hookDisposed_ = true;
    if (bookmarks.dispose) bookmarks.dispose();
  }

 private:
  bool hookDisposed_ = false;
};

// The full-screen mind-map route; its extra is a `std::shared_ptr<MindmapArgs>`.
inline constexpr const char* kMindmapRoute = "/mindmap";

// Shows one mind map of a unit full screen: the canvas, or the error screen when its source has a
// fault. `request.nodeId` names a node to focus and open on arrival; `request.notesLink` answers
// for the notes a node points to (with `pages` the context of the mind-map screen, which stays
// open under the notes). Completes when the route is closed; the hook has been disposed by then.
QCoro::Task<void> openMindmap(PageContext& pages, MindmapViewerRequest request);

}  // namespace velmora

Q_DECLARE_METATYPE(std::shared_ptr<velmora::MindmapArgs>)

#pragma once

#include "app/core/media/player_video.h"
#include "app/core/utils/value_notifier.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

namespace velmora {

// What a study viewer is handed to show and change the student's bookmarks without knowing where
// they live: the places already saved in what it shows (followed live while it is open), the
// action that saves or unsaves the current place, and `dispose`, which the viewer calls once when
// it closes. After `dispose` the markers no longer change.

// The notes viewer: saved page numbers; `toggle(page, label)` with the label of the page's
// contents entry ("Title (page 12)", or "Page 12" before the first entry).
struct PdfBookmarkHook {
  std::shared_ptr<ValueNotifier<QSet<int>>> markers;
  std::function<QCoro::Task<void>(int page, QString label)> toggle;
  std::function<void()> dispose;
};

// The lesson player: the ids of the videos that have a saved moment; `save(video, seconds)` with
// the playback position in whole seconds.
struct VideoBookmarkHook {
  std::shared_ptr<ValueNotifier<QSet<QString>>> markers;
  std::function<void(const PlayerVideo& video, int seconds)> save;
  std::function<void()> dispose;
};

// The mind-map screen: the saved node ids; `toggle(nodeId, label)` for the node the student
// (un)bookmarks. The node is passed as its id and label, the two things a bookmark keeps of it,
// since the node type belongs to the mind-map feature.
struct MindmapBookmarkHook {
  std::shared_ptr<ValueNotifier<QSet<QString>>> markers;
  std::function<QCoro::Task<void>(QString nodeId, QString label)> toggle;
  std::function<void()> dispose;
};

}  // namespace velmora

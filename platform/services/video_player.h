#pragma once

#include <QObject>

namespace velmora::platform {

// Video playback. Players are made by the views that show them.
class VideoPlayerService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "video_player";
  explicit VideoPlayerService(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace velmora::platform

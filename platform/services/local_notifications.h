#pragma once

#include <QObject>

namespace velmora::platform {

// Notifications shown by the desktop. The app shows none of its own yet.
class LocalNotifications : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "local_notifications";
  explicit LocalNotifications(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace velmora::platform

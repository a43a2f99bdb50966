#pragma once

#include <QObject>

namespace velmora::platform {

// Push messaging. No desktop client exists on Linux: permission is never granted and there is no token.
class MessagingService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "firebase_messaging";
  explicit MessagingService(QObject* parent = nullptr) : QObject(parent) {}

};

}  // namespace velmora::platform

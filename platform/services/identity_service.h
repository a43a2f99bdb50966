#pragma once

#include <QObject>

namespace velmora::platform {

// The identity service: the signed-in user and their ID tokens.
class IdentityService : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "firebase_auth";
  explicit IdentityService(QObject* parent = nullptr) : QObject(parent) {}

};

}  // namespace velmora::platform

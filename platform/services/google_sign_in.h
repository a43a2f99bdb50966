#pragma once

#include <QObject>

namespace velmora::platform {

// Google sign-in in the system browser.
class GoogleSignIn : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "google_sign_in";
  explicit GoogleSignIn(QObject* parent = nullptr) : QObject(parent) {}

};

}  // namespace velmora::platform

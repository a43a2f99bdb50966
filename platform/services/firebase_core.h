#pragma once

#include <QObject>

#include "platform/config/app_config.h"

namespace velmora::platform {

// The identity project's core: holds the options every identity call uses.
class FirebaseCore : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "firebase_core";
  explicit FirebaseCore(QObject* parent = nullptr) : QObject(parent) {}
  void initializeApp(const FirebaseOptions& options) {
    options_ = options;
    initialized_ = true;
  }
  bool isInitialized() const { return initialized_; }
  const FirebaseOptions& options() const { return options_; }

 private:
  FirebaseOptions options_;
  bool initialized_ = false;
};

}  // namespace velmora::platform

#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include "platform/config/app_config.h"
#include "platform/services/identity_service.h"

namespace velmora::platform {

// The identity project's core: holds the options every identity call uses. Initialising it hands
// the options to the identity service and restores the session a previous run kept.
class FirebaseCore : public QObject {
  Q_OBJECT
 public:
  static constexpr const char* key = "firebase_core";
  explicit FirebaseCore(IdentityService* identity = nullptr, QObject* parent = nullptr)
      : QObject(parent), identity_(identity) {}

  QCoro::Task<void> initializeApp(FirebaseOptions options) {
    options_ = options;
    initialized_ = true;
    if (identity_) {
      identity_->configure(options);
      co_await identity_->restoreSession();
    }
  }
  bool isInitialized() const { return initialized_; }
  const FirebaseOptions& options() const { return options_; }

 private:
  QPointer<IdentityService> identity_;
  FirebaseOptions options_;
  bool initialized_ = false;
};

}  // namespace velmora::platform

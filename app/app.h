#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace velmora::platform {
class IdentityService;
}

namespace velmora {

class ApiClient;

// The root view's own work: on every return to the foreground it asks the server whether the
// account is still bound to this device, and ends the session when it is not.
class VelmoraApp : public QObject {
  Q_OBJECT
 public:
  struct Deps {
    platform::IdentityService* identity = nullptr;
    std::function<std::shared_ptr<ApiClient>()> api;
    std::function<QCoro::Task<QString>()> deviceId;
    std::function<bool()> signInInProgress;
    std::function<QCoro::Task<void>()> endBecauseOtherDevice;
  };

  explicit VelmoraApp(Deps deps, QObject* parent = nullptr);

  // Follows the application's state and runs the check each time it becomes active.
  void followApplicationState();

  // The foreground session check; never fails.
  QCoro::Task<void> checkDevice();

 private:
  QCoro::Task<void> runCheck();
  Deps deps_;
  QPointer<platform::IdentityService> identity_;
};

}  // namespace velmora

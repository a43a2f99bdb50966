#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>

namespace velmora::platform {
class MessagingService;
}

namespace velmora {

class ApiClient;

// Tells the server where to send this machine's push notifications.
class PushRegistrar {
 public:
  virtual ~PushRegistrar() = default;
  // Never fails.
  virtual QCoro::Task<void> registerToken() = 0;
};

// Over the messaging service: asks for permission, sends the token, and follows token refreshes
// for the rest of the process.
class FcmPushRegistrar : public PushRegistrar {
 public:
  FcmPushRegistrar(ApiClient* api, platform::MessagingService* messaging);
  QCoro::Task<void> registerToken() override;
  bool followsRefreshes() const { return followsRefreshes_; }

 private:
  QCoro::Task<void> send(QString token);
  QCoro::Task<void> run();

  ApiClient* api_;
  QPointer<platform::MessagingService> messaging_;
  bool followsRefreshes_ = false;
};

}  // namespace velmora

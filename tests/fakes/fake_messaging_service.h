#pragma once

#include "platform/services/messaging_service.h"

namespace velmora::test {

// A messaging service that grants permission (unless told otherwise) and yields a token.
// `refresh` announces a new token the way the real service would.
class FakeMessagingService : public platform::MessagingService {
 public:
  explicit FakeMessagingService(QString token = QStringLiteral("fake-messaging-token"), QObject* parent = nullptr)
      : MessagingService(parent), token_(std::move(token)) {}

  platform::MessagingAuthorizationStatus status = platform::MessagingAuthorizationStatus::authorized;
  int permissionRequests = 0;
  bool failToken = false;

  QCoro::Task<platform::MessagingAuthorizationStatus> requestPermission(bool, bool, bool) override {
    ++permissionRequests;
    co_return status;
  }
  QCoro::Task<std::optional<QString>> getToken() override {
    if (failToken) throw std::runtime_error("messaging token unavailable");
    if (token_.isEmpty()) co_return std::nullopt;
    QString token = token_;  // a member handed to co_return would be moved out
    co_return token;
  }
  void refresh(const QString& token) {
    token_ = token;
    emit tokenRefresh(token);
  }

 private:
  QString token_;
};

}  // namespace velmora::test

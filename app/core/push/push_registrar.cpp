#include "app/core/push/push_registrar.h"

#include "app/core/network/api_client.h"
#include "app/core/utils/detached.h"
#include "platform/services/messaging_service.h"

namespace velmora {

namespace {
Json tokenBody(const QString& token) {
  Json body = Json::object();
  body["token"] = token.toStdString();
  return body;
}
}  // namespace

FcmPushRegistrar::FcmPushRegistrar(ApiClient* api, platform::MessagingService* messaging)
    : api_(api), messaging_(messaging) {}

QCoro::Task<void> FcmPushRegistrar::send(QString token) {
  try {
    co_await api_->put(QStringLiteral("/me/push-token"), tokenBody(token));
  } catch (...) {
    // The server learns the token at the next home load.
  }
}

QCoro::Task<void> FcmPushRegistrar::run() {
  if (!messaging_) co_return;
  const auto status = co_await messaging_->requestPermission(true, true, true);
  if (status == platform::MessagingAuthorizationStatus::denied || !messaging_) co_return;
  co_await messaging_->setForegroundNotificationPresentationOptions(true, true, true);
  if (!messaging_) co_return;
  const std::optional<QString> token = co_await messaging_->getToken();
  if (token && !token->isEmpty()) co_await send(*token);
  if (!followsRefreshes_ && messaging_) {
    followsRefreshes_ = true;
    QObject::connect(messaging_.data(), &platform::MessagingService::tokenRefresh, messaging_.data(),
                     [this](const QString& fresh) { detached(send(fresh)); });
  }
}

QCoro::Task<void> FcmPushRegistrar::registerToken() {
  try {
    co_await run();
  } catch (...) {
    // Registration is best effort: a failure registers nothing.
  }
}

}  // namespace velmora

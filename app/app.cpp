#include "app/app.h"

#include "app/core/network/api_client.h"
#include "app/core/utils/detached.h"
#include "platform/services/identity_service.h"

#include <QGuiApplication>

namespace velmora {

namespace {
Json deviceOnlyBody(const QString& deviceId) {
  Json body = Json::object();
  body["device_id"] = deviceId.toStdString();
  return body;
}
}  // namespace

VelmoraApp::VelmoraApp(Deps deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)), identity_(deps_.identity) {}

void VelmoraApp::followApplicationState() {
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive) detached(checkDevice());
  });
}

QCoro::Task<void> VelmoraApp::runCheck() {
  // A sign-in, a revoke or the revoke sheet owns the session right now.
  if (deps_.signInInProgress && deps_.signInInProgress()) co_return;
  if (!identity_ || !identity_->currentUser()) co_return;
  const QString deviceId = co_await deps_.deviceId();
  std::shared_ptr<ApiClient> api = deps_.api();
  RequestOptions options;
  options.body = deviceOnlyBody(deviceId);
  options.device = false;
  const Json answer = co_await api->request(QStringLiteral("POST"), QStringLiteral("/auth/session"), options);
  if (!answer.is_object()) co_return;
  const auto outcome = answer.find("outcome");
  if (outcome == answer.end() || !outcome->is_string()) co_return;
  const std::string value = outcome->get<std::string>();
  if (value == "device_exists" || value == "device_exhausted") co_await deps_.endBecauseOtherDevice();
}

QCoro::Task<void> VelmoraApp::checkDevice() {
  try {
    co_await runCheck();
  } catch (...) {
    // Offline, an error answer or anything else: the local session stays as it is.
  }
}

}  // namespace velmora

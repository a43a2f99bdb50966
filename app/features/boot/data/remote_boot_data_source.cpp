#include "app/features/boot/data/remote_boot_data_source.h"

#include "app/core/network/api_exception.h"
#include "app/core/utils/json_read.h"
#include "platform/services/identity_service.h"
#include "platform/services/package_info.h"

namespace velmora {

RemoteBootDataSource::RemoteBootDataSource(Collaborators collaborators) : c_(std::move(collaborators)) {}

QCoro::Task<bool> RemoteBootDataSource::isUpdateRequired() {
  Query query;
  query.append({QStringLiteral("platform"), QStringLiteral("linux")});
  query.append({QStringLiteral("version"), c_.packageInfo->version()});
  query.append({QStringLiteral("build"), c_.packageInfo->buildNumber()});
  GetOptions options{.query = std::move(query), .auth = false, .device = false};
  // The call is made outside the co_await expression: g++ 12 mishandles temporaries inside one.
  auto call = c_.api->get(QStringLiteral("/version"), std::move(options));
  const Json answer = co_await std::move(call);
  json::object(answer, "version answer");
  std::optional<QString> link = json::stringOrNone(answer, "update_url");
  const Json* notes = json::member(answer, "release_notes");
  std::optional<ReleaseNotes> running = notes ? ReleaseNotes::fromJson(*notes) : std::nullopt;
  if (c_.versionChecked) c_.versionChecked(std::move(link), std::move(running));
  co_return json::flag(answer, "update_required");
}

QCoro::Task<bool> RemoteBootDataSource::hasSession() {
  if (c_.identityReady) {
    auto ready = c_.identityReady();
    co_await std::move(ready);
  }
  if (!c_.identity->currentUser()) co_return false;
  const QString deviceId = co_await c_.deviceId();
  bool refused = false;
  Json answer;
  Json body = Json::object();
  body["device_id"] = deviceId.toStdString();
  try {
    auto call = c_.api->post(QStringLiteral("/auth/session"), PostOptions{.body = std::move(body), .device = false});
    answer = co_await std::move(call);
  } catch (const ApiException& e) {
    // No answer at all keeps the session for a retry; an answer that refuses it ends it here.
    if (e.status() == 0) throw;
    refused = true;
  }
  if (!refused) {
    json::object(answer, "session answer");
    const Json* outcome = json::member(answer, "outcome");
    if (outcome && outcome->is_string() && outcome->get<std::string>() == "signed_in") co_return true;
  }
  co_await c_.signOutLocally();
  co_return false;
}

}  // namespace velmora

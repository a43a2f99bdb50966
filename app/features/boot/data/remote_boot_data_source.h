#pragma once

#include "app/core/network/api_client.h"
#include "app/core/update/release_notes.h"
#include "app/features/boot/data/boot_data_source.h"

#include <functional>
#include <memory>

namespace velmora::platform {
class IdentityService;
class PackageInfo;
}  // namespace velmora::platform

namespace velmora {

// The start decision's two calls: the version check (GET /version, neither identity token nor
// device id) and the short session check (POST /auth/session with `device_id` alone).
class RemoteBootDataSource : public BootDataSource {
 public:
  using SignOutLocally = std::function<QCoro::Task<void>()>;
  // What every version check learnt: the server's download link and the running release's notes.
  using VersionChecked = std::function<void(std::optional<QString> updateUrl, std::optional<ReleaseNotes> notes)>;

  struct Collaborators {
    std::shared_ptr<ApiClient> api;
    platform::PackageInfo* packageInfo = nullptr;
    platform::IdentityService* identity = nullptr;
    ApiClient::DeviceIdProvider deviceId;
    // Ends the session on this device only (the session guard's local sign-out).
    SignOutLocally signOutLocally;
    VersionChecked versionChecked;
    // Completes once the identity service has restored a kept session; none: at once.
    std::function<QCoro::Task<void>()> identityReady;
  };

  explicit RemoteBootDataSource(Collaborators collaborators);

  // Also replaces the server's download link and the running release's notes.
  QCoro::Task<bool> isUpdateRequired() override;
  QCoro::Task<bool> hasSession() override;

 private:
  Collaborators c_;
};

}  // namespace velmora

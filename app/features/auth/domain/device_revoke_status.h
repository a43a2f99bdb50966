#pragma once

namespace velmora {

// How many self-service device revokes the account has used, and how many it may use.
struct DeviceRevokeStatus {
  int used = 0;
  int max = 0;
  bool operator==(const DeviceRevokeStatus&) const = default;
};

}  // namespace velmora

#pragma once

namespace velmora {

class ApiClient;

// Registered for the rewards the server may offer on its own; mudras reach the app today with the
// answers of the study calls.
class RewardsService {
 public:
  virtual ~RewardsService() = default;
};

class RemoteRewardsService : public RewardsService {
 public:
  explicit RemoteRewardsService(ApiClient* api) : api_(api) {}

 private:
  [[maybe_unused]] ApiClient* api_;
};

}  // namespace velmora

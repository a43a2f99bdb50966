#pragma once

#include "app/core/payments/bundle_remover.h"

#include <memory>

namespace velmora {

class ApiClient;

// Bundle removal over the REST client, for as long as the packages service does not register its
// own (the cart module registers this one until then).
class RemoteBundleRemover : public BundleRemover {
 public:
  explicit RemoteBundleRemover(std::shared_ptr<ApiClient> api) : api_(std::move(api)) {}
  QCoro::Task<void> removeBundle(QString bundleId) override;

 private:
  std::shared_ptr<ApiClient> api_;
};

}  // namespace velmora
